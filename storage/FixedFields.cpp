/*
 * Reads and writes fixed-width fields of text lines; a position past the line's end reads as empty
 * rather than as an error, and the parsers return nullopt or false instead of throwing.
 */
#include "FixedFields.h"

#include <charconv>

namespace corvane::storage {

std::string_view Field(std::string_view line, std::size_t position, std::size_t width)
{
    // Position 0 or a position past the end gives an empty view; substr clamps the width, so
    // Field("ABCDE", 4, 5) is "DE".
    if (position == 0 || position > line.size()) return {};
    return line.substr(position - 1, width);
}

char At(std::string_view line, std::size_t position)
{
    return position >= 1 && position <= line.size() ? line[position - 1] : '\0';
}

std::string LeftAligned(std::string_view text, std::size_t width, char fill)
{
    std::string out(text.substr(0, width));
    out.resize(width, fill);
    return out;
}

std::string RightAligned(std::string_view text, std::size_t width)
{
    if (text.size() >= width) return std::string(text);
    return std::string(width - text.size(), ' ') + std::string(text);
}

std::string ZeroPadded(long long number, int digits)
{
    std::string text = std::to_string(number < 0 ? -number : number);
    if (text.size() < static_cast<std::size_t>(digits)) text.insert(0, digits - text.size(), '0');
    // The sign goes before the zeros, so ZeroPadded(-7, 3) is "-007".
    return number < 0 ? "-" + text : text;
}

std::optional<int> ParseDecimal(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::nullopt;
    text.remove_prefix(start);
    // from_chars takes "-" but not "+".
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing bytes, including trailing spaces, and values outside int fail: "12 " and
    // "99999999999" both give nullopt.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool AllDigits(std::string_view text)
{
    if (text.empty()) return false;
    for (const char ch : text)
        if (ch < '0' || ch > '9') return false;
    return true;
}

} // namespace corvane::storage
