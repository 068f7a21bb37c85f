/*
 * Tests of the CardQueries helpers on hands and six-slot arrays. SortHand is checked for hand
 * order under every trump, for closing gaps and for leaving bower values unchanged. TrumpViewOf
 * and TrumpView are checked for rewriting only the two bowers into the trump suit. The remaining
 * tests cover the count-limited queries (HasCard, HasSuit, CountSuit) and the value and index
 * queries. Slots are numbered 1 to 6, and the query results shown depend on that numbering. Cases
 * also pin down the rules on ties and fallbacks: equal values go to the smaller index, and the
 * "outside suit" queries fall back to the suit itself.
 */
#include <ostream>

#include <gtest/gtest.h>

#include "TestHands.h"
#include "engine/CardQueries.h"

namespace corvane::test {
namespace {

// One sorting case: the trump letter, the hand as written, and the expected text after SortHand.
struct SortCase {
    char trump;
    const char* cards;
    const char* ordered;
};

// Names each GoogleTest parameter after its hand and trump, so a failing row can be identified.
std::ostream& operator<<(std::ostream& os, const SortCase& c)
{
    return os << c.cards << " under " << c.trump;
}

class SortHandOrder : public ::testing::TestWithParam<SortCase> { };

// Side suits alternate in colour, trump follows without its jack, then the left and the right bower.
TEST_P(SortHandOrder, PutsCardsInHandOrder)
{
    const SortCase& c = GetParam();
    // HandFrom is called without a trump here, so the cards arrive in the written order and only
    // SortHand reorders them.
    Hand h = HandFrom(c.cards);
    SortHand(h, SuitFrom(c.trump));
    EXPECT_EQ(Text(h), c.ordered);
    EXPECT_EQ(h.count, static_cast<int>(Words(c.cards).size()));
    // Slots past the count, up to slot 6, must be empty and carry the Value::Sorted marker. With
    // five cards only slot 6 is checked.
    for (int i = h.count + 1; i <= 6; ++i) {
        EXPECT_EQ(h.slots[i].card, kNoCard) << "slot " << i;
        EXPECT_EQ(h.slots[i].value, Value::Sorted) << "slot " << i;
    }
}

// Take the spades row as an example: hearts (red), clubs (black) and diamonds (red) come first,
// then the plain trump 9S, then the left bower JC and finally the right bower JS.
INSTANTIATE_TEST_SUITE_P(EveryTrump, SortHandOrder,
    ::testing::Values(
        // One card of every side suit, a plain trump and both bowers, given backwards.
        SortCase {'S', "JS JC 9S KD 9C AH", "AH 9C KD 9S JC JS"},
        SortCase {'C', "JC JS 9C KD 9S AH", "AH 9S KD 9C JS JC"},
        SortCase {'D', "JD JH 9D KS 9H AC", "AC 9H KS 9D JH JD"},
        SortCase {'H', "JH JD 9H KS 9D AC", "AC 9D KS 9H JD JH"},
        // The other two jacks stay in their suits in rank order.
        SortCase {'H', "JD 9H AS JC TD", "JC TD AS 9H JD"},
        SortCase {'S', "JS QC JC 9C AD JH", "JH 9C QC AD JC JS"},
        SortCase {'D', "AD KD QD TD 9D JS", "JS 9D TD QD KD AD"},
        // Ranks within a suit rise from nine to ace whatever the slot order.
        SortCase {'C', "AH 9H KH TS QS", "9H KH AH TS QS"}));

// "--" marks an empty slot. Sorting compacts the three cards into slots 1 to 3, and the count
// drops to 3. No clubs are held, so the order is simply hearts, spades, diamonds.
TEST(SortHand, ClosesGapsLeftByCardsThatLeft)
{
    Hand h = HandFrom("9H -- AS -- KD");
    SortHand(h, Suit::Clubs);
    EXPECT_EQ(Text(h), "9H AS KD");
    EXPECT_EQ(h.count, 3);
    EXPECT_EQ(Text(h.slots), "9H AS KD -- -- --");
}

// SortHand only moves the bowers to the end. Unlike TrumpView, it does not rewrite them, so JS
// keeps its plain jack value and JC keeps its own code.
TEST(SortHand, KeepsTheStoredRankValuesOfTheBowers)
{
    Hand h = HandFrom("JS JC 9S");
    SortHand(h, Suit::Spades);
    EXPECT_EQ(h.slots[2], SlotFrom("JC"));
    EXPECT_EQ(h.slots[3], SlotFrom("JS"));
    EXPECT_EQ(h.slots[3].value, Value::Jack);
}

// The expected card text after the view and its value. The right bower becomes value 8, and the
// left bower is written as "L" plus the trump letter with value 7.
struct TrumpViewCase {
    char trump;
    const char* card;
    const char* view;
    Byte value;
};

std::ostream& operator<<(std::ostream& os, const TrumpViewCase& c)
{
    return os << c.card << " under " << c.trump;
}

class TrumpViewOfCard : public ::testing::TestWithParam<TrumpViewCase> { };

TEST_P(TrumpViewOfCard, RewritesOnlyTheBowers)
{
    const TrumpViewCase& c = GetParam();
    // TrumpViewOf works on one slot and returns a new one; the input slot is a temporary and is
    // not checked afterwards.
    const Slot view = TrumpViewOf(SlotFrom(c.card), SuitFrom(c.trump));
    EXPECT_EQ(CardText(view.card), c.view);
    EXPECT_EQ(view.value, c.value);
}

INSTANTIATE_TEST_SUITE_P(EveryTrump, TrumpViewOfCard,
    ::testing::Values(TrumpViewCase {'H', "JH", "JH", 8}, TrumpViewCase {'H', "JD", "LH", 7},
        TrumpViewCase {'D', "JD", "JD", 8}, TrumpViewCase {'D', "JH", "LD", 7},
        TrumpViewCase {'C', "JC", "JC", 8}, TrumpViewCase {'C', "JS", "LC", 7},
        TrumpViewCase {'S', "JS", "JS", 8}, TrumpViewCase {'S', "JC", "LS", 7},
        // Jacks of the other colour and every other card keep code and value.
        TrumpViewCase {'H', "JC", "JC", 3}, TrumpViewCase {'S', "JD", "JD", 3},
        TrumpViewCase {'H', "AH", "AH", 6}, TrumpViewCase {'H', "AD", "AD", 6},
        TrumpViewCase {'C', "9C", "9C", 1}));

// TrumpView rewrites the whole array in place. JD becomes LH, while slots 4 to 6 must stay equal
// to kEmptySlot.
TEST(TrumpView, LeavesEmptySlotsAlone)
{
    Slots6 copy = SlotsFrom("JD 9H JH");
    TrumpView(copy, Suit::Hearts);
    EXPECT_EQ(Text(copy), "LH 9H JH -- -- --");
    EXPECT_EQ(copy[4], kEmptySlot);
}

// The first argument limits the search to slots 1..n. AS sits in slot 2, so n=1 misses it. The
// diamonds are KD in slot 3 and AD in slot 4, which gives counts of 1 for n=3 and 2 for n=6.
TEST(CardQueries, LookOnlyAtTheFirstNSlots)
{
    const Slots6 hand = SlotsFrom("9H AS KD AD");
    EXPECT_FALSE(HasCard(1, hand, CardFrom("AS")));
    EXPECT_TRUE(HasCard(2, hand, CardFrom("AS")));
    EXPECT_FALSE(HasCard(6, hand, CardFrom("AH")));
    EXPECT_FALSE(HasSuit(2, hand, Suit::Diamonds));
    EXPECT_TRUE(HasSuit(3, hand, Suit::Diamonds));
    EXPECT_EQ(CountSuit(3, hand, Suit::Diamonds), 1);
    EXPECT_EQ(CountSuit(6, hand, Suit::Diamonds), 2);
    EXPECT_EQ(CountSuit(6, hand, Suit::Clubs), 0);
}

// Empty slots have no card, but asking for Suit::None must still not match them.
TEST(CardQueries, NoSuitIsNeverHeldEvenBesideEmptySlots)
{
    const Slots6 hand = SlotsFrom("9H");
    ASSERT_EQ(hand[2].card, kNoCard);
    EXPECT_FALSE(HasSuit(6, hand, Suit::None));
}

// Under the hearts view, JD reads as LH with value 7. Hearts therefore peaks at 7, and diamonds
// keep only 9D at value 1. On the untouched slots, JD is a plain diamond jack (3) and hearts is
// absent, which gives 0.
TEST(CardQueries, LeftBowerCountsForTrumpOnlyInTrumpView)
{
    Slots6 copy = SlotsFrom("9D JD AS");
    TrumpView(copy, Suit::Hearts);
    EXPECT_EQ(HighestValueOfSuit(copy, Suit::Hearts), 7);
    EXPECT_EQ(HighestValueOfSuit(copy, Suit::Diamonds), 1);
    EXPECT_EQ(HighestValueOfSuit(copy, Suit::Clubs), 0);

    const Slots6 held = SlotsFrom("9D JD AS");
    EXPECT_EQ(HighestValueOfSuit(held, Suit::Diamonds), 3);
    EXPECT_EQ(HighestValueOfSuit(held, Suit::Hearts), 0);
}

// AS in slot 3 is the highest spade and 9S in slot 4 the lowest. "Above" is strict: with bound 1,
// 9S is skipped and QS in slot 1 is returned. With bound 4, QS no longer qualifies and AS is
// returned.
TEST(CardQueries, HighestAndLowestOfASuit)
{
    const Slots6 hand = SlotsFrom("QS 9C AS 9S KD");
    EXPECT_EQ(IndexOfHighestOfSuit(hand, Suit::Spades), 3);
    EXPECT_EQ(IndexOfLowestOfSuit(hand, Suit::Spades), 4);
    EXPECT_EQ(IndexOfLowestOfSuitAbove(hand, Suit::Spades, 1), 1);
    EXPECT_EQ(IndexOfLowestOfSuitAbove(hand, Suit::Spades, 4), 3);
}

// Under hearts, AC (slot 1) and AS (slot 3) are both aces outside trump, so the highest is slot 1.
// In the nines case, 9D (slot 2) and 9S (slot 3) tie, so the lowest is slot 2.
TEST(CardQueries, EqualValuesGoToTheSmallerIndex)
{
    // Two side aces: the one met first in the hand order.
    const Hand hand = HandFrom("AS 9H AC TH KD", Suit::Hearts);
    ASSERT_EQ(Text(hand), "AC KD AS 9H TH");
    EXPECT_EQ(IndexOfHighestOutsideSuit(hand.slots, Suit::Hearts), 1);

    const Slots6 nines = SlotsFrom("KC 9D 9S AH");
    EXPECT_EQ(IndexOfLowestOutsideSuit(nines, Suit::Hearts), 2);
}

TEST(CardQueries, OutsideSuitFallsBackToTheSuitItself)
{
    // After the view, the hand reads KH 9H JH AH LH, and every card counts as hearts.
    Slots6 allTrumps = SlotsFrom("KH 9H JH AH JD");
    TrumpView(allTrumps, Suit::Hearts);
    // With nothing outside hearts, both queries search hearts itself: 9H in slot 2 is the lowest
    // and the right bower in slot 3 the highest.
    EXPECT_EQ(IndexOfLowestOutsideSuit(allTrumps, Suit::Hearts), 2);
    EXPECT_EQ(IndexOfHighestOutsideSuit(allTrumps, Suit::Hearts), 3);
}

TEST(CardQueries, OutsideSuitIgnoresEmptyAndSetAsideSlots)
{
    // "xx" marks a set-aside slot and "--" an empty one, and neither is ever returned. For hearts,
    // only hearts remain, so the fallback again gives 9H in slot 2.
    const Slots6 hand = SlotsFrom("xx 9H -- KH");
    EXPECT_EQ(IndexOfLowestOutsideSuit(hand, Suit::Diamonds), 2);
    EXPECT_EQ(IndexOfHighestOutsideSuit(hand, Suit::Diamonds), 4);
    EXPECT_EQ(IndexOfLowestOutsideSuit(hand, Suit::Hearts), 2);
}

} // namespace
} // namespace corvane::test
