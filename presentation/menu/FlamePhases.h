// Which of the six flame frames each of the six candle flames shows at a phase of the menu tick.
#pragma once

#include <array>

namespace corvane {

inline constexpr int kFlamePhases = 6;
inline constexpr int kFlames = 6; // left candelabrum's three, then the right one's

// Frames 0-5 in the order left (16, 15), (41, 1), (66, 15), right (16, 15), (41, 1), (66, 15).
std::array<int, kFlames> FlameFrames(int phase);
int NextFlamePhase(int phase);

} // namespace corvane
