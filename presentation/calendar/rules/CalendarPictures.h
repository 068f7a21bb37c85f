// The names of the pictures in the calendar pack and where they stand on a page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane::calendar {

inline constexpr std::string_view kBlankPage = "R_BASE";
inline constexpr int kPageWidth = 60;
inline constexpr int kPageHeight = 100;
// The zodiac sign's corner on page 1; the eastern year's and a holiday's on the other pages.
inline constexpr int kSignX = 17, kSignY = 65;
inline constexpr int kPictureX = 3, kPictureY = 27;

std::string ZodiacPicture(int sign); // "R_01" ... "R_12"
std::string EasternPicture(int animal); // "R_VOSKRIS" ... "R_VOSPIG0"

// Every picture the pages can ask for, each once: the blank page, the signs, the animals and the
// pictures the holiday table names.
std::vector<std::string> AllCalendarPictures();

} // namespace corvane::calendar
