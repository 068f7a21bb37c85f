// The command line of the simulator.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace corvane::sim {

struct SimOptions {
    std::uint64_t games = 0;
    std::uint64_t seed = 1;
    std::array<bool, 3> expert {}; // positions 1..3 the expert plays
    int samples = 0; // the expert's deals per decision; 0 for its default
};

// Reads `--games N [--seed S] [--expert P[,P...]] [--samples K]`; nothing when the arguments
// are not exactly that.
std::optional<SimOptions> ParseOptions(int argc, const char* const* argv);

inline constexpr const char* kUsage = "usage: corvane-sim --games N [--seed S] [--expert P[,P...]] [--samples K]\n"
                                      "  N: number of games to play, at least 1\n"
                                      "  S: seed of the shuffle, default 1\n"
                                      "  P: a position 1-3 the expert plays against the rule players\n"
                                      "  K: the expert's sampled deals per decision, 1-10000\n";

} // namespace corvane::sim
