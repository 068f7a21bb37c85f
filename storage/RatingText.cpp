#include "RatingText.h"

#include <charconv>
#include <cmath>

#include "FixedFields.h"

namespace corvane::storage {

namespace {

// The digits of round(value * scale) with a comma before the last `decimals`, and its sign.
std::string ScaledText(double value, double scale, std::size_t decimals)
{
    // Halves go to even, as the rounding of the stored ratings always has.
    const long double scaled = std::nearbyint(static_cast<long double>(value) * scale);
    const long long n = static_cast<long long>(scaled);
    std::string digits = std::to_string(n < 0 ? -n : n);
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, 1, ',');
    return n < 0 ? "-" + digits : digits;
}

// Ratings far beyond any game's reach are held at a value whose text still has a sane length.
double Bounded(double value)
{
    constexpr double kLimit = 1e12;
    if (std::isnan(value)) return 0;
    return std::fmax(-kLimit, std::fmin(kLimit, value));
}

} // namespace

std::string SixDecimalText(double value)
{
    return RightAligned(ScaledText(Bounded(value), 1e6, 6), 10);
}

std::string TwoDecimalText(double value, std::size_t width)
{
    return RightAligned(ScaledText(Bounded(value), 100, 2), width);
}

std::optional<double> ParseRating(std::string_view text)
{
    std::string number;
    bool negative = false;
    bool inFraction = false;
    bool anyDigit = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch >= '0' && ch <= '9') {
            number += ch;
            anyDigit = true;
        } else if (!inFraction && ch == ' ') {
            continue;
        } else if (!inFraction && ch == '-') {
            negative = true;
        } else if (!inFraction) {
            number += '.';
            inFraction = true;
        } else {
            break;
        }
    }
    // Trailing spaces are harmless; anything else after the fraction is a damaged field.
    for (; i < text.size(); ++i)
        if (text[i] != ' ') return std::nullopt;
    if (!anyDigit) return std::nullopt;
    if (negative) number.insert(0, 1, '-');
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

} // namespace corvane::storage
