/*
 * Drives the rules with the computer players in all three seats. Whole games are played by
 * PlayDealSelf, which must end at seven with zero-sum results, and the same seed must give the
 * same tables and decision hashes. CheckedDeal instead walks one deal state by state, reading the
 * round and turn from the record's state and calling the matching bidding, taking, put-out, card
 * or collect step. After each card it checks that the card was legal and that all fifteen dealt
 * cards are still accounted for. The last test then checks that the played list and the deck cover
 * 23 distinct cards.
 */
#include <algorithm>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "RecordingEffects.h"
#include "TestHands.h"
#include "engine/Bidding.h"
#include "engine/BiddingDecisions.h"
#include "engine/CardPlay.h"
#include "engine/Dealing.h"
#include "engine/SelfPlay.h"
#include "engine/TrickPlay.h"

namespace corvane::test {
namespace {

// Far more deals than a game needs; reaching it means the game never ended.
constexpr int kDealLimit = 500;

int MaxScore(const GameRecord& rec)
{
    return std::max({rec.scores[1], rec.scores[2], rec.scores[3]});
}

// Thirty seeds, with game numbers cycling through 1..5 and a starting total of 100.
TEST(SelfPlay, WholeGamesEndAtSevenWithResultsSummingToZero)
{
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Table t;
        t.rec.gameNumber = static_cast<int>(seed % 5) + 1;
        t.rec.totalBefore = 100;
        NullEffects none;
        Rng rng(seed);
        DealOutcome o;
        int deals = 0;
        for (; deals < kDealLimit && !o.gameOver; ++deals) {
            const OneBased<int, 3> before = t.rec.scores;
            o = PlayDealSelf(t, none, rng, deals > 0 ? DealKind::Next : DealKind::Opening);
            // A maker of 0 means all passed and the deal was thrown in.
            if (o.maker == 0) {
                EXPECT_EQ(t.rec.scores, before) << "a thrown-in deal scores nothing";
            }
            if (!o.gameOver) {
                ASSERT_EQ(t.rec.state, State::DealOver) << "seed " << seed << " deal " << deals + 1;
                ASSERT_LT(MaxScore(t.rec), 7) << "seed " << seed << " deal " << deals + 1;
            }
        }
        ASSERT_TRUE(o.gameOver) << "seed " << seed;
        const GameRecord& rec = t.rec;
        EXPECT_EQ(rec.state, State::GameOver) << "seed " << seed;
        EXPECT_GE(MaxScore(rec), 7) << "seed " << seed;
        // The highest score reachable is 9: a maker at 6 marching for 3.
        EXPECT_LE(MaxScore(rec), 9) << "seed " << seed;
        // dealCounter must count every deal played, thrown-in ones included.
        EXPECT_EQ(rec.dealCounter, deals);
        EXPECT_EQ(rec.results[1] + rec.results[2] + rec.results[3], 0) << "seed " << seed;
        for (int p = 1; p <= 3; ++p)
            EXPECT_EQ(
                rec.results[p], (2 * rec.scores[p] - rec.scores[Next(p)] - rec.scores[Previous(p)]) * 10);
        EXPECT_EQ(rec.localResult, rec.results[3]);
        EXPECT_EQ(rec.totalAfter, 100 + rec.results[3]);
        EXPECT_TRUE(rec.gameOver);
    }
}

// Equal hashes show the same decisions were made. Equal tables show the same records came out.
TEST(SelfPlay, SameSeedSameGame)
{
    Table a, b;
    NullEffects none;
    Rng ra(11), rb(11);
    DecisionHash ha, hb;
    for (int d = 0; d < 6; ++d) {
        PlayDealSelf(a, none, ra, d > 0 ? DealKind::Next : DealKind::Opening, &ha);
        PlayDealSelf(b, none, rb, d > 0 ? DealKind::Next : DealKind::Opening, &hb);
    }
    EXPECT_EQ(ha.Value(), hb.Value());
    EXPECT_EQ(a, b);
}

// One deal step by step, with the computer players' rules in all three seats.
class CheckedDeal {
public:
    explicit CheckedDeal(std::uint64_t seed)
        : rng_(seed)
    {
    }

