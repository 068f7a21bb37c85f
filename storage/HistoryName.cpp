/*
 * Builds the player text of a history line. Local and account games keep the local name unchanged.
 * LAN and tournament games join three trimmed names with "/".
 */
#include "HistoryName.h"

#include <algorithm>

#include "HisStr.h"

namespace corvane::storage {

namespace {

std::string_view WithoutTrailingSpaces(std::string_view name)
{
    const std::size_t end = name.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view {} : name.substr(0, end + 1);
}

} // namespace

std::string HistoryName(
    std::uint8_t kind, std::string_view position1, std::string_view position2, std::string_view local)
{
    // Any kind other than Net or Tourney, unknown values included, returns the local text with its
    // spaces kept.
    if (kind != GameKind::Net && kind != GameKind::Tourney) return std::string(local);
    // Local "Ann  ", position2 "Bob " and position1 "Cy" give "Ann/Bob/Cy".
    std::string text = std::string(WithoutTrailingSpaces(local)) + "/"
        + std::string(WithoutTrailingSpaces(position2)) + "/" + std::string(WithoutTrailingSpaces(position1));
    // Only the tournament text is cut to 51 bytes.
    if (kind == GameKind::Tourney) text.resize(std::min<std::size_t>(text.size(), 51));
    return text;
}

} // namespace corvane::storage
