#include "CardQueries.h"

namespace corvane {

bool HasCard(int n, const Slots6& hand, Card code)
{
    for (int i = 1; i <= n; ++i)
        if (hand[i].card == code)
            return true;
    return false;
}

bool HasSuit(int n, const Slots6& hand, Byte suit)
{
    if (!IsSuit(suit))
        return false;
    for (int i = 1; i <= n; ++i)
        if (hand[i].card.suit == suit)
            return true;
    return false;
}

int CountSuit(int n, const Slots6& hand, Byte suit)
{
    if (!IsSuit(suit))
        return 0;
    int count = 0;
    for (int i = 1; i <= n; ++i)
        count += hand[i].card.suit == suit;
    return count;
}

namespace {

    bool Countable(const Slot& s) { return s.value >= 1 && s.value <= 8; }

    // The accepted slot of the highest value, the smallest index among equals; 0 if none.
    // Same answer as trying values 8 down to 1 and indices 1..6 in turn, in one scan.
    template <class Pred>
    int FirstByValueDown(const Slots6& hand, Pred accept)
    {
        int best = 0;
        for (int i = 1; i <= 6; ++i)
            if (Countable(hand[i]) && accept(hand[i]) && (best == 0 || hand[i].value > hand[best].value))
                best = i;
        return best;
    }

    // The accepted slot of the lowest value of at least `from`, the smallest index among equals.
    template <class Pred>
    int FirstByValueUp(const Slots6& hand, Pred accept, int from = 1)
    {
        int best = 0;
        for (int i = 1; i <= 6; ++i)
            if (Countable(hand[i]) && hand[i].value >= from && accept(hand[i])
                && (best == 0 || hand[i].value < hand[best].value))
                best = i;
        return best;
    }

} // namespace

Byte HighestValueOfSuit(const Slots6& hand, Byte suit)
{
    const int i = IndexOfHighestOfSuit(hand, suit);
    return i == 0 ? 0 : hand[i].value;
}

int IndexOfHighestOfSuit(const Slots6& hand, Byte suit)
{
    if (!IsSuit(suit))
        return 0;
    return FirstByValueDown(hand, [suit](const Slot& s) { return s.card.suit == suit; });
}

int IndexOfLowestOfSuit(const Slots6& hand, Byte suit)
{
    if (!IsSuit(suit))
        return 0;
    return FirstByValueUp(hand, [suit](const Slot& s) { return s.card.suit == suit; });
}

int IndexOfLowestOfSuitAbove(const Slots6& hand, Byte suit, Byte v)
{
    if (!IsSuit(suit))
        return 0;
    return FirstByValueUp(hand, [suit](const Slot& s) { return s.card.suit == suit; }, v + 1);
}

int IndexOfHighestOutsideSuit(const Slots6& hand, Byte suit)
{
    const int i = FirstByValueDown(hand, [suit](const Slot& s) { return IsSuit(s.card.suit) && s.card.suit != suit; });
    return i != 0 ? i : IndexOfHighestOfSuit(hand, suit);
}

int IndexOfLowestOutsideSuit(const Slots6& hand, Byte suit)
{
    const int i = FirstByValueUp(hand, [suit](const Slot& s) { return IsSuit(s.card.suit) && s.card.suit != suit; });
    return i != 0 ? i : IndexOfLowestOfSuit(hand, suit);
}

Slot TrumpViewOf(Slot s, Byte trump)
{
    if (s.card.rank != Rank::Jack || !IsSuit(trump))
        return s;
    if (s.card.suit == trump)
        return Slot { s.card, Value::RightBower };
    if (s.card.suit == Partner(trump))
        return Slot { Card { Rank::LeftBower, trump }, Value::LeftBower };
    return s;
}

namespace {

    struct SortOrder {
        Byte trump;
        std::array<Byte, 4> first;
        std::array<Byte, 4> second;
    };

    using namespace Suit;
    // Side suits alternate in colour, trump last; then the left bower and the right bower.
    constexpr std::array<SortOrder, 4> kSortOrders { {
        { Spades, { Hearts, Clubs, Diamonds, Spades }, { Diamonds, Hearts, Clubs, Spades } },
        { Clubs, { Hearts, Spades, Diamonds, Clubs }, { Diamonds, Hearts, Spades, Clubs } },
        { Diamonds, { Clubs, Hearts, Spades, Diamonds }, { Spades, Clubs, Hearts, Diamonds } },
        { Hearts, { Clubs, Diamonds, Spades, Hearts }, { Spades, Clubs, Diamonds, Hearts } },
    } };

} // namespace

void SortHand(Hand& hand, Byte trump)
{
    const SortOrder* order = nullptr;
    for (const SortOrder& o : kSortOrders)
        if (o.trump == trump)
            order = &o;
    if (!order)
        return;
    const Card rightBower { Rank::Jack, trump };
    const Card leftBower { Rank::Jack, Partner(trump) };

    // Sort keys reproduce the two passes: pass, suit in that pass's order, value, hand index.
    std::array<int, 6> keys {};
    std::array<Slot, 6> taken {};
    int count = 0;
    for (int i = 1; i <= 6; ++i) {
        const Slot& s = hand.slots[i];
        if (s.value < 1 || s.value > 8)
            continue;
        const bool bower = s.card == rightBower || s.card == leftBower;
        const std::array<Byte, 4>& suits = bower ? order->second : order->first;
        int pos = 0;
        while (pos < 4 && suits[pos] != s.card.suit)
            ++pos;
        if (pos == 4)
            continue;
        const int key = (bower ? 1000 : 0) + pos * 100 + s.value * 10 + i;
        int j = count++;
        for (; j > 0 && keys[j - 1] > key; --j) {
            keys[j] = keys[j - 1];
            taken[j] = taken[j - 1];
        }
        keys[j] = key;
        taken[j] = s;
    }
    for (int i = 1; i <= 6; ++i)
        hand.slots[i] = i <= count ? taken[i - 1] : Slot { kNoCard, Value::Sorted };
    hand.count = count;
}

} // namespace corvane
