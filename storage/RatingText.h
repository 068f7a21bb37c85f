// The two stored forms of a rating: six decimals in the player lists, two in the history and captions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane::storage {

// round(value * 1 000 000) with a comma before the last six digits, right-aligned in 10 characters.
std::string SixDecimalText(double value);

// round(value * 100) with a comma before the last two digits, right-aligned in `width` characters.
std::string TwoDecimalText(double value, std::size_t width);

// A stored rating: spaces, "-" and digits, the first other character taken as the decimal point.
std::optional<double> ParseRating(std::string_view text);

} // namespace corvane::storage
