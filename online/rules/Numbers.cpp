/*
 * Converts service text fields to numbers, and reals back into text. Both readers return 0 for
 * anything they cannot read fully, so a record keeps its placeholder meaning. RealText writes
 * plain fixed notation.
 */
#include "Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace corvane::online {

int ReadInt(std::string_view text)
{
    int value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // A leading '+' is skipped because from_chars does not accept it. So "+12" reads as 12, while
    // "12x" and "" read as 0.
    if (begin != end && *begin == '+') ++begin;
    const auto [ptr, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || ptr != end) return 0;
    return value;
}

double ReadReal(std::string_view text)
{
    std::string kept;
    bool pointTaken = false;
    for (const char ch : text) {
        if (ch == ' ') continue; // kept by the rule, and meaningless to the number
        if (ch == '-' || (ch >= '0' && ch <= '9')) {
            kept += ch;
        } else if (!pointTaken) {
            kept += '.';
            pointTaken = true;
        }
    }
    double value = 0;
    const auto [ptr, error] = std::from_chars(kept.data(), kept.data() + kept.size(), value);
    if (error != std::errc() || ptr != kept.data() + kept.size() || !std::isfinite(value)) return 0;
    return value;
}

std::string RealText(double value)
{
    // NaN, infinities and tiny magnitudes all go out as "0". The 400-byte buffer has room for the
    // fixed-notation form of the largest double, which runs to more than 300 digits.
    if (!std::isfinite(value) || std::fabs(value) < 0.00001) return "0";
    char buffer[400];
    const auto [ptr, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc()) return "0";
    return std::string(buffer, ptr);
}

} // namespace corvane::online
