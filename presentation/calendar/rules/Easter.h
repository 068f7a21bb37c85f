// The two Easter dates of a year: the Orthodox one (Julian computus) and the Catholic one (Gregorian).
#pragma once

#include <chrono>

namespace corvane::calendar {

enum class Church { Orthodox, Catholic };

// Easter Sunday of the year in the Gregorian calendar.
std::chrono::year_month_day Easter(Church church, std::chrono::year year);

} // namespace corvane::calendar
