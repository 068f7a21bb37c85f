#include "FlamePhases.h"

namespace corvane {

namespace {

// Each flame runs through all six frames, out of step with its neighbours, so none flickers alike.
constexpr std::array<std::array<int, kFlames>, kFlamePhases> kTable {{
    {0, 1, 2, 2, 0, 3},
    {1, 2, 3, 1, 5, 0},
    {2, 3, 4, 0, 1, 4},
    {3, 4, 5, 5, 4, 1},
    {4, 5, 0, 4, 2, 5},
    {5, 0, 1, 3, 3, 2},
}};

} // namespace

std::array<int, kFlames> FlameFrames(int phase)
{
    const int p = ((phase % kFlamePhases) + kFlamePhases) % kFlamePhases;
    return kTable[static_cast<std::size_t>(p)];
}

int NextFlamePhase(int phase)
{
    return phase >= 0 && phase < kFlamePhases - 1 ? phase + 1 : 0;
}

} // namespace corvane
