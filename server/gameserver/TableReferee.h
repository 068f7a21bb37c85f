// Follows one online game with the table's own flow, one flow per seat as that seat's computer runs it:
// a seat's decision is applied as that seat's own command, so only what its window would have allowed
// passes, and then as a received decision at the two others. Qt-free, no sockets.
#pragma once

#include <array>

#include "OnlineFrame.h"
#include "OwnDecision.h"
#include "QuietHost.h"
#include "flow/TableFlow.h"

namespace corvane::gameserver {

class TableReferee {
public:
    TableReferee();
    TableReferee(const TableReferee&) = delete;
    TableReferee& operator=(const TableReferee&) = delete;

    // The opening deal of a game, the deck laid out by seat.
    void StartGame(const Deck& deck);
    // The next deal of the same game.
    void NextDeal(const Deck& deck);

    Verdict Apply(int seat, Message m, Byte param);
    // "bnext": only seat 1, only once a deal is over and the game is not.
    Verdict AskNextDeal(int seat);
    // "o": only seat 1 at the end of the game, and only with the results the table reached.
    Verdict SumUp(int seat, const SeatResults& claimed);

    bool started() const { return started_; }
    bool GameOver() const;
    // The seat that must act now (a decision or a confirmation); 0 when nobody must.
    int SeatToAct() const;
    // Every seat's game result, from the scores; meaningful once the game is over.
    SeatResults Results() const;
    // The table as the seat's computer sees it (the seat at position 3).
    const TableFlow& FlowOf(int seat) const { return seats_[seat - 1].flow; }

private:
    struct Seat {
        explicit Seat(int number);
        QuietHost host;
        TableFlow flow;
    };

    void ApplyElsewhere(int seat, Message m, Byte param);

    std::array<Seat, 3> seats_;
    bool started_ = false;
};

} // namespace corvane::gameserver
