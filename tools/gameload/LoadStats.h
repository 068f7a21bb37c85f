// What the load program counts: games, relayed frames, their relay latencies and frames never delivered.
#pragma once

#include <cstdint>
#include <vector>

namespace corvane::gameload {

struct LoadStats {
    std::uint64_t games = 0; // played to the end
    std::uint64_t brokenGames = 0; // ended by an abort, a time-out or a refusal
    std::uint64_t frames = 0; // decisions delivered to a seat
    std::uint64_t lostFrames = 0; // decisions one of the two others never got
    std::uint64_t unreadable = 0; // pieces a seat's reader dropped
    std::vector<float> latencyMs; // per delivery: from the sender's write to the receiver's read

    // The q-th quantile (0..1) of the latencies; 0 without any.
    double Quantile(double q);
};

} // namespace corvane::gameload
