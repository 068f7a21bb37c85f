#include <ostream>

#include <gtest/gtest.h>

#include "TestHands.h"
#include "engine/BiddingDecisions.h"
#include "engine/CardQueries.h"
#include "engine/Dealing.h"
#include "engine/Random.h"

namespace corvane::test {
namespace {

double Strength(std::string_view cards, char trump)
{
    return SuitStrength(SlotsFrom(cards), SuitFrom(trump));
}

// A hand on the 3.0 threshold: 0.7 + 0.85, then 0.3 + 0.5 + 0.65, each step rounded from extended precision.
TEST(SuitStrength, SitsExactlyOnTheThreshold)
{
    const Hand hand = HandFrom("KD AH 9D QH KH", Suit::Diamonds);
    ASSERT_EQ(Text(hand), "QH KH AH 9D KD");
    EXPECT_EQ(SuitStrength(hand.slots, Suit::Diamonds), 3.0);

    // The same steps in plain double precision fall just short.
    volatile double plain = 0.0;
    for (double w : {0.7, 0.85, 0.3, 0.5, 0.65})
        plain = plain + w;
    EXPECT_NE(plain, 3.0);
    EXPECT_LT(plain, 3.0);
}

struct StrengthCase {
    const char* cards;
    char trump;
    double strength;
};

std::ostream& operator<<(std::ostream& os, const StrengthCase& c)
{
    return os << c.cards << " for " << c.trump;
}

class SuitStrengthOf : public ::testing::TestWithParam<StrengthCase> { };

TEST_P(SuitStrengthOf, WeighsTrumpsLengthAndSideCards)
{
    const StrengthCase& c = GetParam();
    EXPECT_NEAR(Strength(c.cards, c.trump), c.strength, 1e-12) << c.cards << " for " << c.trump;
}

INSTANTIATE_TEST_SUITE_P(Weights, SuitStrengthOf,
    ::testing::Values(
        // Five trumps: no length bonus.
        StrengthCase {"9H TH QH KH AH", 'H', 4.0},
        // Four trumps: +1.0.
        StrengthCase {"9H TH QH KH AS", 'H', 3.1 + 1.0 + 0.65},
        // Three trumps: +0.1.
        StrengthCase {"9H TH QH KS AS", 'H', 2.25 + 0.1 + 0.5 + 0.65},
        // Two trumps: nothing.
        StrengthCase {"9H TH QC KS AS", 'H', 1.45 + 0.3 + 0.5 + 0.65},
        // Both bowers: 1.0 and 0.95; the left one is not a side jack as well.
        StrengthCase {"JH JD", 'H', 1.95}, StrengthCase {"JD 9C", 'H', 0.95},
        StrengthCase {"JH JD AH KH QH", 'H', 4.5},
        // Jacks of the other colour are side jacks; tens and nines add little or nothing.
        StrengthCase {"JC TC 9S", 'H', 0.06}, StrengthCase {"JC JS", 'D', 0.08},
        // Empty and set-aside slots add nothing.
        StrengthCase {"xx AH -- AS", 'H', 0.9 + 0.65}, StrengthCase {"", 'S', 0.0}));

TEST(ChoosePutOut, DropsTheCardWhoseLossCostsLeast)
{
    struct Row {
        const char* cards;
        char trump;
        int index;
    };
    const Row rows[] = {
        // A side nine is worth less than a side ten.
        {"AC TD 9S QH KH AH", 'H', 3},
        // Two side nines leave equal strengths: the smaller index goes.
        {"AC 9D 9S TH KH AH", 'H', 2},
        {"9C AD 9S KH AH JH", 'H', 1},
        // Keeping four trumps is worth the 1.0 bonus: a side ace goes before a trump.
        {"9H TH QH KH AC AD", 'H', 5},
        // Either side queen leaves 3.10, added in another order: the sum that rounds higher keeps.
        {"QH KH AH QC TS AS", 'S', 4},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ChoosePutOut(SlotsFrom(row.cards), SuitFrom(row.trump)), row.index) << row.cards;
}

// Six cards of a shuffled deck.
Slots6 SixFrom(Rng& rng)
{
    const Deck deck = Shuffle(rng);
    Slots6 slots;
    for (int i = 1; i <= 6; ++i)
        slots[i] = deck[i];
    return slots;
}

TEST(ChoosePutOut, KeepsTheStrongestOfTheSixHandsWithoutOneCard)
{
    Rng rng(17);
    for (int n = 0; n < 20000; ++n) {
        const Slots6 six = SixFrom(rng);
        for (int t = 1; t <= 4; ++t) {
            const Byte trump = kSuitByIndex[t];
            double best = 0.0;
            int expected = 1;
            for (int i = 1; i <= 6; ++i) {
                Slots6 without = six;
                without[i] = kEmptySlot;
                const double strength = SuitStrength(without, trump);
                if (strength > best) {
                    best = strength;
                    expected = i;
                }
            }
            ASSERT_EQ(ChoosePutOut(six, trump), expected) << Text(six) << " under " << t;
        }
    }
}

TEST(SecondRoundBid, NamesTheStrongestOtherSuitOnceItReachesThree)
{
    Rng rng(29);
    for (int n = 0; n < 20000; ++n) {
        GameRecord rec = EmptyRecord();
        const Slots6 six = SixFrom(rng);
        rec.deck[24] = six[6];
        rec.hands[1].slots = six;
        rec.hands[1].slots[6] = kEmptySlot;
        rec.hands[1].count = 5;
        double best = 0.0;
        Byte expected = Suit::None;
        for (int q = 1; q <= 4; ++q) {
            const Byte suit = kSuitByIndex[q];
            const double strength = SuitStrength(rec.hands[1].slots, suit);
            if (suit != six[6].card.suit && strength >= best) {
                best = strength;
                expected = suit;
            }
        }
        if (best < 3.0 || CountSuit(6, rec.hands[1].slots, expected) < 2) expected = Suit::None;
        ASSERT_EQ(SecondRoundBid(rec, 1), expected) << Text(rec.hands[1].slots);
    }
}

TEST(BiddingPlace, DealerBidsLast)
{
    const int place[4][4] = {{}, {0, 1, 2, 3}, {0, 3, 1, 2}, {0, 2, 3, 1}}; // [f][e]
    for (int f = 1; f <= 3; ++f)
        for (int e = 1; e <= 3; ++e)
            EXPECT_EQ(BiddingPlace(f, e), place[f][e]) << "f " << f << " e " << e;
}

// Position 1 decides; the first bidder fixes its bidding place.
GameRecord FirstRound(int firstBidder, std::string_view upCard, std::string_view hand)
{
    Table t = DealtTable(firstBidder, upCard, {hand, "", ""});
    return t.rec;
}

struct FirstRoundCase {
    const char* name;
    int firstBidder; // 1: place 1; 3: place 2; 2: place 3 (the dealer)
    const char* upCard;
    const char* hand;
    bool play;
};

std::ostream& operator<<(std::ostream& os, const FirstRoundCase& c)
{
    return os << c.name;
}

class FirstRoundBidFor : public ::testing::TestWithParam<FirstRoundCase> { };

TEST_P(FirstRoundBidFor, Position1)
{
    const FirstRoundCase& c = GetParam();
    EXPECT_EQ(FirstRoundBid(FirstRound(c.firstBidder, c.upCard, c.hand), 1), c.play) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstRoundBidFor,
    ::testing::Values(
        // Hearts 3.55 - 0.5 = 3.05, but diamonds 3.1: the first bidder waits, the second plays.
        FirstRoundCase {"first bidder beaten by another suit", 1, "9H", "9C AC KH JD JH", false},
        FirstRoundCase {"second bidder ignores other suits", 3, "9H", "9C AC KH JD JH", true},
        // Hearts 3.5 - 0.5 = 3.0 exactly, diamonds exactly 3.0 too.
        FirstRoundCase {"first bidder on a tie with another suit", 1, "9H", "9C AD KH AH JH", true},
        // Hearts 3.65: less the ace's 0.9 it falls short, less the nine's 0.5 it does not.
        FirstRoundCase {"ace turned up goes to the dealer", 3, "AH", "KH QH TH AC KS", false},
        FirstRoundCase {"nine turned up goes to the dealer", 3, "9H", "KH QH TH AC KS", true},
        // The dealer counts the ace in and his worst card out: four trumps.
        FirstRoundCase {"dealer keeps the up-card", 2, "AH", "9H QH KH AC 9S", true},
        FirstRoundCase {"same hand not dealing", 3, "AH", "9H QH KH AC 9S", false},
        // The dealer's only trump would be the up-card: 3.45 but a single trump.
        FirstRoundCase {"dealer with one trump", 2, "JD", "AH AC AS KH KC", false},
        // The dealer plays hearts at 3.05 although diamonds would be 4.45.
        FirstRoundCase {"dealer ignores other suits", 2, "9H", "9C 9D QD JD JH", true},
        FirstRoundCase {"weak hand", 1, "AS", "9H TD QC KC 9S", false}));

TEST(FirstRoundBid, TieCaseSitsOnTheThreshold)
{
    const Slots6 hand = FirstRound(1, "9H", "9C AD KH AH JH").hands[1].slots;
    EXPECT_EQ(SuitStrength(hand, Suit::Hearts), 3.5);
    EXPECT_EQ(SuitStrength(hand, Suit::Diamonds), 3.0);
}

TEST(FirstRoundBid, LeftBowerCountsAsTrumpForTheTwoCardMinimum)
{
    // Dealer: up-card QD and the jack of hearts make two diamonds once the jack is read as trump.
    const GameRecord rec = FirstRound(2, "QD", "JH AH AC AS KS");
    EXPECT_TRUE(FirstRoundBid(rec, 1));
}

struct SecondRoundCase {
    const char* name;
    const char* upCard;
    const char* hand;
    char named; // '-' to pass
};

std::ostream& operator<<(std::ostream& os, const SecondRoundCase& c)
{
    return os << c.name;
}

class SecondRoundBidFor : public ::testing::TestWithParam<SecondRoundCase> { };

TEST_P(SecondRoundBidFor, Position1)
{
    const SecondRoundCase& c = GetParam();
    const GameRecord rec = FirstRound(1, c.upCard, c.hand);
    EXPECT_EQ(SecondRoundBid(rec, 1), c.named == '-' ? Suit::None : SuitFrom(c.named)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, SecondRoundBidFor,
    ::testing::Values(
        // Diamonds is strongest (3.7) but its only printed diamond is the queen.
        SecondRoundCase {"left bower not counted for the minimum", "9C", "QD JH AH AC AS", '-'},
        // Hearts and diamonds both 3.6: the later suit wins the tie.
        SecondRoundCase {"tie goes to the later suit", "9C", "JH JD AH AD 9S", 'D'},
        // Hearts would be 5.35 but is the up-card's suit.
        SecondRoundCase {"up-card's suit skipped", "9H", "JH JD AH KH AD", 'D'},
        SecondRoundCase {"nothing reaches 3.0", "9H", "9C TD QC KC 9S", '-'},
        SecondRoundCase {"strong clubs", "9D", "JC JS AC KC 9H", 'C'}));

TEST(SecondRoundBid, TieCaseReallyTies)
{
    const Slots6 hand = FirstRound(1, "9C", "JH JD AH AD 9S").hands[1].slots;
    EXPECT_EQ(SuitStrength(hand, Suit::Hearts), SuitStrength(hand, Suit::Diamonds));
}

} // namespace
} // namespace corvane::test
