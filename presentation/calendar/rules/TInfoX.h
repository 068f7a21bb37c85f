// One holiday of the day, read from its entry of the holiday table.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace corvane::calendar {

struct TInfoX {
    std::string Year; // the event's year, "0000" for none
    std::string Who; // the region code
    std::string Res; // the picture's name in the calendar pack
    std::array<std::string, 10> Str; // indexed by interface language: 0 English, 1 Russian, ...

    // Cuts the entry at its fixed positions and its "#"s; a short or damaged entry leaves fields empty.
    // A rule entry (not a fixed date) has no event year.
    static TInfoX Parse(std::string_view entry);
};

} // namespace corvane::calendar
