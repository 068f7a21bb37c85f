// A deal in trick play with every hand known: what the expert's search plays out.
#pragma once

#include <array>
#include <cstdint>

#include "CardMask.h"

namespace corvane::expert {

struct PlayState {
    std::array<CardMask, 3> hands {}; // by position 1..3 at index 0..2
    std::array<std::int8_t, 3> table {kNoCardIndex, kNoCardIndex, kNoCardIndex}; // by place
    int placed = 0; // cards of the current trick on the table
    int leader = 1;
    int maker = 1;
    int makerTricks = 0;
    int trump = 1; // suit index

    constexpr bool operator==(const PlayState&) const = default;
};

// The position that plays next.
constexpr int OnTurn(const PlayState& s)
{
    return (s.leader + s.placed - 1) % 3 + 1;
}

// The cards position p may play: those of the led suit when he holds any.
inline CardMask LegalCards(const PlayState& s, int p)
{
    const CardMask hand = s.hands[p - 1];
    if (s.placed == 0) return hand;
    const TrumpTables& tt = kTrumpTables[s.trump];
    const CardMask follow = hand & tt.suitCards[tt.suitOf[s.table[0]]];
    return follow != 0 ? follow : hand;
}

// Position p plays card c; a third card closes the trick and its winner leads the next.
inline void Play(PlayState& s, int p, int c)
{
    s.hands[p - 1] &= ~Bit(c);
    s.table[s.placed] = static_cast<std::int8_t>(c);
    if (++s.placed < 3) return;
    const TrumpTables& tt = kTrumpTables[s.trump];
    const int led = tt.suitOf[s.table[0]];
    int bestPlace = 0, bestPower = -1;
    for (int k = 0; k < 3; ++k) {
        const int power = PowerOf(tt, s.trump, led, s.table[k]);
        if (power > bestPower) {
            bestPower = power;
            bestPlace = k;
        }
    }
    const int winner = (s.leader + bestPlace - 1) % 3 + 1;
    s.makerTricks += winner == s.maker;
    s.leader = winner;
    s.placed = 0;
    s.table = {kNoCardIndex, kNoCardIndex, kNoCardIndex};
}

// Tricks not yet won by anybody, the current one among them.
inline int TricksLeft(const PlayState& s)
{
    return (CountOf(s.hands[0] | s.hands[1] | s.hands[2]) + s.placed + 2) / 3;
}

} // namespace corvane::expert
