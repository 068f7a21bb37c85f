// The tournament's service operations: the tables, the game server record, the places and the
// tournament's records. Each fills its records (which keep their placeholders on any failure).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ServiceClient.h"
#include "online/rules/TourRecords.h"

namespace corvane::online {

// This game's code in the publisher's family, also its table set.
constexpr int kTourGid = 81;

enum class PlaceChange { Clear = 0, Take = 1, Leave = 2 };

// Which list the top ten and the place lookup go by.
enum class TourOrder { Score, Rating, Games };

bool ReadTourTables(ServiceClient& client, std::array<TQelTable_3, 10>& tables);
bool ReadTourServer(ServiceClient& client, TourServer& server);
bool ReadTourPlace(ServiceClient& client, int table, int place, TQelClient& player);
// Done ("ok"), Taken ("is"), Refused or Failed. `record` is sent with the place digit after each name;
// `pw` goes with it so the service knows the nick is the caller's.
Outcome ChangeTourPlace(ServiceClient& client, int table, int place, PlaceChange change, const TQelClient& record,
                        const std::string& pw);
bool ReadTourRating(ServiceClient& client, const std::string& nick, TQelClient& player);
bool ReadTourTop(ServiceClient& client, TourOrder order, std::vector<TourTopRow>& rows);
// The place `value` holds in the list by `order`, or kNoTourPlace.
long long ReadTourPlaceOf(ServiceClient& client, TourOrder order, long long value);
constexpr long long kNoTourPlace = -1;

} // namespace corvane::online
