/*
 * Formats a moment in local time for history lines: "%H:%M" and the locale's short date through
 * strftime.
 */
#include "HistoryStamp.h"

namespace corvane::storage {

namespace {

std::string Formatted(std::time_t moment, const char* format)
{
    std::tm local {};
    // A failed conversion gives an empty string, and so does a strftime result too long for 64
    // bytes.
    if (!localtime_r(&moment, &local)) return "";
    char text[64];
    const std::size_t n = std::strftime(text, sizeof text, format, &local);
    return std::string(text, n);
}

} // namespace

HistoryStamp StampOf(std::time_t moment)
{
    return {Formatted(moment, "%H:%M"), ShortDate(moment)};
}

std::string ShortDate(std::time_t moment)
{
    return Formatted(moment, "%x");
}

} // namespace corvane::storage
