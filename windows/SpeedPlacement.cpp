/*
 * Supplies the speed window's control positions for each dialog design, with Aristocratic taking
 * the struct's defaults. It also turns a speed setting into the icon's frame interval.
 */
#include "SpeedPlacement.h"

#include <array>

namespace corvane::windows {

SpeedPlacement SpeedPlacementFor(DialogDesign shown)
{
    using D = DialogDesign;
    switch (shown) {
    case D::Concise:
        return SpeedPlacement {D::Concise, 310, 260, 48, 55, 70, 80, 120, 160, 205};
    case D::Ribbons:
        return SpeedPlacement {D::Ribbons, 310, 295, 90, 95, 105, 115, 155, 195, 240};
    case D::Purple:
        return SpeedPlacement {D::Purple, 310, 275, 0, 70, 85, 95, 135, 175, 220};
    case D::Aristocratic:
        break;
    }
    return SpeedPlacement {};
}

DialogPictureNames SpeedPictureNames()
{
    return {QStringLiteral("Speed"), QStringLiteral("GFormSpeed"), 300};
}

int UsableSpeed(int speed)
{
    return speed >= 1 && speed <= 6 ? speed : 4;
}

int IconIntervalMs(int speed)
{
    static constexpr std::array<int, 6> kIntervals {110, 95, 80, 65, 40, 25};
    // Speed 1 reads index 0, 110 ms; speed 6 reads index 5, 25 ms; an out-of-range 9 becomes 4 and
    // gives 65 ms.
    return kIntervals[static_cast<std::size_t>(UsableSpeed(speed) - 1)];
}

} // namespace corvane::windows
