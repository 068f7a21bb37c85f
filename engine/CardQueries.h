// Card queries over a copy of a hand, the trump view and the hand order.
#pragma once

#include "GameRecord.h"

namespace corvane {

// Queries look at slots 1..n; values are those stored beside the cards (rank or trump view).
bool HasCard(int n, const Slots6& hand, Card code);
bool HasSuit(int n, const Slots6& hand, Byte suit);
int CountSuit(int n, const Slots6& hand, Byte suit);
Byte HighestValueOfSuit(const Slots6& hand, Byte suit);
// The index queries try values high to low (or low to high), then indices 1..6: the first match wins.
int IndexOfHighestOfSuit(const Slots6& hand, Byte suit);
int IndexOfLowestOfSuit(const Slots6& hand, Byte suit);
int IndexOfLowestOfSuitAbove(const Slots6& hand, Byte suit, Byte v);
int IndexOfHighestOutsideSuit(const Slots6& hand, Byte suit);
int IndexOfLowestOutsideSuit(const Slots6& hand, Byte suit);

// A working copy's card under trump T: the left bower becomes "S"+T (7), the right bower gets 8.
Slot TrumpViewOf(Slot s, Byte trump);
// Rewrites the first n slots of a working copy into trump view.
template <int N> void TrumpView(OneBased<Slot, N>& copy, Byte trump)
{
    for (Slot& s : copy)
        s = TrumpViewOf(s, trump);
}

// Brings a hand into the hand order under trump T and sets its card count.
void SortHand(Hand& hand, Byte trump);

} // namespace corvane
