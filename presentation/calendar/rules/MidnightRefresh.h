// While the menu is shown, the calendar ticks of the first half-minute of a day build the pages again,
// so the new day's pages appear without waiting for the menu to be rebuilt.
#pragma once

#include <chrono>

namespace corvane::calendar {

inline constexpr std::chrono::seconds kRefreshWindow{30};

constexpr bool RebuildsAfterMidnight(std::chrono::seconds sinceMidnight)
{
    return sinceMidnight >= std::chrono::seconds{0} && sinceMidnight < kRefreshWindow;
}

} // namespace corvane::calendar
