// The computer players' choice of card over a view, inline for the inner loops that play many
// cards: ChooseCard asks it of a record, the tricks played in one go of their own bits.
#pragma once

#include "CardChoiceView.h"
#include "MaskHand.h"

namespace corvane {

namespace choice {

inline bool IsVoid(const CardChoiceView& v, int p, int suit)
{
    return (v.voids[p] >> suit & 1) != 0;
}

// A trump no card still out can beat.
inline bool HoldsMasterTrump(const CardChoiceView& v)
{
    const auto holds = [&](int b) { return (v.hand & order::BitOf(b)) != 0; };
    if (holds(order::kRightBit)) return true;
    if (!(v.gone & order::RightGone)) return false;
    if (holds(order::kLeftBit)) return true;
    if (!(v.gone & order::LeftGone)) return false;
    if (holds(order::kAceBit)) return true;
    return (v.gone & order::AceGone) && holds(order::kKingBit);
}

inline int Lead(const CardChoiceView& v, const MaskHand& cards)
{
    const bool considered
        = v.p == v.maker ? !(IsVoid(v, v.N1, v.t) && IsVoid(v, v.N2, v.t)) : !IsVoid(v, v.maker, v.t);
    if (considered && v.t != 0 && HoldsMasterTrump(v)) return cards.HighestTrump();
    return cards.HighestSide();
}

inline int Second(const CardChoiceView& v, const MaskHand& cards)
{
    if (!cards.HoldsLed()) return cards.HoldsTrump() ? cards.LowestTrump() : cards.LowestSide();
    const int high = cards.HighestLedValue();
    if (high < v.val1) return cards.LowestLed();
    switch (v.M) {
    case 1: // the maker led: beat him as cheaply as possible
        return cards.LowestLedAbove(v.val1);
    case 2: // p is the maker
        return IsVoid(v, v.N1, v.led) ? cards.LowestLedAbove(v.val1) : cards.HighestLed();
    default: // the maker plays last
        return IsVoid(v, v.N1, v.led) ? cards.LowestLed() : cards.HighestLed();
    }
}

inline int Third(const CardChoiceView& v, const MaskHand& cards)
{
    const bool holdsL = cards.HoldsLed();
    const bool holdsT = cards.HoldsTrump();
    const int lowL = holdsL ? cards.LowestLed() : order::kNoBit;
    const int lowT = holdsT ? cards.LowestTrump() : order::kNoBit;
    const auto lowSide = [&] { return cards.LowestSide(); }; // asked only where it answers
    // The lowest card of the led suit that beats value `over`, or the lowest of the suit.
    const auto beatL
        = [&](int over) { return cards.HighestLedValue() > over ? cards.LowestLedAbove(over) : lowL; };
    const auto overruff
        = [&] { return cards.HighestTrumpValue() > v.val2 ? cards.LowestTrumpAbove(v.val2) : lowSide(); };

    if (v.s2 == v.led) {
        const bool firstWins = v.val1 > v.val2;
        if (holdsL) {
            switch (v.M) {
            case 1:
                return firstWins ? beatL(v.val1) : lowL;
            case 2:
                return firstWins ? lowL : beatL(v.val2);
            default:
                return beatL(firstWins ? v.val1 : v.val2);
            }
        }
        switch (v.M) {
        case 1:
            return firstWins && holdsT ? lowT : lowSide();
        case 2:
            return !firstWins && holdsT ? lowT : lowSide();
        default:
            return holdsT ? lowT : lowSide();
        }
    }

    const int W = v.s2 == v.t ? 2 : 1;
    if (holdsL) {
        switch (v.M) {
        case 2:
            return lowL;
        default:
            return W == 1 ? beatL(v.val1) : lowL;
        }
    }
    if (!holdsT) return lowSide();
    switch (v.M) {
    case 1:
        return W == 1 ? lowT : lowSide();
    case 2:
        return W == 1 ? lowSide() : overruff();
    default:
        return W == 1 ? lowT : overruff();
    }
}

} // namespace choice

// The bit of the card to play; order::kNoBit when the hand is empty.
inline int ChooseCardBit(const CardChoiceView& v)
{
    const MaskHand cards(v.hand, v.t, v.led, v.slotOf, v.sideByValue);
    int b = order::kNoBit;
    switch (v.k) {
    case 1:
        b = choice::Lead(v, cards);
        break;
    case 2:
        b = choice::Second(v, cards);
        break;
    default:
        b = choice::Third(v, cards);
        break;
    }
    // The rules always find a card; never answer an empty slot.
    return b != order::kNoBit ? b : cards.LowestSide();
}

} // namespace corvane
