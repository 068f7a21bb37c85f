// The hand-order bits must agree with the hand order and the trump view they stand for.
#include <gtest/gtest.h>

#include "TestHands.h"
#include "engine/CardQueries.h"
#include "engine/HandOrder.h"

namespace corvane::test {
namespace {

// SortHand fixes the hand order and the bit table must agree with it: for each of the four trumps
// and every ordered pair of distinct card numbers 1..24, a two-card hand is sorted and the card
// SortHand puts first must have the lower bit. Trying both (a, b) and (b, a) checks that the order
// doesn't depend on where the cards start.
TEST(HandOrder, BitsRiseAsSortHandOrdersEveryPair)
{
    for (int t = 1; t <= 4; ++t) {
        const Byte trump = kSuitByIndex[t];
        const order::TrumpOrder& o = order::kTrumpOrder[t];
        for (int a = 1; a <= 24; ++a)
            for (int b = 1; b <= 24; ++b) {
                if (a == b) continue;
                Hand h;
                h.slots.fill(kEmptySlot);
                h.slots[1] = codes::kSlotOfNumber[a];
                h.slots[2] = codes::kSlotOfNumber[b];
                SortHand(h, trump);
                const int first = o.bitOfId[order::CardIdOf(h.slots[1].card)];
                const int second = o.bitOfId[order::CardIdOf(h.slots[2].card)];
                EXPECT_LT(first, second) << Text(h) << " under " << t;
            }
    }
}

// Each of the 24 cards must map to a real bit whose suit, value and view card match TrumpViewOf
// and which lies in its suit's mask. As 24 cards must set all 24 low bits (0xFFFFFF), no two cards
// can share a bit.
TEST(HandOrder, EachBitIsItsCardInTrumpView)
{
    for (int t = 1; t <= 4; ++t) {
        const Byte trump = kSuitByIndex[t];
        const order::TrumpOrder& o = order::kTrumpOrder[t];
        order::Bits seen = 0;
        for (int n = 1; n <= 24; ++n) {
            const Slot s = codes::kSlotOfNumber[n];
            const int b = o.bitOfId[order::CardIdOf(s.card)];
            ASSERT_NE(b, order::kNoBit);
            seen |= order::BitOf(b);
            const Slot view = TrumpViewOf(s, trump);
            EXPECT_EQ(o.suitOf[b], SuitIndex(view.card.suit)) << CardText(s.card);
            EXPECT_EQ(o.valueOf[b], view.value) << CardText(s.card);
            EXPECT_EQ(o.viewCardOf[b], view.card) << CardText(s.card);
            EXPECT_NE(o.suitBits[o.suitOf[b]] & order::BitOf(b), 0u);
        }
        EXPECT_EQ(seen, 0xFFFFFFu);
    }
}

// Trump bits have no by-value mask. Each side bit has a nonzero one whose lowest bit maps back
// through bitOfByValue, and the masks compare as integers in value order.
TEST(HandOrder, SideCardsByValueRiseByValueThenHandOrder)
{
    for (int t = 1; t <= 4; ++t) {
        const order::TrumpOrder& o = order::kTrumpOrder[t];
        for (int a = 0; a < 24; ++a) {
            if (o.suitOf[a] == t) {
                EXPECT_EQ(o.byValueOf[a], 0u) << "trump bit " << a << " under " << t;
                continue;
            }
            ASSERT_NE(o.byValueOf[a], 0u);
            EXPECT_EQ(o.bitOfByValue[order::LowestBit(o.byValueOf[a])], a);
            for (int b = 0; b < 24; ++b) {
                if (o.suitOf[b] == t || a == b) continue;
                // Equal values fall back to the bit index, so two side cards of the same value
                // keep their hand order.
                const bool before = o.valueOf[a] != o.valueOf[b] ? o.valueOf[a] < o.valueOf[b] : a < b;
                EXPECT_EQ(o.byValueOf[a] < o.byValueOf[b], before) << a << " and " << b << " under " << t;
            }
        }
    }
}

// maskOfId builds the whole hand's bits under hearts trump. IndexInHand of each card's bit must
// then give back its 1-based slot in the sorted hand, which is the number of hand cards at or
// below that bit.
TEST(HandOrder, IndexInASortedHandCountsTheCardsBelow)
{
    const Hand h = HandFrom("AS JH 9C JD KD", Suit::Hearts);
    const order::TrumpOrder& o = order::kTrumpOrder[SuitIndex(Suit::Hearts)];
    order::Bits bits = 0;
    for (int i = 1; i <= h.count; ++i)
        bits |= o.maskOfId[order::CardIdOf(h.slots[i].card)];
    for (int i = 1; i <= h.count; ++i)
        EXPECT_EQ(order::IndexInHand(bits, o.bitOfId[order::CardIdOf(h.slots[i].card)]), i) << Text(h);
}

} // namespace
} // namespace corvane::test
