/*
 * Takes the seat's place at the tournament service and reads back the nicks at its table. Take
 * must run first, since it stores the table number that Names looks up, and Names gives nullopt
 * while that number is below 1. Both calls go through one service client built on the service's
 * base address.
 */
#include "TourPlace.h"

#include "online/TourOperations.h"
#include "storage/Cp1251.h"

namespace corvane::seat {

TourPlace::TourPlace(const SeatOptions& options)
    : options_(options)
    , client_(online::ServiceAddresses::Under(options.service))
{
}

std::string TourPlace::Take()
{
    online::TourServer server;
    if (!online::ReadTourServer(client_, server)) return "the tournament service does not answer";
    // Tables are counted from the server's base port: with base 5000, port 5003 is table 4. Only
    // tables 1 to 10 are accepted.
    table_ = options_.port - server.basePort + 1;
    if (!server.on || server.basePort == 0 || table_ < 1 || table_ > 10)
        return "port " + std::to_string(options_.port) + " is no table of the tournament's server";
    online::TQelClient record;
    record.Nick = options_.name;
    const online::Outcome taken =
        online::ChangeTourPlace(client_, table_, options_.seat, online::PlaceChange::Take, record, options_.pw);
    if (taken == online::Outcome::Done) return {};
    return taken == online::Outcome::Taken ? "the place is taken" : "the service refused the place";
}

std::optional<lan::SeatNames> TourPlace::Names()
{
    std::array<online::TQelTable_3, 10> tables;
    if (table_ < 1 || !online::ReadTourTables(client_, tables)) return std::nullopt;
    lan::SeatNames names; // code page 1251, as the table's names are
    // Each of the three places' nicks is turned from UTF-8 into code page 1251.
    for (std::size_t p = 0; p < 3; ++p) names[p] = storage::Cp1251FromUtf8(tables[static_cast<std::size_t>(table_ - 1)].places[p].Nick);
    return names;
}

} // namespace corvane::seat