    // The loop stops when the state matches no branch, as at DealOver or GameOver. 100 steps is
    // far more than one deal takes, so reaching it fails.
    void Run()
    {
        Deal(t_, fx_, DealKind::Opening, rng_);
        for (int steps = 0; steps < 100; ++steps) {
            GameRecord& rec = t_.rec;
            const Byte s = rec.state;
            const State::Round round = State::RoundOf(s);
            const int turn = State::TurnOf(s);
            if (round == State::Round::First) {
                FirstRoundDecision(t_, fx_, turn, BidOf(FirstRoundBid(rec, turn)), Origin::Here);
            } else if (round == State::Round::Second) {
                // ASSERT in a member function only returns from Run, so the test checks
                // HasFatalFailure afterwards.
                ASSERT_TRUE(SecondRoundDecision(t_, fx_, turn, SecondRoundBid(rec, turn), Origin::Here));
            } else if (s == State::Take) {
                TakeUpCard(t_, fx_, Origin::Here);
            } else if (s == State::HumanPutOut) {
                ASSERT_TRUE(PutOut(t_, fx_, 3, ChoosePutOut(rec.hands[3].slots, rec.trump), Origin::Here));
            } else if (s == State::BeforePlay) {
                // The dealer must be back to five cards after taking the up-card and putting one
                // out.
                ASSERT_EQ(rec.hands[rec.dealer].count, 5);
                StartPlay(t_, fx_, Origin::Here);
            } else if (round == State::Round::Play) {
                const int p = turn;
                const int i = ChooseCard(rec, p);
                ASSERT_TRUE(IsLegalPlay(rec, p, i)) << "position " << p << " index " << i << " of "
                                                    << Text(rec.hands[p]) << ", trick " << Text(rec.table);
                ASSERT_TRUE(PlayCard(t_, fx_, p, i, Origin::Here));
                // A complete trick is already in the played list.
                const int pending = rec.nextPlace == 4 ? 0 : rec.nextPlace - 1;
                ASSERT_EQ(
                    rec.hands[1].count + rec.hands[2].count + rec.hands[3].count + rec.playedCount + pending,
                    15);
            } else if (s == State::TrickDone) {
                ASSERT_TRUE(CollectTrick(t_, fx_, Origin::Here));
            } else {
                return;
            }
        }
        FAIL() << "deal did not end";
    }

    const GameRecord& rec() const { return t_.rec; }

private:
    Table t_;
    RecordingEffects fx_;
    Rng rng_;
};

// The played list names the left bower in trump view; as held, it is the jack of the other suit.
Card AsHeld(Card c, Byte trump)
{
    // The left bower becomes the jack of the suit Partner gives for trump, so it can't clash with
    // the right bower's jack in the set.
    return c.rank == Rank::LeftBower ? Card {Rank::Jack, Partner(trump)} : c;
}

TEST(SelfPlay, EveryCardPlayedIsLegalAndEveryCardStaysAccountedFor)
{
    int played = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        CheckedDeal deal(seed);
        deal.Run();
        // The fatal failure inside Run ended only Run, so this stops the test and names the seed.
        if (::testing::Test::HasFatalFailure()) FAIL() << "seed " << seed;
        const GameRecord& rec = deal.rec();
        ASSERT_TRUE(rec.state == State::DealOver || rec.state == State::GameOver) << "seed " << seed;
        if (rec.maker == 0) continue;
        ++played;
        ASSERT_EQ(rec.playedCount, 15) << "seed " << seed;
        EXPECT_EQ(rec.tricksWon[1] + rec.tricksWon[2] + rec.tricksWon[3], 5);
        EXPECT_EQ(rec.trickNumber, 6);
        std::set<std::pair<Byte, Byte>> seen;
        for (int i = 1; i <= 15; ++i) {
            const Card c = AsHeld(rec.played[i], rec.trump);
            EXPECT_TRUE(IsRealCard(c)) << CardText(rec.played[i]);
            seen.insert({c.rank, c.suit});
        }
        // Deck places 16..23 hold the cards that were never dealt into hands.
        for (int i = 16; i <= 23; ++i)
            seen.insert({rec.deck[i].card.rank, rec.deck[i].card.suit});
        // A set merges repeats, so a size of 23 from 23 entries means no card was played twice or
        // also left in the deck.
        EXPECT_EQ(seen.size(), 23u) << "seed " << seed
                                    << ": the put-out card or the turned-down up-card is the 24th";
    }
    // More than 100 of the 200 seeds must be played out rather than thrown in.
    EXPECT_GT(played, 100) << "most deals should be played out";
}

} // namespace
} // namespace corvane::test
