// The card table: hands, score boards, bid bars, deck, trick, deal counter and the two action buttons.
// A view of the game session: it shows the effects the presenter hands it and reports clicks.
#pragma once

#include <array>
#include <functional>

#include <QImage>
#include <QWidget>

#include "presentation/Layout.h"
#include "presentation/TablePresenter.h"
#include "presentation/TableSounds.h"
#include "presentation/sprites/SpriteLayer.h"
#include "presentation/table/BidBarView.h"
#include "presentation/table/ChatBox.h"
#include "presentation/table/DealCounterView.h"
#include "presentation/table/DeckView.h"
#include "presentation/table/HandStrip.h"
#include "presentation/table/ScoreBoardView.h"
#include "presentation/button/CursorAnimator.h"
#include "presentation/table/TableAids.h"
#include "presentation/table/TableButton.h"
#include "presentation/table/TableCentreView.h"
#include "words/Words.h"

namespace corvane {

class TableScreen final : public QWidget, public TableView {
    Q_OBJECT
public:
    TableScreen(const TableLook& look, const words::WordLookup& words, TableSounds& sounds, QWidget* parent);

    // The record as the last settled step left it, and whether a step is still being shown.
    const GameRecord& shown() const { return shown_; }
    bool showing() const { return showing_; }

    // Places every element for the current scale and card cell.
    void Relayout();
    // Where the last Relayout placed the elements.
    const TableGeometry& tableGeometry() const { return geometry_; }
    // The players' names by position, shown on the bid bars.
    void SetNames(const std::array<QString, 3>& names) { names_ = names; }
    void SetName(int position, const QString& name) { names_[position - 1] = name; }
    const std::array<QString, 3>& names() const { return names_; }
    // Re-captions the buttons in the current language.
    void Retranslate();
    // The card flight speed of the settings, 1-6.
    void SetSpeed(int setting) { sprites_->SetSpeed(SpeedFromSetting(setting)); }
    SpriteLayer& sprites() { return *sprites_; }
    // The own-cursor setting: the program's own pointers over the local hand.
    void SetOwnCursor(bool on) { ownCursor_ = on; }

    HandStrip& hand(int p) { return *hands_[p - 1]; }
    BidBarView& bar(int p) { return *bars_[p - 1]; }
    ScoreBoardView& board(int p) { return *boards_[p - 1]; }
    DeckView& deck() { return *deck_; }
    TableCentreView& centre() { return *centre_; }
    DealCounterView& counter() { return *counter_; }
    TableButton& mainButton() { return *button7_; }
    TableButton& secondButton() { return *button8_; }
    // The chat of a network table; hidden offline.
    ChatBox& chat() { return *chat_; }
    // The player's aids of an offline table.
    TableAids& aids() { return *aids_; }
    // The hidden reveal code's flag: the opponents' hands face up.
    void SetRevealed(bool on);

    // TableView
    void Show(const Effect& e, const GameRecord& snapshot, Done done) override;
    void ButtonsChanged(const ButtonModel& main, const ButtonModel& second) override;
    void Settled(const GameRecord& rec) override;
    void SetAnimation(bool on) override { animated_ = on; }

Q_SIGNALS:
    void MainPressed();
    void SecondPressed();
    // A click on the local hand: index 1..6, 0 between the cards.
    void CardClicked(int index);
    void CardRightClicked(int index);
    // The trump-choice window must open for the local player.
    void TrumpChoiceWanted(Byte upCardSuit);
    // A new deal is being shown: the back of the day is chosen now.
    void DealStarted();
    // Relayout placed the elements: what lies over the table places itself too.
    void LaidOut(const TableGeometry& g);

private:
    void ShowHands(const GameRecord& rec);
    void ShowDeck(const GameRecord& rec);
    void ShowTurn(const GameRecord& rec);
    void ShowBoards(const GameRecord& rec, bool dealScore, bool results);
    void PointerOverHand(int index);
    void ShowCounters(const GameRecord& rec);
    void ShowNow(const Effect& e, const GameRecord& rec);
    void SpeakCard(Card card) { sounds_.SayCard(card); }
    QString Caption(Caption c) const;
    // Starts the flight of a card or of the trick; false when nothing flies.
    bool Fly(const Effect& e, const GameRecord& rec, Done& done);
    // The table as it is on screen, and as it is without the cards of the trick.
    QImage Snapshot();
    QImage SnapshotWithoutPlayedCards();

    const TableLook& look_;
    const words::WordLookup& words_;
    TableSounds& sounds_;
    GameRecord shown_ = EmptyRecord();
    bool showing_ = false;
    QImage snapshot_; // the table under the flying cards, while nothing else has changed
    TableGeometry geometry_;
    std::array<HandStrip*, 3> hands_ {};
    std::array<ScoreBoardView*, 3> boards_ {};
    std::array<BidBarView*, 3> bars_ {};
    DeckView* deck_ = nullptr;
    TableCentreView* centre_ = nullptr;
    DealCounterView* counter_ = nullptr;
    TableButton* button7_ = nullptr;
    TableButton* button8_ = nullptr;
    ChatBox* chat_ = nullptr;
    TableAids* aids_ = nullptr;
    bool revealed_ = false;
    std::array<QString, 3> names_;
    ButtonModel main_, second_;
    bool openHands_ = false;
    int maker_ = 0;
    bool putOut_ = false; // the dealer put a card out this deal
    bool animated_ = true;
    bool ownCursor_ = false;
    CursorAnimator* handCursor_ = nullptr; // the pointer over the local hand
    SpriteLayer* sprites_ = nullptr;
};

} // namespace corvane
