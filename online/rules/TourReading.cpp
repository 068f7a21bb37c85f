/*
 * Fills the tournament records from "*"-closed records that ReplyReading splits. TakeClient reads
 * the same eight player fields wherever they start, so the table, single-player and top-ten
 * readers share one layout. TakeWhole turns numeric fields, a fraction allowed, into ints.
 */
#include "TourReading.h"

#include <algorithm>

#include "FieldTake.h"

namespace corvane::online {

namespace {

void TakeWhole(const std::vector<std::string>& fields, std::size_t index, int& field)
{
    // The service may write a rating with a fraction; the record keeps whole points.
    if (const auto text = FieldAt(fields, index))
        field = static_cast<int>(std::clamp(ReadReal(*text), -2e9, 2e9));
}

// The eight player fields starting at `first`.
void TakeClient(const std::vector<std::string>& fields, std::size_t first, TQelClient& c)
{
    TakeField(fields, first, c.Nick);
    TakeWhole(fields, first + 1, c.Score);
    TakeWhole(fields, first + 2, c.Kon);
    TakeWhole(fields, first + 3, c.Rating);
    TakeField(fields, first + 4, c.Country);
    TakeField(fields, first + 5, c.City);
    TakeField(fields, first + 6, c.Sex);
    TakeField(fields, first + 7, c.IP);
}

} // namespace

std::array<TQelTable_3, 10> ReadTourTables(std::string_view reply)
{
    // Every table starts as the default record, whose places hold the free-place nick "X".
    std::array<TQelTable_3, 10> tables {};
    for (const auto& fields : ReadRecords(reply, '*')) {
        const auto number = FieldAt(fields, 1);
        const int t = number ? ReadInt(*number) : 0;
        // A missing or out-of-range number skips the record; a later record with the same number
        // replaces the earlier table.
        if (t < 1 || t > 10) continue;
        // A fresh table per record, so fields this record lacks show placeholders rather than
        // another table's values.
        TQelTable_3 table;
        TakeField(fields, 2, table.server.IP);
        TakeWhole(fields, 3, table.server.Port);
        TakeWhole(fields, 4, table.server.Free);
        TakeWhole(fields, 5, table.server.R1);
        TakeField(fields, 6, table.server.R2);
        // Places start at fields 7, 15 and 23, eight fields each, ending at field 30.
        for (std::size_t p = 0; p < 3; ++p) TakeClient(fields, 7 + 8 * p, table.places[p]);
        tables[static_cast<std::size_t>(t - 1)] = table;
    }
    return tables;
}

bool ReadTourClient(std::string_view reply, TQelClient& client)
{
    if (reply.find('$') == std::string_view::npos) return false;
    TakeClient(ReadRecord(reply, '*'), 1, client);
    return true;
}

bool ReadTourServer(std::string_view reply, TourServer& server)
{
    if (reply.find('$') == std::string_view::npos) return false;
    const std::vector<std::string> fields = ReadRecord(reply, '*');
    // Starts as "N", so the server counts as on only when the field reads exactly "Y".
    std::string state = "N";
    TakeField(fields, 1, state);
    server.on = state == "Y";
    TakeField(fields, 2, server.address);
    TakeWhole(fields, 3, server.basePort);
    TakeField(fields, 4, server.name);
    std::replace(server.name.begin(), server.name.end(), '_', ' ');
    return true;
}

std::vector<TourTopRow> ReadTourTop(std::string_view reply)
{
    std::vector<TourTopRow> rows;
    for (const auto& fields : ReadRecords(reply, '*')) {
        TourTopRow row;
        TakeWhole(fields, 1, row.place);
        TakeClient(fields, 2, row.player);
        // The top ten carries no address, so the IP is reset to the placeholder whatever the
        // record held.
        row.player.IP = "0.0.0.0";
        rows.push_back(row);
    }
    return rows;
}

} // namespace corvane::online
