// The ten-character date rule that opens every entry of the holiday table, and whether it falls on a day.
#pragma once

#include "presentation/calendar/rules/Easter.h"

#include <chrono>
#include <string_view>
#include <variant>

namespace corvane::calendar {

// "DD.MM.0000" every year; "DD.MM.YYYY" every year, YYYY being the year of the event.
struct FixedDate {
    unsigned day = 0;
    unsigned month = 0;
    int eventYear = 0; // 0: no anniversary
};

// "****W.D.MM": the W-th weekday D (1 Sunday ... 7 Saturday) of month MM.
struct NthWeekday {
    unsigned nth = 0;
    std::chrono::weekday weekday;
    unsigned month = 0;
};

// "****l.D.MM": the last weekday D of month MM.
struct LastWeekday {
    std::chrono::weekday weekday;
    unsigned month = 0;
};

// "pasha.p000", "pasha.k000", "pasha.p-07", "pasha.p+40": days from that church's Easter.
struct EasterOffset {
    Church church = Church::Orthodox;
    int days = 0;
};

// A rule that could not be read; it falls on no day.
struct NoDate {};

using DateRule = std::variant<NoDate, FixedDate, NthWeekday, LastWeekday, EasterOffset>;

// Reads the first ten characters of an entry; anything malformed gives NoDate.
DateRule ParseDateRule(std::string_view text);

bool FallsOn(const DateRule& rule, std::chrono::year_month_day date);

} // namespace corvane::calendar
