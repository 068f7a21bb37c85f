/*
 * Builds benchmark inputs by letting the engine play against itself and copying the game record
 * whenever a decision is announced. Recorder listens to the effects of each self-played deal and
 * stores a record snapshot with the seat to act for every card play, and for every first-round bid
 * made by the dealer. CollectPositions keeps dealing until both lists hold at least count entries,
 * then shuffles fresh decks to gather dealt hands with a trump suit. The random generator is
 * seeded with 1, so each call yields the same positions.
 */
#include "Positions.h"

#include "engine/Dealing.h"
#include "engine/Effects.h"
#include "engine/Random.h"
#include "engine/SelfPlay.h"

namespace corvane::bench {

namespace {

// Every decision is announced before the step changes the record, so the record seen with
// the announcement is the one the decision was taken on.
class Recorder final : public Effects {
public:
    Recorder(const Table& t, Positions& out)
        : t_(t)
        , out_(out)
    {
    }

    // Only Announce effects matter; the record is read through the shared table reference, so it
    // still shows the position before the announced step.
    void Emit(const Effect& e) override
    {
        const auto* a = std::get_if<effect::Announce>(&e);
        if (!a) return;
        const GameRecord& rec = t_.rec;
        if (a->message == Message::PlayCard) out_.cardPlays.push_back({rec, State::TurnOf(rec.state)});
        // Play and Pass are the first-round bid messages; a snapshot is kept only when the dealer
        // is the one to act.
        const bool firstRound = a->message == Message::Play || a->message == Message::Pass;
        if (firstRound && rec.state == rec.dealer) out_.dealerFirstBids.push_back({rec, rec.dealer});
    }

private:
    const Table& t_;
    Positions& out_;
};

} // namespace

Positions CollectPositions(std::size_t count)
{
    Positions out;
    Table t;
    Recorder recorder(t, out);
    Rng rng(1);
    bool nextDeal = false;
    // A deal adds many positions at once, so either list can end up longer than count.
    while (out.cardPlays.size() < count || out.dealerFirstBids.size() < count) {
        // After a deal that does not end the game the next one continues it; after a game over the
        // next deal opens a new game under a higher game number.
        const DealOutcome o = PlayDealSelf(t, recorder, rng, nextDeal ? DealKind::Next : DealKind::Opening);
        nextDeal = !o.gameOver;
        if (o.gameOver) ++t.rec.gameNumber;
    }
    while (out.dealtHands.size() < count) {
        GameRecord rec = EmptyRecord();
        rec.deck = Shuffle(rng);
        FillHandsFromDeck(rec);
        // Each shuffle adds all of its hands, each paired with the suit of the card at deck index
        // 24, so dealtHands can also overshoot count.
        for (const Hand& h : rec.hands) {
            out.dealtHands.push_back(h);
            out.dealtTrumps.push_back(rec.deck[24].card.suit);
        }
    }
    return out;
}

} // namespace corvane::bench
