/*
 * Plays one table as a state machine over seat presence and stage. Join seats players and deals
 * once all three are present. Receive checks each frame against its sender's seat and hands
 * decisions to the referee. Lost, ClockRanOut and AwayRanOut turn silence into waiting or a
 * forfeit. Every path writes its sends and hang-ups into the Outbox. Finish and ResetTable return
 * the table to Gathering. Each clock change bumps clockTurn_, so a timer armed for an older turn
 * no longer matches.
 */
#include "TableGame.h"

#include "engine/Scoring.h"

namespace corvane::gameserver {

namespace {

// A forfeited game counts as if the others had reached the target and the seat had scored nothing.
SeatResults ForfeitResults(int seat)
{
    // Example: if seat 2 forfeits, the scores are kTargetScore, 0, kTargetScore, and each seat's
    // result is computed from those.
    OneBased<int, 3> scores {};
    for (int s = 1; s <= 3; ++s)
        scores[s] = s == seat ? 0 : kTargetScore;
    SeatResults results {};
    for (int s = 1; s <= 3; ++s)
        results[s] = GameResult(scores, s);
    return results;
}

} // namespace

TableGame::TableGame(DeckSource deal, TableTimes times)
    : deal_(std::move(deal))
    , times_(times)
{
}

JoinVerdict TableGame::Join(int seat, Outbox& out)
{
    if (seat < 1 || seat > 3) return JoinVerdict::Refused;
    SeatPresence& presence = presence_[seat - 1];
    // A seat can be taken fresh only while gathering; the third arrival starts play and deals the
    // opening.
    if (presence == SeatPresence::Empty && !playing()) {
        presence = SeatPresence::Present;
        for (const SeatPresence p : presence_)
            if (p != SeatPresence::Present) return JoinVerdict::Seated;
        stage_ = TableStage::Playing;
        Deal(out, DealKind::Opening);
        return JoinVerdict::Seated;
    }
    // Otherwise only an Away seat may rejoin. It is sent the whole history, then every present
    // seat gets its ready frame, so it has caught up before play goes on.
    if (presence != SeatPresence::Away) return JoinVerdict::Refused;
    presence = SeatPresence::Present;
    for (const std::string& bytes : history_)
        out.sends.push_back({seat, bytes});
    SendToAll(ReadyFrame(seat), out);
    // With all seats present again, the clock restarts for the seat to act.
    UpdateClock();
    return JoinVerdict::Resumed;
}

void TableGame::Receive(int seat, std::string_view frame, Outbox& out)
{
    // Frames from a seat that is not Present are dropped; a frame whose 20th character names
    // another seat is refused.
    if (presence_[seat - 1] != SeatPresence::Present) return;
    if (SeatOf(frame) != seat) {
        Refuse(seat, out);
        return;
    }
    switch (KindOf(frame)) {
    case FrameKind::Chat:
        Relay(seat, frame, out);
        return;
    case FrameKind::Game:
        ApplyDecision(seat, frame, out);
        return;
    case FrameKind::NextDeal:
        // A NextDeal or Results frame the referee does not accept breaks out to Refuse after the
        // switch, as do Connect and Unknown frames and a time-out while gathering.
        if (!playing() || referee_.AskNextDeal(seat) != Verdict::Legal) break;
        Deal(out, DealKind::Next);
        return;
    case FrameKind::Results: {
        const auto claimed = ParseResultFrame(frame);
        if (!playing() || !claimed || referee_.SumUp(seat, *claimed) != Verdict::Legal) break;
        Relay(seat, frame, out);
        // After a legal sum-up, the other present seats get "e" and the table finishes.
        for (int s = 1; s <= 3; ++s)
            if (s != seat && presence_[s - 1] == SeatPresence::Present) out.sends.push_back({s, EndFrame()});
        Finish(out);
        return;
    }
    case FrameKind::TimeOut:
        if (!playing()) break;
        // Once Decided the results stand, so a time-out only takes the seat away, ending the game
        // if it is seat 1.
        if (stage_ == TableStage::Decided) {
            LeaveDecided(seat, out);
            return;
        }
        Relay(seat, frame, out);
        Forfeit(seat, out);
        return;
    case FrameKind::Leave:
        // Leaving before the game starts just frees the seat.
        if (!playing()) {
            presence_[seat - 1] = SeatPresence::Empty;
            out.hangUps.push_back(seat);
            return;
        }
        if (stage_ == TableStage::Decided) {
            LeaveDecided(seat, out);
            return;
        }
        // A seat that leaves mid-game is shown to the others as "abort" with its seat, then
        // forfeits.
        Relay(seat, AbortFrame(seat), out);
        Forfeit(seat, out);
        return;
    default:
        break;
    }
    Refuse(seat, out);
}

void TableGame::ApplyDecision(int seat, std::string_view frame, Outbox& out)
{
    const auto parsed = ParseGameFrame(frame);
    // A decision is relayed and kept in the history only after the referee accepts it; otherwise
    // the seat is refused.
    if (!playing() || !parsed || referee_.Apply(seat, parsed->message, parsed->param) != Verdict::Legal) {
        Refuse(seat, out);
        return;
    }
    Relay(seat, frame, out);
    history_.emplace_back(frame);
    // The decision that ends the game reports the referee's results; the stage check keeps any
    // later one from reporting again.
    if (referee_.GameOver() && stage_ == TableStage::Playing) {
        stage_ = TableStage::Decided;
        out.report = GameReport {GameEnding::Completed, 0, referee_.Results()};
    }
    UpdateClock();
}

void TableGame::Lost(int seat, Outbox& out)
{
    SeatPresence& presence = presence_[seat - 1];
    if (presence != SeatPresence::Present) return;
    // Losing a seat while gathering frees it; during play it goes Away and the others are told how
    // long it has to return.
    if (!playing()) {
        presence = SeatPresence::Empty;
        return;
    }
    if (stage_ == TableStage::Decided) {
        LeaveDecided(seat, out);
        return;
    }
    presence = SeatPresence::Away;
    bool anyone = false;
    for (const SeatPresence p : presence_)
        anyone = anyone || p == SeatPresence::Present;
    if (!anyone) {
        // Nobody is left to wait or to win: the table is free again.
        ResetTable();
        return;
    }
    SendToAll(WaitFrame(seat, times_.awaySeconds), out);
    UpdateClock();
}

void TableGame::ClockRanOut(std::uint64_t turn, Outbox& out)
{
    // A clock armed for an older turn, or with no seat to act, is ignored; bumping clockTurn_ is
    // how timers already set are voided.
    if (turn != clockTurn_ || !clockSeat_ || !playing()) return;
    const int seat = clockSeat_;
    if (stage_ == TableStage::Decided) {
        LeaveDecided(seat, out);
        return;
    }
    Relay(seat, TimeOutFrame(seat), out);
    Forfeit(seat, out);
}

void TableGame::AwayRanOut(int seat, Outbox& out)
{
    // Only a seat still Away forfeits; one that came back in time is Present again.
    if (!playing() || presence_[seat - 1] != SeatPresence::Away) return;
    Relay(seat, AbortFrame(seat), out);
    Forfeit(seat, out);
}

void TableGame::Deal(Outbox& out, DealKind kind)
{
    const Deck deck = deal_();
    if (kind == DealKind::Opening) {
        referee_.StartGame(deck);
        // Only the opening clears the history, so a returning seat replays every deal of this
        // game.
        history_.clear();
        out.gameStarted = true;
    } else {
        referee_.NextDeal(deck);
    }
    const std::string bytes = LanDealMessage(deck);
    history_.push_back(bytes);
    SendToAll(bytes, out);
    UpdateClock();
}

// Away seats are skipped; when they return they see only what history_ kept.
void TableGame::Relay(int from, std::string_view frame, Outbox& out) const
{
    for (int s = 1; s <= 3; ++s)
        if (s != from && presence_[s - 1] == SeatPresence::Present) out.sends.push_back({s, std::string(frame)});
}

void TableGame::SendToAll(const std::string& bytes, Outbox& out) const
{
    for (int s = 1; s <= 3; ++s)
        if (presence_[s - 1] == SeatPresence::Present) out.sends.push_back({s, bytes});
}

void TableGame::Refuse(int seat, Outbox& out)
{
    // The refused frame is queued before the hang-up, since the Outbox sends first.
    out.sends.push_back({seat, RefusedFrame(seat)});
    if (stage_ == TableStage::Decided) {
        LeaveDecided(seat, out);
        return;
    }
    out.hangUps.push_back(seat);
    // Refused while gathering, the seat is just freed; during play the others are told it aborted,
    // and it forfeits.
    presence_[seat - 1] = SeatPresence::Empty;
    if (!playing()) return;
    Relay(seat, AbortFrame(seat), out);
    Forfeit(seat, out);
}

// The results stand. Only seat 1's sum-up was still to come: when seat 1 goes, the others are told the game
// is over instead of waiting for it; another seat simply leaves.
void TableGame::LeaveDecided(int seat, Outbox& out)
{
    out.hangUps.push_back(seat);
    presence_[seat - 1] = SeatPresence::Empty;
    if (seat != 1) return;
    SendToAll(EndFrame(), out);
    Finish(out);
}

void TableGame::Forfeit(int seat, Outbox& out)
{
    // Only a forfeit during Playing reports; a game already Decided keeps its completed report.
    if (stage_ == TableStage::Playing) {
        stage_ = TableStage::Decided;
        out.report = GameReport {GameEnding::Forfeit, seat, ForfeitResults(seat)};
    }
    Finish(out);
}

void TableGame::Finish(Outbox& out)
{
    // Every seat still Present or Away is hung up before the reset empties them.
    for (int s = 1; s <= 3; ++s)
        if (presence_[s - 1] != SeatPresence::Empty) out.hangUps.push_back(s);
    ResetTable();
}

void TableGame::ResetTable()
{
    presence_.fill(SeatPresence::Empty);
    stage_ = TableStage::Gathering;
    history_.clear();
    clockSeat_ = 0;
    // Bumping the turn voids any clock armed before the reset.
    ++clockTurn_;
}

void TableGame::UpdateClock()
{
    // The clock runs only while all three seats are present; with a seat away, no one's turn is
    // timed.
    bool everyone = true;
    for (const SeatPresence p : presence_)
        everyone = everyone && p == SeatPresence::Present;
    clockSeat_ = playing() && everyone ? referee_.SeatToAct() : 0;
    ++clockTurn_;
}

} // namespace corvane::gameserver
