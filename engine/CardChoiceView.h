// Everything the computer player's card choice looks at, worked out once: the hand in hand-order
// bits (HandOrder.h) and the trick so far, by suit index and trump-view value.
#pragma once

#include <array>

#include "HandOrder.h"

namespace corvane {

struct CardChoiceView {
    order::Bits hand = 0;
    // The hand index of each held bit when the hand may be out of hand order; null otherwise.
    const std::array<Byte, 32>* slotOf = nullptr;
    // Without slotOf: the cards outside trump by value (TrumpOrder::byValueOf).
    order::Bits sideByValue = 0;
    int p = 1; // the position on turn
    int t = 0; // trump
    int led = 0; // suit of the first card on the table, 0 when there is none
    int s2 = 0; // suit of the second card
    int val1 = 0, val2 = 0; // values of the first two cards
    int k = 1; // own place in the trick
    int maker = 0;
    int M = 3; // the maker's place
    int N1 = 1, N2 = 1; // the next two positions after p
    std::array<Byte, 4> voids {}; // by position: bit q set when void in suit index q
    Byte gone = 0; // order::MasterBit of the trumps in collected tricks; read on a lead only
};

} // namespace corvane
