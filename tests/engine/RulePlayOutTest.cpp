// The tricks played in one go must leave every record exactly as the steps do.
#include <gtest/gtest.h>

#include "TestHands.h"
#include "engine/Bidding.h"
#include "engine/Dealing.h"
#include "engine/RulePlayOut.h"
#include "engine/SelfPlay.h"
#include "engine/TrickPlay.h"

namespace corvane::test {
namespace {

// Looks at every effect, so self-play takes every step.
class ListeningEffects final : public Effects {
public:
    void Emit(const Effect&) override { }
};

// One parameter set: the seed that both tables' random streams start from, and whether the table
// setup shows the start hands.
struct Seat {
    std::uint64_t seed;
    bool openCards; // the start hands come back face up at the scoring
};

std::ostream& operator<<(std::ostream& os, const Seat& s)
{
    return os << "seed " << s.seed << (s.openCards ? " with open cards" : "");
}

class PlayOutMatchesSteps : public ::testing::TestWithParam<Seat> { };

// Two tables start alike and play the same games, one into a sink that drops effects and one into
// a sink that listens. After every deal the whole tables, the decision hashes and the outcomes
// must be equal.
TEST_P(PlayOutMatchesSteps, DealByDeal)
{
    const Seat seat = GetParam();
    Table fast, steps;
    fast.setup.openCards = steps.setup.openCards = seat.openCards;
    Rng fastRng(seat.seed), stepsRng(seat.seed);
    NullEffects dropped;
    ListeningEffects listening;
    DecisionHash fastHash, stepsHash;
    // The tables carry over from game to game. Only the game number is set, so the first deal of
    // each game is an opening deal on whatever the last game left.
    for (int game = 1; game <= 40; ++game) {
        fast.rec.gameNumber = steps.rec.gameNumber = game;
        DealOutcome a, b;
        // `a` is fresh for each game, so the loop runs until that game ends, or for at most 200
        // deals.
        for (int d = 0; d < 200 && !a.gameOver; ++d) {
            const DealKind kind = d > 0 ? DealKind::Next : DealKind::Opening;
            a = PlayDealSelf(fast, dropped, fastRng, kind, &fastHash);
            b = PlayDealSelf(steps, listening, stepsRng, kind, &stepsHash);
            // ASSERT stops at the first deal that differs, so later deals don't pile up failures
            // that follow from it.
            ASSERT_EQ(fast, steps) << "game " << game << " deal " << d + 1;
            ASSERT_EQ(fastHash.Value(), stepsHash.Value()) << "game " << game << " deal " << d + 1;
            ASSERT_EQ(a.maker, b.maker);
            ASSERT_EQ(a.makerTricks, b.makerTricks);
            ASSERT_EQ(a.gameOver, b.gameOver);
        }
        // Reaching 200 deals without the game ending fails here.
        ASSERT_TRUE(a.gameOver);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlayOutMatchesSteps,
    ::testing::Values(Seat {1, false}, Seat {7, false}, Seat {2024, false}, Seat {5, true}));

// A record at the start of play: dealt from the seed, the dealer takes the up-card.
Table AtStartOfPlay(std::uint64_t seed)
{
    NullEffects none;
    Rng rng(seed);
    Table t;
    Deal(t, none, DealKind::Opening, rng);
    // Each position bids BidOf(whether it deals) until the state reaches Take, which is how the
    // dealer comes to take the up-card.
    for (int p = t.rec.firstBidder; t.rec.state != State::Take; p = Next(p))
        FirstRoundDecision(t, none, p, BidOf(p == t.rec.dealer), Origin::Here);
    TakeUpCard(t, none, Origin::Here);
    // When position 3 deals, the record waits for its put-out, so the card in slot 1 is put out
    // before play can start.
    if (t.rec.state == State::HumanPutOut) PutOut(t, none, 3, 1, Origin::Here);
    StartPlay(t, none, Origin::Here);
    return t;
}

// On a table it accepts, PlayOutTricks plays all five tricks and leaves the trick number at 6.
// Each spoilt table must make it return false and leave the table exactly as it was, so the
// step-by-step path can still take over.
TEST(PlayOutTricks, LeavesWhatItCannotPlayToTheSteps)
{
    NullEffects dropped;
    ListeningEffects listening;
    const Table start = AtStartOfPlay(3);
    {
        Table t = start;
        EXPECT_TRUE(PlayOutTricks(t, dropped, nullptr));
        EXPECT_EQ(t.rec.trickNumber, 6);
    }
    struct Spoilt {
        const char* what;
        Sink sink;
        void (*spoil)(Table&);
    };
    const Spoilt cases[] {
        {"a sink that listens", Sink::Listens, [](Table&) { }},
        {"a hand out of hand order", Sink::Drops,
            [](Table& t) { std::swap(t.rec.hands[1].slots[1], t.rec.hands[1].slots[5]); }},
        {"a card twice", Sink::Drops, [](Table& t) { t.rec.hands[2].slots[1] = t.rec.hands[1].slots[1]; }},
        {"a card already on the table", Sink::Drops, [](Table& t) { t.rec.table[1] = t.rec.hands[1].slots[1]; }},
        {"a trick already collected", Sink::Drops, [](Table& t) { t.rec.trickNumber = 2; }},
        {"no maker", Sink::Drops, [](Table& t) { t.rec.maker = 0; }},
        {"no trump", Sink::Drops, [](Table& t) { t.rec.trump = Suit::None; }},
    };
    for (const Spoilt& c : cases) {
        Table t = start;
        c.spoil(t);
        const Table before = t;
        // The cast is needed so that both arms of the conditional have the type Effects&.
        Effects& out = c.sink == Sink::Listens ? static_cast<Effects&>(listening) : dropped;
        EXPECT_FALSE(PlayOutTricks(t, out, nullptr)) << c.what;
        EXPECT_EQ(t, before) << c.what;
    }
}

} // namespace
} // namespace corvane::test
