// The command line of the simulator.
#pragma once

#include <cstdint>
#include <optional>

namespace corvane::sim {

struct SimOptions {
    std::uint64_t games = 0;
    std::uint64_t seed = 1;
};

// Reads `--games N [--seed S]`; nothing when the arguments are not exactly that.
std::optional<SimOptions> ParseOptions(int argc, const char* const* argv);

inline constexpr const char* kUsage = "usage: corvane-sim --games N [--seed S]\n"
                                      "  N: number of games to play, at least 1\n"
                                      "  S: seed of the shuffle, default 1\n";

} // namespace corvane::sim
