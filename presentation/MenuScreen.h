// The main menu screen: the caption, the title picture, the five player slots, "New Player" and the
// other menu buttons, placed for the window mode.
#pragma once

#include <array>
#include <memory>

#include <QLabel>
#include <QWidget>

#include "presentation/button/TQelCardsButton.h"
#include "presentation/table/TableLook.h"
#include "words/Words.h"

namespace corvane {

class MenuScreen final : public QWidget {
    Q_OBJECT
public:
    MenuScreen(const TableLook& look, const words::WordLookup& words, QWidget* parent);

    // Places the buttons and pictures for the scale and sets their fonts and texts.
    void Relayout();
    void Retranslate(int clubView);
    // The captions of slots 1..5 (empty for an empty slot).
    void SetMembers(const std::array<QString, 5>& captions);

    // The buttons' schemes and captions for the menu design (0 or 1) and the new-buttons option; the
    // menu's own buttons stay in the classic style.
    void ApplyDesign(int menuDesign, bool newButtons);
    // The touch effect the player buttons play before they click; none: they click at once.
    void SetTouch(std::shared_ptr<const TouchEffect> touch);

    TQelCardsButton& playerButton(int slot) { return *players_[slot - 1]; }
    TQelCardsButton& newPlayerButton() { return *newPlayer_; }
    TQelCardsButton& exitButton() { return *exit_; }
    TQelCardsButton& sideButton(int k) { return *SideButtons()[k]; } // Button6, 9, 10, BHistory, BMode, 11
    TQelCardsButton& heading() { return *heading_; }

Q_SIGNALS:
    void PlayerChosen(int slot); // 1..5, or 6 for a new player
    void TopTenChosen();
    void OptionsChosen();
    void HistoryChosen();
    void ModeChosen();
    void ExitChosen();

private:
    TQelCardsButton* MakeButton(const char* name);
    std::array<TQelCardsButton*, 6> SideButtons() const
    {
        return {newPlayer_, topTen_, options_, history_, mode_, exit_};
    }

    const TableLook& look_;
    const words::WordLookup& words_;
    std::array<TQelCardsButton*, 5> players_ {};
    TQelCardsButton* newPlayer_ = nullptr;
    TQelCardsButton* topTen_ = nullptr;
    TQelCardsButton* options_ = nullptr;
    TQelCardsButton* history_ = nullptr;
    TQelCardsButton* mode_ = nullptr;
    TQelCardsButton* exit_ = nullptr;
    TQelCardsButton* heading_ = nullptr; // Panel4, a button that is only shown
    QLabel* title_ = nullptr; // ImTitle
    QLabel* caption_ = nullptr; // ImCaption
};

} // namespace corvane
