// The bidding strength as a fixed row of terms: the same extended-precision additions as the
// weighted count, in the same order, without a branch per card, so that several strengths can be
// summed side by side.
#pragma once

#include <cstdint>

#include "CardCodes.h"
#include "Extended.h"
#include "GameRecord.h"

namespace corvane::strength {

// Weight ids; kWeight holds each constant at extended precision.
enum WeightId : Byte {
    Zero,
    TrumpRight,
    TrumpLeft,
    TrumpAce,
    TrumpKing,
    TrumpQueen,
    TrumpTen,
    TrumpNine,
    SideAce,
    SideKing,
    SideQueen,
    SideJack,
    SideTen,
    BonusThree,
    BonusFour,
};
inline constexpr long double kWeight[] {
    0.0L, 1.0L, 0.95L, 0.9L, 0.85L, 0.8L, 0.75L, 0.7L, 0.65L, 0.5L, 0.3L, 0.04L, 0.02L, 0.1L, 1.0L};

// A card reduced to what the strength looks at: rank class (CardCodes.h) and suit index.
using codes::CardIdOf;
using codes::kCardIds;

// What a card adds for trump index 1..4: its trump weight id, its side weight id (one of them is
// Zero), and 1 in the third byte when it counts as a card of trump. The jack of the partner
// suit is the left bower; no suit adds nothing.
inline constexpr auto kCardTerm = [] {
    constexpr Byte trumpByClass[8] {
        Zero, TrumpNine, TrumpTen, TrumpRight, TrumpQueen, TrumpKing, TrumpAce, TrumpLeft};
    constexpr Byte sideByClass[8] {Zero, Zero, SideTen, SideJack, SideQueen, SideKing, SideAce, Zero};
    std::array<std::array<std::uint32_t, kCardIds>, 5> t {};
    for (int trump = 1; trump <= 4; ++trump)
        for (int c = 0; c < 8; ++c)
            for (int q = 1; q <= 4; ++q) {
                std::uint32_t& term = t[trump][c * 5 + q];
                if (c == codes::kJackClass && q == codes::PartnerIndex(trump))
                    term = TrumpLeft | 1u << 16;
                else if (q == trump)
                    term = trumpByClass[c] | 1u << 16;
                else
                    term = std::uint32_t {sideByClass[c]} << 8;
            }
    return t;
}();

// Weight ids in the order they are added: the trump cards' weights in slot order, the length
// bonus, the side cards' weights in slot order. A slot without a card takes a place among the
// side cards with weight Zero; adding a zero leaves a double as it is, so the row sums exactly
// as the weighted count does.
inline constexpr int kRowLength = 7;
using Row = std::array<Byte, 8>;

struct RowAndCount {
    Row row {};
    int trumps = 0; // cards of trump, the left bower among them
    std::array<Byte, 6> places {}; // where each slot's weight stands in the row
};

// 1 when card id counts as a card of trump index t.
inline int TrumpsIn(int id, int t)
{
    return static_cast<int>(kCardTerm[t][id] >> 16);
}

inline constexpr Byte kBonusByCount[7] {Zero, Zero, Zero, BonusThree, BonusFour, Zero, Zero};

// The row of six cards, given by card id, for trump index t.
inline RowAndCount RowOf(const std::array<Byte, 6>& ids, int t)
{
    RowAndCount r;
    std::array<std::uint32_t, 6> terms;
    // Loops over slots and rows are unrolled at any optimisation level, as -O2 leaves them rolled.
#pragma GCC unroll 6
    for (int i = 0; i < 6; ++i) {
        terms[i] = kCardTerm[t][ids[i]];
        r.trumps += static_cast<int>(terms[i] >> 16);
    }
    int nextTrump = 0, nextSide = r.trumps + 1;
#pragma GCC unroll 6
    for (int i = 0; i < 6; ++i) {
        const int isTrump = static_cast<int>(terms[i] >> 16);
        const int place = isTrump ? nextTrump : nextSide;
        r.places[i] = static_cast<Byte>(place);
        r.row[place] = static_cast<Byte>(terms[i] >> (isTrump ? 0 : 8));
        nextTrump += isTrump;
        nextSide += 1 - isTrump;
    }
    r.row[r.trumps] = kBonusByCount[r.trumps];
    return r;
}

inline std::array<Byte, 6> CardIdsOf(const Slots6& slots)
{
    std::array<Byte, 6> ids;
#pragma GCC unroll 6
    for (int i = 0; i < 6; ++i)
        ids[i] = static_cast<Byte>(CardIdOf(slots.items[i].card));
    return ids;
}

inline constexpr int kWeightIds = sizeof kWeight / sizeof kWeight[0];

using FirstTwoTable = std::array<std::array<double, kWeightIds>, kWeightIds>;

// The first two steps of every row from 0.0, taken ahead by the same extended-precision
// additions: a row's sum then waits for five roundings instead of seven. Made on first use, so
// that it is ready even for callers that run before main.
inline const FirstTwoTable& FirstTwo()
{
    static const FirstTwoTable table = [] {
        FirstTwoTable t;
        for (int a = 0; a < kWeightIds; ++a)
            for (int b = 0; b < kWeightIds; ++b)
                t[a][b] = AddExtended(AddExtended(0.0, kWeight[a]), kWeight[b]);
        return t;
    }();
    return table;
}

// Sums K rows side by side, each from 0.0, one extended-precision step at a time.
template <std::size_t K> inline std::array<double, K> SumRows(const std::array<Row, K>& rows)
{
    const FirstTwoTable& firstTwo = FirstTwo();
    std::array<double, K> sums;
#pragma GCC unroll 6
    for (std::size_t r = 0; r < K; ++r)
        sums[r] = firstTwo[rows[r][0]][rows[r][1]];
    // A hand of five has its empty sixth slot last: the last step adds nothing to any row.
    bool lastAddsNothing = true;
#pragma GCC unroll 6
    for (std::size_t r = 0; r < K; ++r)
        lastAddsNothing &= rows[r][kRowLength - 1] == Zero;
    const int length = lastAddsNothing ? kRowLength - 1 : kRowLength;
    for (int k = 2; k < length; ++k) {
#pragma GCC unroll 6
        for (std::size_t r = 0; r < K; ++r)
            sums[r] = AddExtended(sums[r], kWeight[rows[r][k]]);
    }
    return sums;
}

} // namespace corvane::strength
