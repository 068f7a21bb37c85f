// The calendar's own word tables, one row per language in the order of the interface languages
// (0 English, 1 Russian, ... 9 Korean). Texts are UTF-8.
#pragma once

#include <string_view>

namespace corvane::calendar {

// The regions that add a word to a holiday's hint, in the order of their words.
enum class Region { Britain, Russia, Germany, France, Spain, States, Orthodox, Catholic, None };

// "ENG", "RUS", ... "KAT"; "ALL", "RU-" and anything else have no word.
Region RegionOf(std::string_view code);

// Out-of-range languages read English; out-of-range indexes give an empty text.
std::string_view MonthName(int language, unsigned month); // 1-12, as a date reads on page 1
std::string_view ZodiacName(int language, int sign); // 0 Aries ... 11 Pisces
std::string_view EasternYearName(int language, int animal); // 0 Rat ... 11 Pig
std::string_view RegionWord(int language, Region region); // empty for Region::None
std::string_view AnniversaryWord(int language); // appended directly to the number of years

} // namespace corvane::calendar
