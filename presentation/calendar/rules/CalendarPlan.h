// What the calendar pages of a day show: the date page, then the eastern year and the day's holidays,
// each with its picture and its hint in the chosen language.
#pragma once

#include "presentation/calendar/rules/TInfoX.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::calendar {

// Page 1, the date, and page 2, the eastern year, come before the holidays; eight pages at most.
inline constexpr int kMaxPages = 8;
inline constexpr int kMaxHolidays = kMaxPages - 2;

struct DatePage {
    unsigned day = 1;
    std::string month; // the month's name in the language
    bool sunday = false; // drawn in red
    std::string zodiacPicture;
    std::string hint; // the sign's name
};

struct PicturePage {
    std::string picture;
    std::string hint;
};

struct CalendarPlan {
    DatePage date; // page 1
    std::vector<PicturePage> pictures; // pages 2 ... n: the eastern year, then the holidays

    int PageCount() const { return 1 + int(pictures.size()); }
};

// The holidays of the day in table order, at most kMaxHolidays.
std::vector<TInfoX> HolidaysOn(std::chrono::year_month_day day);

// The holiday's text in the language with the years since the event and the region's word in brackets.
std::string HolidayHint(const TInfoX& holiday, int language, std::chrono::year year);

CalendarPlan PlanCalendar(std::chrono::year_month_day day, int language);

} // namespace corvane::calendar
