// The time and date a history line is written, as the system shows them (UTF-8).
#pragma once

#include <ctime>
#include <string>

namespace corvane::storage {

struct HistoryStamp {
    std::string time; // "hh:nn"
    std::string date; // the short date format of the current locale
};

// The stamp of a moment in local time.
HistoryStamp StampOf(std::time_t moment);

// The short date of a moment in local time.
std::string ShortDate(std::time_t moment);

} // namespace corvane::storage
