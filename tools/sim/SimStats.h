// Counting what happened over many self-played games, and the summary printed at the end.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "engine/SelfPlay.h"

namespace corvane::sim {

struct SimStats {
    std::uint64_t games = 0;
    std::uint64_t deals = 0;
    std::uint64_t thrownIn = 0;
    std::uint64_t made = 0; // the maker took three tricks or more
    std::uint64_t euchred = 0;
    std::uint64_t marched = 0; // the maker took all five
    std::uint64_t signature = 0;

    void Count(const DealOutcome& o);
};

// Every line but the speed, which changes from run to run and is printed apart.
void PrintSummary(std::ostream& os, const SimStats& stats);

} // namespace corvane::sim
