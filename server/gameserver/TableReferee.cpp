/*
 * Keeps one TableFlow per seat, each bound to its own QuietHost; a decision is checked on the
 * acting seat's flow and, only when Legal, replayed as a received one on the other two, so all
 * three stay in step. Each step is followed by TakeAnnouncement on the hosts it touched. Seat 1's
 * flow answers for game over, the next deal and the results. Until StartGame every call returns
 * NotYourTurn.
 */
#include "TableReferee.h"

#include "lan/LanSide.h"

namespace corvane::gameserver {

namespace {

TableSetup OnlineSeat(int seat)
{
    TableSetup setup;
    setup.mode = TableMode::Online;
    setup.seat = seat;
    return setup;
}

} // namespace

// host is declared before flow, so it already exists when flow binds to it.
TableReferee::Seat::Seat(int number)
    : flow(host)
{
    flow.StartGame(OnlineSeat(number), 1, 0);
}

TableReferee::TableReferee()
    : seats_ {{Seat(1), Seat(2), Seat(3)}}
{
}

void TableReferee::StartGame(const Deck& deck)
{
    for (int s = 1; s <= 3; ++s) {
        Seat& seat = seats_[s - 1];
        // Restarting each flow first lets a new game begin from scratch on the same referee.
        seat.flow.StartGame(OnlineSeat(s), 1, 0);
        seat.flow.ApplyReceivedDeal(deck, DealLayout::Server);
        seat.host.TakeAnnouncement();
    }
    started_ = true;
}

void TableReferee::NextDeal(const Deck& deck)
{
    for (Seat& seat : seats_) {
        seat.flow.ApplyReceivedDeal(deck, DealLayout::Server);
        seat.host.TakeAnnouncement();
    }
}

Verdict TableReferee::Apply(int seat, Message m, Byte param)
{
    if (!started_ || seat < 1 || seat > 3) return Verdict::NotYourTurn;
    Seat& own = seats_[seat - 1];
    const Verdict verdict = ApplyOwnDecision(own.flow, m, param);
    // A refused decision reaches no other flow.
    if (verdict != Verdict::Legal) return verdict;
    own.host.TakeAnnouncement();
    ApplyElsewhere(seat, m, param);
    return Verdict::Legal;
}

void TableReferee::ApplyElsewhere(int seat, Message m, Byte param)
{
    for (int s = 1; s <= 3; ++s) {
        if (s == seat) continue;
        Seat& other = seats_[s - 1];
        other.flow.ApplyRemote(m, param);
        other.host.TakeAnnouncement();
    }
}

Verdict TableReferee::AskNextDeal(int seat)
{
    if (!started_ || seat != 1 || !AtStep(seats_[0].flow, Message::NextDeal)) return Verdict::NotYourTurn;
    seats_[0].flow.PressMain();
    seats_[0].host.TakeAnnouncement();
    return Verdict::Legal;
}

Verdict TableReferee::SumUp(int seat, const SeatResults& claimed)
{
    if (!started_ || seat != 1 || !AtStep(seats_[0].flow, Message::Results)) return Verdict::NotYourTurn;
    // The claim must equal the results computed from seat 1's scores.
    if (claimed != Results()) return Verdict::DoesNotFit;
    seats_[0].flow.PressMain();
    seats_[0].host.TakeAnnouncement();
    return Verdict::Legal;
}

bool TableReferee::GameOver() const
{
    return started_ && seats_[0].flow.table().rec.gameOver;
}

int TableReferee::SeatToAct() const
{
    if (!started_) return 0;
    // Seat 1's window at the end of a game still offers "Exit to menu" after its sum-up; that is no turn.
    if (GameOver()) return AtStep(seats_[0].flow, Message::Results) ? 1 : 0;
    // The lowest seat whose flow says its local seat must act.
    for (int s = 1; s <= 3; ++s)
        if (seats_[s - 1].flow.LocalMustAct()) return s;
    return 0;
}

SeatResults TableReferee::Results() const
{
    // Seat 1's record: its positions are seen from seat 1.
    return lan::GameResultsBySeat(seats_[0].flow.table().rec.scores, 1);
}

} // namespace corvane::gameserver
