// Whole deals with computer players in all three seats, through the same rules steps as a game.
#pragma once

#include <cstdint>

#include "Effects.h"
#include "Random.h"
#include "Table.h"

namespace corvane {

// A running FNV-1a hash over every decision taken, so that any change of play shows.
class DecisionHash {
public:
    void Add(int kind, int value)
    {
        Mix(static_cast<std::uint8_t>(kind));
        Mix(static_cast<std::uint8_t>(value));
    }
    std::uint64_t Value() const { return h_; }

private:
    void Mix(std::uint8_t byte)
    {
        h_ ^= byte;
        h_ *= 0x100000001B3ull;
    }
    std::uint64_t h_ = 0xCBF29CE484222325ull;
};

struct DealOutcome {
    int maker = 0; // 0 when the deal was thrown in
    int makerTricks = 0;
    bool gameOver = false;
};

// Deals and plays the deal to state 30, or through the sum-up at 31.
// Position 3 decides by the same rules as 1 and 2.
DealOutcome PlayDealSelf(Table& t, Effects& out, Rng& rng, DealKind kind, DecisionHash* hash = nullptr);

} // namespace corvane
