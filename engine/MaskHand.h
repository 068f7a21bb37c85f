// A hand in hand-order bits (HandOrder.h) for the card choice: each question about the led suit,
// trump or the cards outside trump is a mask and a bit scan. Answers are bits, kNoBit for none.
#pragma once

#include <algorithm>
#include <array>

#include "HandOrder.h"

namespace corvane {

class MaskHand {
public:
    // slotOf gives each held bit's hand index when the hand may be out of hand order; without it
    // the index follows the bits. Among cards of equal value the smaller index wins.
    // Without slotOf, sideByValue holds the cards outside trump by value (TrumpOrder::byValueOf).
    MaskHand(order::Bits hand, int trump, int led, const std::array<Byte, 32>* slotOf, order::Bits sideByValue)
        : o_(order::kTrumpOrder[trump])
        , hand_(hand)
        , trump_(hand & o_.suitBits[trump])
        , led_(hand & o_.suitBits[led])
        , slotOf_(slotOf)
        , byValue_(sideByValue)
    {
    }

    bool HoldsTrump() const { return trump_ != 0; }
    bool HoldsLed() const { return led_ != 0; }
    int LowestTrump() const { return order::LowestBit(trump_); }
    int HighestTrump() const { return order::HighestBit(trump_); }
    int HighestTrumpValue() const { return ValueOf(HighestTrump()); }
    int LowestLed() const { return order::LowestBit(led_); }
    int HighestLed() const { return order::HighestBit(led_); }
    int HighestLedValue() const { return ValueOf(HighestLed()); }
    int LowestTrumpAbove(int v) const { return order::LowestBit(trump_ & AtLeast(v + 1)); }
    int LowestLedAbove(int v) const { return order::LowestBit(led_ & AtLeast(v + 1)); }

    // Outside trump, falling back to trump when every card is trump. Among equal values the
    // smaller hand index wins; without slotOf the smaller bit is the smaller index.
    int LowestSide() const
    {
        if (!slotOf_) return byValue_ != 0 ? o_.bitOfByValue[std::countr_zero(byValue_)] : LowestTrump();
        unsigned best = ~0u;
        for (int q = 1; q <= 4; ++q) {
            const int b = order::LowestBit(hand_ & ~trump_ & o_.suitBits[q]);
            if (b != order::kNoBit) best = std::min(best, unsigned(o_.valueOf[b]) << 10 | Tie(b) << 5 | unsigned(b));
        }
        return best != ~0u ? int(best & 31) : LowestTrump();
    }
    int HighestSide() const
    {
        if (!slotOf_) {
            if (byValue_ == 0) return HighestTrump();
            // The first in hand order of the highest value: its four bits' lowest.
            const int top = (31 - std::countl_zero(byValue_)) & ~3;
            return o_.bitOfByValue[std::countr_zero(byValue_ & order::Bits {0xF} << top)];
        }
        unsigned best = 0;
        bool found = false;
        for (int q = 1; q <= 4; ++q) {
            const int b = order::HighestBit(hand_ & ~trump_ & o_.suitBits[q]);
            if (b == order::kNoBit) continue;
            best = std::max(best, unsigned(o_.valueOf[b]) << 10 | (31u - Tie(b)) << 5 | unsigned(b));
            found = true;
        }
        return found ? int(best & 31) : HighestTrump();
    }

    // The hand index of a held bit.
    int IndexOf(int b) const { return slotOf_ ? (*slotOf_)[b] : order::IndexInHand(hand_, b); }

private:
    int ValueOf(int b) const { return b == order::kNoBit ? 0 : o_.valueOf[b]; }
    order::Bits AtLeast(int v) const { return o_.atLeast[std::clamp(v, 0, 9)]; }
    // What puts cards of equal value in hand order: the hand index, or the bit itself.
    unsigned Tie(int b) const { return slotOf_ ? unsigned((*slotOf_)[b]) & 7u : unsigned(b); }

    const order::TrumpOrder& o_;
    order::Bits hand_, trump_, led_;
    const std::array<Byte, 32>* slotOf_;
    order::Bits byValue_;
};

} // namespace corvane
