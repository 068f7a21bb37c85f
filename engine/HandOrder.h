// The 24 cards as bits in hand order under a trump: bit b is the b-th card of the order SortHand
// gives a hand. Each suit in trump view then takes a run of bits rising in value (the left and
// right bowers last, in trump's run), and the index of a card in a sorted hand is one more than
// the count of its cards below it.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "CardCodes.h"

namespace corvane::order {

using Bits = std::uint32_t;
inline constexpr int kNoBit = 0xFF;

// A card reduced to rank class (CardCodes.h, 7 the "S" of a left bower) and suit index.
using codes::CardIdOf;
using codes::kCardIds;

// Under a trump (index 1..4) its four highest cards take the last bits.
inline constexpr int kKingBit = 20, kAceBit = 21, kLeftBit = 22, kRightBit = 23;

// What the leader asks of collected tricks: whether these trumps are gone.
enum MasterBit : Byte { RightGone = 1, LeftGone = 2, AceGone = 4 };

struct TrumpOrder {
    std::array<Byte, kCardIds> bitOfId {}; // kNoBit for what is no card of a hand
    std::array<Bits, kCardIds> maskOfId {}; // the bit as a mask, 0 for no card
    std::array<Byte, 24> suitOf {}; // suit index in trump view
    std::array<Byte, 24> valueOf {}; // value in trump view, the bowers 7 and 8
    std::array<Card, 24> viewCardOf {}; // the card in trump view, as the played list keeps it
    std::array<Bits, 5> suitBits {}; // the bits of each suit index in trump view
    std::array<Bits, 10> atLeast {}; // the bits of a value of at least v
    std::array<Byte, kCardIds> masterOfId {}; // the MasterBit of a played-list entry
    // The cards outside trump again, by value first: bit (value - 1) * 4 + the suit's place in
    // hand order. The lowest of them is the lowest side card, the first in hand order among
    // equals. byValueOf is 0 for a trump; bitOfByValue turns a bit back.
    std::array<Bits, 24> byValueOf {};
    std::array<Byte, 24> bitOfByValue {};
};

// Side suits in hand order before trump, by trump index (the hand order's passes).
inline constexpr std::array<std::array<Byte, 3>, 5> kSideOrder {{
    {0, 0, 0},
    {3, 2, 4}, // hearts: clubs, diamonds, spades
    {3, 1, 4}, // diamonds: clubs, hearts, spades
    {1, 4, 2}, // clubs: hearts, spades, diamonds
    {1, 3, 2}, // spades: hearts, clubs, diamonds
}};

inline constexpr auto kTrumpOrder = [] {
    std::array<TrumpOrder, 5> all {};
    for (int t = 0; t <= 4; ++t) {
        TrumpOrder& o = all[t];
        o.bitOfId.fill(kNoBit);
        const int partner = codes::PartnerIndex(t);
        int bit = 0;
        const auto place = [&](int rank, int suit, int viewSuit, int viewValue, Card viewCard) {
            o.bitOfId[rank * 5 + suit] = static_cast<Byte>(bit);
            o.maskOfId[rank * 5 + suit] = Bits {1} << bit;
            o.suitOf[bit] = static_cast<Byte>(viewSuit);
            o.valueOf[bit] = static_cast<Byte>(viewValue);
            o.viewCardOf[bit] = viewCard;
            o.suitBits[viewSuit] |= Bits {1} << bit;
            for (int v = 0; v <= viewValue; ++v)
                o.atLeast[v] |= Bits {1} << bit;
            ++bit;
        };
        const auto placeSide = [&](int q, int group) {
            for (int rank = 1; rank <= 6; ++rank) {
                if (t != 0 && q == partner && rank == Value::Jack) continue;
                const int byValue = (rank - 1) * 4 + group;
                o.byValueOf[bit] = Bits {1} << byValue;
                o.bitOfByValue[byValue] = static_cast<Byte>(bit);
                place(rank, q, q, rank, Card {kRankByValue[rank], kSuitByIndex[q]});
            }
        };
        if (t == 0) {
            // No trump: the four suits as printed, no bowers.
            for (int q = 1; q <= 4; ++q)
                placeSide(q, q - 1);
            continue;
        }
        for (int group = 0; group < 3; ++group)
            placeSide(kSideOrder[t][group], group);
        for (int rank = 1; rank <= 6; ++rank)
            if (rank != Value::Jack) place(rank, t, t, rank, Card {kRankByValue[rank], kSuitByIndex[t]});
        place(Value::Jack, partner, t, Value::LeftBower, Card {Rank::LeftBower, kSuitByIndex[t]});
        // A left bower written in trump view is the same card.
        o.bitOfId[codes::kLeftBowerClass * 5 + t] = static_cast<Byte>(bit - 1);
        o.maskOfId[codes::kLeftBowerClass * 5 + t] = Bits {1} << (bit - 1);
        place(Value::Jack, t, t, Value::RightBower, Card {Rank::Jack, kSuitByIndex[t]});
        o.masterOfId[Value::Jack * 5 + t] = RightGone;
        o.masterOfId[codes::kLeftBowerClass * 5 + t] = LeftGone;
        o.masterOfId[Value::Ace * 5 + t] = AceGone;
    }
    return all;
}();

inline Bits BitOf(int b)
{
    return Bits {1} << b;
}
inline int LowestBit(Bits m)
{
    return m == 0 ? kNoBit : std::countr_zero(m);
}
inline int HighestBit(Bits m)
{
    return m == 0 ? kNoBit : 31 - std::countl_zero(m);
}
// The cards of a set of 24, a byte at a time from a table: the baseline x86-64 has no
// instruction for it, and std::popcount would call a library routine.
inline constexpr auto kCountOfByte = [] {
    std::array<Byte, 256> t {};
    for (int b = 0; b < 256; ++b)
        t[b] = static_cast<Byte>((b & 1) + (b >> 1 & 1) + (b >> 2 & 1) + (b >> 3 & 1) + (b >> 4 & 1) + (b >> 5 & 1)
            + (b >> 6 & 1) + (b >> 7 & 1));
    return t;
}();
inline int CountOf(Bits m)
{
    return kCountOfByte[m & 0xFF] + kCountOfByte[m >> 8 & 0xFF] + kCountOfByte[m >> 16 & 0xFF];
}

// The index in a sorted hand of bit b.
inline int IndexInHand(Bits hand, int b)
{
    return CountOf(hand & (BitOf(b) - 1)) + 1;
}

} // namespace corvane::order
