// The bidding strength in whole hundredths, for all four suits at once. Every weight is a whole
// number of hundredths, and the extended-precision sum of StrengthTerms.h stays within 1e-13 of
// the exact one, so two strengths whose hundredths differ compare the same way either way. Only
// an exact tie needs the extended-precision sum to tell which way it rounded.
#pragma once

#include <cstdint>

#include "StrengthTerms.h"

namespace corvane::strength {

// Hundredths of each weight id of kWeight.
inline constexpr int kCents[] {0, 100, 95, 90, 85, 80, 75, 70, 65, 50, 30, 4, 2, 10, 100};
static_assert(sizeof kCents / sizeof kCents[0] == kWeightIds);

// The three-trump and four-trump bonus in hundredths by trump count.
inline constexpr int kBonusCents[7] {0, 0, 0, kCents[BonusThree], kCents[BonusFour], 0, 0};

// A card's hundredths under each trump index in one word: a 16-bit lane per trump index 1..4,
// the hundredths in its low 12 bits and 1 in bit 12 when the card counts as a trump. Six cards
// add up to at most 600 hundredths and 6 trumps, so the lanes never spill into each other.
inline constexpr int kLaneBits = 16;
inline constexpr unsigned kCountShift = 12;
inline constexpr auto kPackedCents = [] {
    std::array<std::uint64_t, kCardIds> t {};
    for (int id = 0; id < kCardIds; ++id)
        for (int trump = 1; trump <= 4; ++trump) {
            const std::uint32_t term = kCardTerm[trump][id];
            const bool isTrump = (term >> 16) != 0;
            const int cents = kCents[isTrump ? term & 0xFF : (term >> 8) & 0xFF];
            const std::uint64_t lane = std::uint64_t(cents) | std::uint64_t(isTrump) << kCountShift;
            t[id] |= lane << (kLaneBits * (trump - 1));
        }
    return t;
}();

// One card's part in the lane of trump index t.
struct CardCents {
    int cents = 0;
    int trumps = 0;
};
inline CardCents CentsOf(std::uint64_t packed, int t)
{
    const unsigned lane = unsigned(packed >> (kLaneBits * (t - 1))) & 0xFFFFu;
    return CardCents {int(lane & 0xFFFu), int(lane >> kCountShift)};
}

// The strengths of six cards in hundredths and their trump counts, by trump index 1..4.
struct FourCents {
    std::array<int, 5> cents {}; // index 0 unused
    std::array<int, 5> trumps {};
};

inline FourCents CentsOfHand(const std::array<Byte, 6>& ids)
{
    std::uint64_t sum = 0;
#pragma GCC unroll 6
    for (int i = 0; i < 6; ++i)
        sum += kPackedCents[ids[i]];
    FourCents four;
#pragma GCC unroll 4
    for (int t = 1; t <= 4; ++t) {
        const CardCents c = CentsOf(sum, t);
        four.trumps[t] = c.trumps;
        four.cents[t] = c.cents + kBonusCents[c.trumps];
    }
    return four;
}

// How a comparison of two strengths in hundredths comes out; Tie needs the exact sums.
enum class Cmp : Byte { Less, Tie, Greater };
inline Cmp Compare(int a, int b)
{
    return a < b ? Cmp::Less : a > b ? Cmp::Greater : Cmp::Tie;
}

inline constexpr int kBidCents = 300; // a bid needs a strength of 3.0

} // namespace corvane::strength
