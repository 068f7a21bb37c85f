// Lookup tables over card bytes for the hot paths, so the engine's inner loops need no switches.
#pragma once

#include "Card.h"

namespace corvane::codes {

// SuitIndex of every byte.
inline constexpr auto kSuitIndexOf = [] {
    std::array<Byte, 256> t {};
    for (int b = 0; b < 256; ++b)
        t[b] = static_cast<Byte>(SuitIndex(static_cast<Byte>(b)));
    return t;
}();

// Rank classes: 1..6 the printed ranks nine to ace, 7 the left bower "S", 0 anything else.
inline constexpr int kLeftBowerClass = 7;
inline constexpr auto kRankClassOf = [] {
    std::array<Byte, 256> t {};
    for (int b = 0; b < 256; ++b)
        t[b] = b == Rank::LeftBower ? kLeftBowerClass : RankValue(static_cast<Byte>(b));
    return t;
}();
inline constexpr int kJackClass = Value::Jack;

inline int SuitIndexOf(Byte suit)
{
    return kSuitIndexOf[suit];
}
inline int RankClassOf(Byte rank)
{
    return kRankClassOf[rank];
}

// A card reduced to rank class and suit index: the index of the per-card tables of the hand order
// and of the bidding strength.
inline constexpr int kCardIds = 40;
inline int CardIdOf(Card c)
{
    return RankClassOf(c.rank) * 5 + SuitIndexOf(c.suit);
}

// The other suit index of the same colour: hearts and diamonds, clubs and spades.
constexpr int PartnerIndex(int suitIndex)
{
    return suitIndex == 0 ? 0 : ((suitIndex - 1) ^ 1) + 1;
}

// The slot of every shuffle number 1..24 (0 unused).
inline constexpr auto kSlotOfNumber = [] {
    std::array<Slot, 25> t {};
    for (int v = 1; v <= 24; ++v)
        t[v] = SlotOf(CardOfNumber(v));
    return t;
}();

// The value a jack of each suit byte takes under each trump index: 8 for the right bower, 7 for
// the left bower, 0 for a jack that stays as it is.
inline constexpr auto kJackValueUnder = [] {
    std::array<std::array<Byte, 256>, 5> t {};
    for (int trump = 1; trump <= 4; ++trump) {
        t[trump][kSuitByIndex[trump]] = Value::RightBower;
        t[trump][kSuitByIndex[PartnerIndex(trump)]] = Value::LeftBower;
    }
    return t;
}();

// TrumpViewOf by masks: only the two jacks of trump's colour change. Branches here would be
// mispredicted for every jack.
inline Slot ViewUnderTrump(Slot s, Byte trump)
{
    const unsigned jackMask = 0u - unsigned(s.card.rank == Rank::Jack);
    const unsigned jackValue = kJackValueUnder[SuitIndexOf(trump)][s.card.suit] & jackMask;
    const unsigned leftMask = 0u - unsigned(jackValue == Value::LeftBower);
    const unsigned valueMask = 0u - unsigned(jackValue != 0);
    Slot v;
    v.card.rank = static_cast<Byte>(s.card.rank ^ ((s.card.rank ^ Rank::LeftBower) & leftMask));
    v.card.suit = static_cast<Byte>(s.card.suit ^ ((s.card.suit ^ trump) & leftMask));
    v.value = static_cast<Byte>(s.value ^ ((s.value ^ jackValue) & valueMask));
    return v;
}

// IsRealCard by table.
inline bool IsRealCardCode(Card c)
{
    const int rank = RankClassOf(c.rank);
    return (rank != 0) & (rank != kLeftBowerClass) & (SuitIndexOf(c.suit) != 0);
}

} // namespace corvane::codes
