/*
 * Converts a row's text cells to integers, reals or strings; a column past the row's end and a
 * NULL cell both give 0 or empty.
 */
#include "SqlConnection.h"

#include <charconv>
#include <cstdlib>

namespace corvane::server {

std::int64_t CellInt(const SqlRow& row, std::size_t column)
{
    if (column >= row.size() || !row[column]) return 0;
    const std::string& text = *row[column];
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc()) return value;
    // from_chars accepts a leading integer even when text follows it, so "2.9" gives 2. Only text
    // it cannot start on, such as "+5" or ".5", falls back to strtod and is truncated: "+5" gives
    // 5 and ".5" gives 0.
    return static_cast<std::int64_t>(std::strtod(text.c_str(), nullptr));
}

double CellReal(const SqlRow& row, std::size_t column)
{
    if (column >= row.size() || !row[column]) return 0.0;
    return std::strtod(row[column]->c_str(), nullptr);
}

std::string CellText(const SqlRow& row, std::size_t column)
{
    if (column >= row.size() || !row[column]) return {};
    return *row[column];
}

} // namespace corvane::server
