// The player text of a history line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvane::storage {

// The local player's name for a game against the computer or under an account; for a LAN or tournament
// game the names of positions 3 / 2 / 1 without trailing spaces joined by "/" (a tournament's cut to 51).
std::string HistoryName(
    std::uint8_t kind, std::string_view position1, std::string_view position2, std::string_view local);

} // namespace corvane::storage
