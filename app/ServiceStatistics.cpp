/*
 * Adapts the service's statistics reads to the menu's statistics source. Each method makes one
 * call through the shared client and returns no value when that read fails or the service answers
 * with its no-value mark.
 */
#include "ServiceStatistics.h"

#include "online/ServiceOperations.h"

namespace corvane {

namespace {

std::optional<std::int64_t> Value(long long value)
{
    // online::kNoValue is how the service marks a missing number, so it becomes no value rather
    // than a count.
    if (value == online::kNoValue) return std::nullopt;
    return value;
}

} // namespace

std::optional<std::array<std::int64_t, 12>> ServiceStatistics::StatX(int game)
{
    online::TQelStat stat;
    if (!online::ReadStatistics(client_, game, stat)) return std::nullopt;
    std::array<std::int64_t, 12> x {};
    // Copies the first twelve entries of the service record into the fixed array.
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = stat.StatX[i];
    return x;
}

std::optional<std::vector<WorldTopTenRow>> ServiceStatistics::TopTen(int table)
{
    std::vector<online::TQelRecord> read;
    if (!online::ReadWorldTop(client_, table, read)) return std::nullopt;
    std::vector<WorldTopTenRow> rows;
    for (const online::TQelRecord& r : read) rows.push_back({r.Nick, r.Country, r.Score});
    // An empty table answers one row with the nick "#".
    if (rows.empty()) rows.push_back({"#", "#", 0});
    return rows;
}

std::optional<std::int64_t> ServiceStatistics::Points(const std::string& nick)
{
    return Value(online::ReadPoints(client_, nick));
}

std::optional<std::int64_t> ServiceStatistics::Counter()
{
    return Value(online::ReadCounter(client_));
}

} // namespace corvane
