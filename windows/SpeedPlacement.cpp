#include "SpeedPlacement.h"

#include <array>

namespace corvane::windows {

SpeedPlacement SpeedPlacementFor(int design, bool packPictureLoaded)
{
    if (design == 4 && packPictureLoaded) return SpeedPlacement {4, 310, 275, 0, 70, 85, 95, 135, 175, 220};
    switch (design) {
    case 2:
        return SpeedPlacement {2, 310, 260, 50, 55, 70, 80, 120, 160, 205};
    case 3:
        return SpeedPlacement {3, 310, 295, 90, 95, 105, 115, 155, 195, 240};
    default:
        return SpeedPlacement {};
    }
}

int UsableSpeed(int speed)
{
    return speed >= 1 && speed <= 6 ? speed : 4;
}

int IconIntervalMs(int speed)
{
    static constexpr std::array<int, 6> kIntervals {110, 95, 80, 65, 40, 25};
    return kIntervals[static_cast<std::size_t>(UsableSpeed(speed) - 1)];
}

} // namespace corvane::windows
