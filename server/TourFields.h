// What the tournament's operations share: the size of a table set, the place digits, and a player's record
// as the replies carry it (nick, score, games, rating, country, city, sex, address).
#pragma once

#include "SqlConnection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::server {

constexpr std::int64_t kTourTables = 10;
constexpr std::int64_t kTourPlaces = 3;
constexpr std::int64_t kTourGidMax = 100000;

// The columns of a player's record but the address, over "accounts a" and "tour_records r" (left-joined:
// a member who has not played yet has zeros).
constexpr std::string_view kTourPlayerColumns =
    "a.nick, COALESCE(r.score, 0), COALESCE(r.kon, 0), COALESCE(r.rating, 0), a.country2, a.city, a.sex";

// "1" to "3"; nothing for anything else.
std::optional<std::int64_t> PlaceDigit(std::string_view text);

// The eight fields from the row's columns starting at `first` (the seven player columns, then the address).
std::vector<std::string> PlayerFields(const SqlRow& row, std::size_t first);
// A place nobody holds: "X" for the texts, 0 for the numbers, as the game itself writes a freed place.
std::vector<std::string> FreePlaceFields();

// A dotted IPv4 address or an IPv6 one in hexadecimal and colons, as the game reports its own.
bool ValidAddressText(std::string_view text);

} // namespace corvane::server
