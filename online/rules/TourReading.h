// Filling the tournament records from the service's replies; a field the reply lacks keeps its
// placeholder, and a damaged reply never throws.
#pragma once

#include <string_view>
#include <vector>

#include "TourRecords.h"

namespace corvane::online {

// The ten tables: each record after a "$" closed by "*", its first field the table number and fields
// 2 to 30 the table. A table number outside 1..10 is passed over; tables the reply lacks stay free.
std::array<TQelTable_3, 10> ReadTourTables(std::string_view reply);

// One player record (a place read, the tournament rating): Nick, Score, Kon, Rating, Country, City, Sex,
// IP. False without a "$".
bool ReadTourClient(std::string_view reply, TQelClient& client);

// "Y" or "N", the address, the base port and the name with "_" shown as a space. False without a "$".
bool ReadTourServer(std::string_view reply, TourServer& server);

// Up to ten rows: the place, then a player record without its address.
std::vector<TourTopRow> ReadTourTop(std::string_view reply);

} // namespace corvane::online
