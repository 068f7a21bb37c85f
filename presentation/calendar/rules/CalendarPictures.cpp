/*
 * Names the pictures the calendar reads: the zodiac picture from a 0-based sign, the eastern
 * animal picture from a table, and the full list of names, the blank page first.
 */
#include "CalendarPictures.h"

#include "presentation/calendar/rules/HolidayTable.h"
#include "presentation/calendar/rules/TInfoX.h"

#include <algorithm>
#include <array>

namespace corvane::calendar {

namespace {

constexpr std::array<std::string_view, 12> kAnimals{"R_VOSKRIS", "R_VOSBULL", "R_VOSTIGR", "R_VOSRABB",
    "R_VOSDRAG", "R_VOSSNAK", "R_VOSHORS", "R_VOSKOZA", "R_VOSMONK", "R_VOSPETU", "R_VOSDOG0", "R_VOSPIG0"};

} // namespace

std::string ZodiacPicture(int sign)
{
    if (sign < 0 || sign > 11) return {};
    const int n = sign + 1;
    // Two digits from the 1-based number: sign 0 gives R_01 and sign 11 gives R_12.
    return std::string("R_") + char('0' + n / 10) + char('0' + n % 10);
}

std::string EasternPicture(int animal)
{
    return animal >= 0 && animal < 12 ? std::string(kAnimals[std::size_t(animal)]) : std::string{};
}

std::vector<std::string> AllCalendarPictures()
{
    std::vector<std::string> names{std::string(kBlankPage)};
    for (int i = 0; i < 12; ++i) names.push_back(ZodiacPicture(i));
    for (int i = 0; i < 12; ++i) names.push_back(EasternPicture(i));
    for (const std::string_view entry : HolidayTable()) {
        std::string name = TInfoX::Parse(entry).Res;
        // Each holiday picture is listed once, skipping names already present.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    }
    return names;
}

} // namespace corvane::calendar
