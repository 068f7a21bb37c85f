// The card queries of CardQueries.h as inline scans, for the computer players' inner loops.
#pragma once

#include "CardCodes.h"
#include "GameRecord.h"

namespace corvane::scan {

inline bool HasCard(int n, const Slots6& hand, Card code)
{
    for (int i = 1; i <= n; ++i)
        if (hand[i].card == code) return true;
    return false;
}

inline bool HasSuit(int n, const Slots6& hand, Byte suit)
{
    if (!codes::SuitIndexOf(suit)) return false;
    bool found = false;
    for (int i = 1; i <= n; ++i)
        found |= hand[i].card.suit == suit;
    return found;
}

inline int CountSuit(int n, const Slots6& hand, Byte suit)
{
    if (!codes::SuitIndexOf(suit)) return 0;
    int count = 0;
    for (int i = 1; i <= n; ++i)
        count += hand[i].card.suit == suit;
    return count;
}

inline bool Countable(const Slot& s)
{
    return s.value >= 1 && s.value <= 8;
}

// The accepted slot of the highest value, the smallest index among equals; 0 if none.
// Same answer as trying values 8 down to 1 and indices 1..6 in turn, in one scan without
// branches: the key puts the value above the reversed index, and the greatest key wins.
template <class Pred> inline int FirstByValueDown(const Slots6& hand, Pred accept)
{
    unsigned best = 0;
    // Unrolled at any optimisation level, as -O2 leaves the loop rolled.
#pragma GCC unroll 6
    for (int i = 1; i <= 6; ++i) {
        const Slot& s = hand[i];
        const bool ok = unsigned(Countable(s)) & unsigned(accept(s));
        const unsigned key = ok ? (unsigned {s.value} << 3 | unsigned(7 - i)) : 0u;
        best = key > best ? key : best;
    }
    return best == 0 ? 0 : 7 - int(best & 7);
}

// The accepted slot of the lowest value of at least `from`, the smallest index among equals.
template <class Pred> inline int FirstByValueUp(const Slots6& hand, Pred accept, int from = 1)
{
    constexpr unsigned kNone = ~0u;
    unsigned best = kNone;
#pragma GCC unroll 6
    for (int i = 1; i <= 6; ++i) {
        const Slot& s = hand[i];
        const bool ok = unsigned(Countable(s)) & unsigned(s.value >= from) & unsigned(accept(s));
        const unsigned key = ok ? (unsigned {s.value} << 3 | unsigned(i)) : kNone;
        best = key < best ? key : best;
    }
    return best == kNone ? 0 : int(best & 7);
}

inline int IndexOfHighestOfSuit(const Slots6& hand, Byte suit)
{
    if (!codes::SuitIndexOf(suit)) return 0;
    return FirstByValueDown(hand, [suit](const Slot& s) { return s.card.suit == suit; });
}

inline Byte HighestValueOfSuit(const Slots6& hand, Byte suit)
{
    const int i = scan::IndexOfHighestOfSuit(hand, suit);
    return i == 0 ? 0 : hand[i].value;
}

inline int IndexOfLowestOfSuit(const Slots6& hand, Byte suit)
{
    if (!codes::SuitIndexOf(suit)) return 0;
    return FirstByValueUp(hand, [suit](const Slot& s) { return s.card.suit == suit; });
}

inline int IndexOfLowestOfSuitAbove(const Slots6& hand, Byte suit, Byte v)
{
    if (!codes::SuitIndexOf(suit)) return 0;
    return FirstByValueUp(
        hand, [suit](const Slot& s) { return s.card.suit == suit; }, v + 1);
}

inline int IndexOfHighestOutsideSuit(const Slots6& hand, Byte suit)
{
    const int i = FirstByValueDown(hand,
        [suit](const Slot& s) { return (codes::SuitIndexOf(s.card.suit) != 0) & (s.card.suit != suit); });
    return i != 0 ? i : scan::IndexOfHighestOfSuit(hand, suit);
}

inline int IndexOfLowestOutsideSuit(const Slots6& hand, Byte suit)
{
    const int i = FirstByValueUp(hand,
        [suit](const Slot& s) { return (codes::SuitIndexOf(s.card.suit) != 0) & (s.card.suit != suit); });
    return i != 0 ? i : scan::IndexOfLowestOfSuit(hand, suit);
}

} // namespace corvane::scan
