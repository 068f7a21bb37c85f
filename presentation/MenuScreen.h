// The main menu screen: the caption, the title picture, the five player slots, "New Player" and the
// other menu buttons, placed for the window mode.
#pragma once

#include <array>

#include <QLabel>
#include <QPushButton>
#include <QWidget>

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

    QPushButton& playerButton(int slot) { return *players_[slot - 1]; }
    QPushButton& newPlayerButton() { return *newPlayer_; }
    QPushButton& exitButton() { return *exit_; }

Q_SIGNALS:
    void PlayerChosen(int slot); // 1..5, or 6 for a new player
    void TopTenChosen();
    void OptionsChosen();
    void HistoryChosen();
    void ModeChosen();
    void ExitChosen();

private:
    QPushButton* MakeButton(const char* name);

    const TableLook& look_;
    const words::WordLookup& words_;
    std::array<QPushButton*, 5> players_ {};
    QPushButton* newPlayer_ = nullptr;
    QPushButton* topTen_ = nullptr;
    QPushButton* options_ = nullptr;
    QPushButton* history_ = nullptr;
    QPushButton* mode_ = nullptr;
    QPushButton* exit_ = nullptr;
    QLabel* heading_ = nullptr; // Panel4
    QLabel* title_ = nullptr; // ImTitle
    QLabel* caption_ = nullptr; // ImCaption
};

} // namespace corvane
