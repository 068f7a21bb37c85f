// The card table: hands, score boards, bid bars, deck, trick, deal counter and the two action buttons,
// showing the table flow's effects as the presenter plays them.
#pragma once

#include <array>
#include <functional>

#include <QWidget>

#include "presentation/TablePresenter.h"
#include "presentation/table/BidBarView.h"
#include "presentation/table/DealCounterView.h"
#include "presentation/table/DeckView.h"
#include "presentation/table/HandStrip.h"
#include "presentation/table/ScoreBoardView.h"
#include "presentation/table/TableButton.h"
#include "presentation/table/TableCentreView.h"
#include "words/Words.h"

namespace corvane {

class TableScreen final : public QWidget, public TableView {
    Q_OBJECT
public:
    TableScreen(const TableLook& look, const words::WordLookup& words, QWidget* parent);

    TablePresenter& presenter() { return presenter_; }
    const TableFlow& flow() const { return presenter_.flow(); }

    // Places every element for the current scale and card cell.
    void Relayout();
    // The players' names by position, shown on the bid bars.
    void SetNames(const std::array<QString, 3>& names) { names_ = names; }
    void SetName(int position, const QString& name) { names_[position - 1] = name; }
    // Re-captions the buttons in the current language.
    void Retranslate();

    HandStrip& hand(int p) { return *hands_[p - 1]; }
    BidBarView& bar(int p) { return *bars_[p - 1]; }
    ScoreBoardView& board(int p) { return *boards_[p - 1]; }
    DeckView& deck() { return *deck_; }
    TableCentreView& centre() { return *centre_; }
    DealCounterView& counter() { return *counter_; }
    TableButton& mainButton() { return *button7_; }
    TableButton& secondButton() { return *button8_; }

    // TableView
    void Show(const Effect& e, const GameRecord& snapshot) override;
    void ButtonsChanged(const ButtonModel& main, const ButtonModel& second) override;
    void GameEnded(const GameEnd& end) override;
    void Settled(const GameRecord& rec) override
    {
        ShowTurn(rec);
        ShowDeck(rec);
    }

Q_SIGNALS:
    void Ended(const GameEnd& end);
    // The trump-choice window must open for the local player; answer with presenter().Submit.
    void TrumpChoiceWanted(Byte upCardSuit);
    // A card's name should be spoken.
    void SpeakCard(Card card);
    // A new deal is being shown: the back of the day is chosen now.
    void DealStarted();

private:
    void ShowHands(const GameRecord& rec);
    void ShowDeck(const GameRecord& rec);
    void ShowTurn(const GameRecord& rec);
    void ShowBoards(const GameRecord& rec, bool dealScore, bool results);
    void PointerOverHand(int index);
    void ShowCounters(const GameRecord& rec);
    QString Caption(Caption c) const;

    const TableLook& look_;
    const words::WordLookup& words_;
    TablePresenter presenter_;
    std::array<HandStrip*, 3> hands_ {};
    std::array<ScoreBoardView*, 3> boards_ {};
    std::array<BidBarView*, 3> bars_ {};
    DeckView* deck_ = nullptr;
    TableCentreView* centre_ = nullptr;
    DealCounterView* counter_ = nullptr;
    TableButton* button7_ = nullptr;
    TableButton* button8_ = nullptr;
    std::array<QString, 3> names_;
    ButtonModel main_, second_;
    bool openHands_ = false;
    int maker_ = 0;
    bool putOut_ = false; // the dealer put a card out this deal
};

} // namespace corvane
