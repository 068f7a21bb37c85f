/*
 * Helpers shared by the tournament operations: parsing a place digit, taking a player's eight
 * reply fields from a row, giving the fields of a free place, and checking address text.
 */
#include "TourFields.h"

#include <cctype>

namespace corvane::server {

std::optional<std::int64_t> PlaceDigit(std::string_view text)
{
    // Accepts exactly one character from '1' to '0' + kTourPlaces. With three places, "2" gives 2,
    // while "0", "4" and "12" give nothing.
    if (text.size() != 1 || text[0] < '1' || text[0] > '0' + kTourPlaces) return std::nullopt;
    return text[0] - '0';
}

std::vector<std::string> PlayerFields(const SqlRow& row, std::size_t first)
{
    std::vector<std::string> fields;
    // Missing or NULL columns come out as empty strings.
    for (std::size_t c = first; c < first + 8; ++c) fields.push_back(CellText(row, c));
    return fields;
}

std::vector<std::string> FreePlaceFields()
{
    return {"X", "0", "0", "0", "X", "X", "X", "X"};
}

bool ValidAddressText(std::string_view text)
{
    if (text.size() < 2 || text.size() > 45) return false;
    for (const char ch : text)
        if (!std::isxdigit(static_cast<unsigned char>(ch)) && ch != '.' && ch != ':') return false;
    return true;
}

} // namespace corvane::server
