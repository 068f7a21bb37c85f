#include "CardPlay.h"

#include "MaskHand.h"
#include "TrickPlay.h"

namespace corvane {

namespace {

bool IsVoid(const CardChoiceView& v, int p, int suit)
{
    return (v.voids[p] >> suit & 1) != 0;
}

// A trump no card still out can beat.
bool HoldsMasterTrump(const CardChoiceView& v)
{
    constexpr int kRight = 23, kLeft = 22, kAce = 21, kKing = 20; // trump's last bits in hand order
    const auto holds = [&](int b) { return (v.hand & order::BitOf(b)) != 0; };
    if (holds(kRight)) return true;
    if (!(v.gone & order::RightGone)) return false;
    if (holds(kLeft)) return true;
    if (!(v.gone & order::LeftGone)) return false;
    if (holds(kAce)) return true;
    return (v.gone & order::AceGone) && holds(kKing);
}

int Lead(const CardChoiceView& v, const MaskHand& cards)
{
    const bool considered
        = v.p == v.maker ? !(IsVoid(v, v.N1, v.t) && IsVoid(v, v.N2, v.t)) : !IsVoid(v, v.maker, v.t);
    if (considered && v.t != 0 && HoldsMasterTrump(v)) return cards.HighestTrump();
    return cards.HighestSide();
}

int Second(const CardChoiceView& v, const MaskHand& cards)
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

int Third(const CardChoiceView& v, const MaskHand& cards)
{
    const bool holdsL = cards.HoldsLed();
    const bool holdsT = cards.HoldsTrump();
    const int lowL = holdsL ? cards.LowestLed() : order::kNoBit;
    const int lowT = holdsT ? cards.LowestTrump() : order::kNoBit;
    const int lowSide = cards.LowestSide();
    // The lowest card of the led suit that beats value `over`, or the lowest of the suit.
    const auto beatL
        = [&](int over) { return cards.HighestLedValue() > over ? cards.LowestLedAbove(over) : lowL; };
    const auto overruff
        = [&] { return cards.HighestTrumpValue() > v.val2 ? cards.LowestTrumpAbove(v.val2) : lowSide; };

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
            return firstWins && holdsT ? lowT : lowSide;
        case 2:
            return !firstWins && holdsT ? lowT : lowSide;
        default:
            return holdsT ? lowT : lowSide;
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
    if (!holdsT) return lowSide;
    switch (v.M) {
    case 1:
        return W == 1 ? lowT : lowSide;
    case 2:
        return W == 1 ? lowSide : overruff();
    default:
        return W == 1 ? lowT : overruff();
    }
}

} // namespace

int ChooseCardBit(const CardChoiceView& v)
{
    const MaskHand cards(v.hand, v.t, v.led, v.slotOf);
    int b = order::kNoBit;
    switch (v.k) {
    case 1:
        b = Lead(v, cards);
        break;
    case 2:
        b = Second(v, cards);
        break;
    default:
        b = Third(v, cards);
        break;
    }
    // The rules always find a card; never answer an empty slot.
    return b != order::kNoBit ? b : cards.LowestSide();
}

int ChooseCard(const GameRecord& rec, int p)
{
    CardChoiceView v;
    v.t = codes::SuitIndexOf(rec.trump);
    const order::TrumpOrder& o = order::kTrumpOrder[v.t];
    std::array<Byte, 32> slotOf;
    const Slots6& slots = rec.hands[p].slots;
    // Backwards, so that of two equal cards the smaller index is the one answered.
    for (int i = 6; i >= 1; --i) {
        const int id = order::CardIdOf(slots[i].card);
        v.hand |= o.maskOfId[id];
        slotOf[o.bitOfId[id] & 31] = static_cast<Byte>(i);
    }
    v.slotOf = &slotOf;
    const Slot first = codes::ViewUnderTrump(rec.table[1], rec.trump);
    const Slot second = codes::ViewUnderTrump(rec.table[2], rec.trump);
    v.p = p;
    v.led = codes::SuitIndexOf(first.card.suit);
    v.s2 = codes::SuitIndexOf(second.card.suit);
    v.val1 = first.value;
    v.val2 = second.value;
    v.k = PlaceOfPosition(rec.leader, p);
    v.maker = rec.maker;
    v.M = PlaceOfPosition(rec.leader, rec.maker);
    v.N1 = Next(p);
    v.N2 = Next(v.N1);
    for (int q = 1; q <= 3; ++q)
        for (int s = 1; s <= 4; ++s)
            v.voids[q] |= static_cast<Byte>(rec.voids[q][s] << s);
    if (v.k == 1)
        for (const Card& c : rec.played)
            v.gone |= o.masterOfId[order::CardIdOf(c)];
    const int b = ChooseCardBit(v);
    return b == order::kNoBit ? 0 : slotOf[b];
}

} // namespace corvane
