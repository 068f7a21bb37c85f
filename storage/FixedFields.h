// Fixed-width, position-addressed fields of one-byte text lines (positions count from 1).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane::storage {

// The `width` bytes from 1-based `position`, or fewer where the line ends.
std::string_view Field(std::string_view line, std::size_t position, std::size_t width);

// The byte at 1-based `position`, or 0 beyond the end of the line.
char At(std::string_view line, std::size_t position);

// `text` cut to `width` bytes and padded on the right with `fill`.
std::string LeftAligned(std::string_view text, std::size_t width, char fill = ' ');

// `text` padded on the left with spaces up to `width`; a longer text stays whole.
std::string RightAligned(std::string_view text, std::size_t width);

// `number` in decimal with leading zeros to `digits`.
std::string ZeroPadded(long long number, int digits);

// A whole decimal number: leading spaces, an optional sign, digits and nothing after them.
std::optional<int> ParseDecimal(std::string_view text);

// True when `text` is one or more digits and nothing else.
bool AllDigits(std::string_view text);

} // namespace corvane::storage
