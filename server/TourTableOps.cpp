/*
 * Serves the tournament's tables: kTourTables tables per game id, each with kTourPlaces places,
 * stored in tour_places as one row per taken place. The reads lay those rows over all-free tables
 * and add the game server's address and a port per table from tour_servers. SetTourServerState
 * lets a game server with its key update its own row. TakeOrFreePlace authenticates the player,
 * then frees, moves to or takes a place inside one write transaction. Freeing a place also frees
 * the places after it on the same table.
 */
#include "TourTableOps.h"

#include "AccountAuth.h"
#include "FieldRules.h"
#include "ReplyText.h"
#include "ServerKey.h"
#include "TourFields.h"
#include "Transaction.h"

#include <array>

namespace corvane::server {

namespace {

// The values of the "can" field. Clear and Leave are handled alike: both free the place.
enum class PlaceChange { Clear = 0, Take = 1, Leave = 2 };

// The players at places, with their records: the player columns and the address follow.
const std::string kPlacesFrom = std::string(kTourPlayerColumns) +
                                ", p.ip FROM tour_places p JOIN accounts a ON a.nick_key = p.nick_key "
                                "LEFT JOIN tour_records r ON r.nick_key = p.nick_key ";

// These defaults are what ServerOf returns for a game with no server row.
struct GameServer {
    std::string state = "N";
    std::string address = "0.0.0.0";
    std::int64_t basePort = 0;
    std::string name = "#";
};

GameServer ServerOf(SqlConnection& db, std::int64_t gid)
{
    const SqlRows rows = db.Run("SELECT state, address, base_port, name FROM tour_servers WHERE gid = ?", {gid});
    if (rows.empty()) return {};
    return {CellText(rows.front(), 0), CellText(rows.front(), 1), CellInt(rows.front(), 2), CellText(rows.front(), 3)};
}

std::optional<std::int64_t> GidOf(const FormBody& form)
{
    // Game ids range from 0 to kTourGidMax.
    return ParseInteger(form.GetOr("gid", ""), 0, kTourGidMax);
}

std::optional<std::int64_t> TableOf(const FormBody& form)
{
    // Tables are numbered 1 to kTourTables.
    return ParseInteger(form.GetOr("num", ""), 1, kTourTables);
}

ServiceReply Word(std::string_view word)
{
    return {std::string(word) + "\n", {}};
}

// Place operations refuse with NoWordReply rather than a Refusal code.
ServiceReply PlaceRefused()
{
    return {NoWordReply(), {}};
}

// Frees place `place` of the table and the places after it, when `nickKey` holds it; a free place is freed
// already. Returns false when another player holds it.
bool FreeFrom(SqlConnection& db, std::int64_t gid, std::int64_t table, std::int64_t place, const std::string& nickKey)
{
    const SqlRows holder =
        db.Run("SELECT nick_key FROM tour_places WHERE gid = ? AND num = ? AND place = ?", {gid, table, place});
    // A place nobody holds counts as freed, and nothing is deleted.
    if (holder.empty()) return true;
    if (CellText(holder.front(), 0) != nickKey) return false;
    // Deletes the place and every higher one on the table: freeing place 1 of table 4 empties
    // places 1, 2 and 3.
    db.Run("DELETE FROM tour_places WHERE gid = ? AND num = ? AND place >= ?", {gid, table, place});
    return true;
}

} // namespace

ServiceReply ReadTourTables(OpContext& context)
{
    const FormBody& form = context.request.form;
    const auto gid = GidOf(form);
    // The "readtable310" field must parse within range, but its value is not used afterwards.
    if (!gid || !ParseInteger(form.GetOr("readtable310", ""), 0, kTourGidMax)) return Refused(Refusal::BadField);
    const GameServer server = ServerOf(context.db, *gid);
    const SqlRows rows = context.db.Run(
        "SELECT p.num, p.place, " + kPlacesFrom + "WHERE p.gid = ?",
        {*gid});
    // places[table - 1][place - 1] holds the eight fields of one place; every place starts out
    // free.
    std::array<std::array<std::vector<std::string>, kTourPlaces>, kTourTables> places;
    for (auto& table : places) table.fill(FreePlaceFields());
    // Columns 0 and 1 are the table and place numbers, and the player's fields start at column 2.
    for (const SqlRow& row : rows)
        places[static_cast<std::size_t>(CellInt(row, 0) - 1)][static_cast<std::size_t>(CellInt(row, 1) - 1)] =
            PlayerFields(row, 2);

    std::string body;
    for (std::int64_t table = 1; table <= kTourTables; ++table) {
        const auto& seats = places[static_cast<std::size_t>(table - 1)];
        std::int64_t free = 0;
        // A place counts as free only when its fields exactly equal the free-place pattern.
        for (const auto& seat : seats) free += seat == FreePlaceFields() ? 1 : 0;
        // Table t gets basePort + t - 1: with a base of 7000, table 1 gets 7000 and table 10 gets
        // 7009. A base of 0 gives 0 for every table.
        std::vector<std::string> fields{std::to_string(table), server.address,
                                        std::to_string(server.basePort == 0 ? 0 : server.basePort + table - 1),
                                        std::to_string(free), "0", "#"};
        // Each table's record is six table fields followed by 3 × 8 place fields, 30 fields in
        // all.
        for (const auto& seat : seats) fields.insert(fields.end(), seat.begin(), seat.end());
        body += RecordReply(fields, '*');
    }
    return {body + "\n", {}};
}

ServiceReply ReadTourServer(OpContext& context)
{
    const auto gid = GidOf(context.request.form);
    if (!gid) return Refused(Refusal::BadField);
    const GameServer server = ServerOf(context.db, *gid);
    // An unknown game still answers, with the default fields.
    return {RecordReply({server.state, server.address, std::to_string(server.basePort), server.name}, '*') + "\n", {}};
}

ServiceReply SetTourServerState(OpContext& context)
{
    const FormBody& form = context.request.form;
    const auto gid = GidOf(form);
    const std::string state = form.GetOr("serverstate", "");
    const std::string address = form.GetOr("address", "");
    // The highest base port is 65535 - 9 = 65526, so the last table's port, base + 9, still fits.
    const auto basePort = ParseInteger(form.GetOr("port", ""), 1, 65535 - (kTourTables - 1));
    if (!gid || (state != "Y" && state != "N") || !ValidAddressText(address) || !basePort)
        return Refused(Refusal::BadField);
    const SqlRows rows = context.db.Run("SELECT key_hash FROM tour_servers WHERE gid = ?", {*gid});
    // Only the game server the operator set, with its own key; a game without one has no server to be.
    if (rows.empty() || !ServerKeyMatches(CellText(rows.front(), 0), form.GetOr("key", ""))) return PlaceRefused();
    context.db.Run("UPDATE tour_servers SET state = ?, address = ?, base_port = ? WHERE gid = ?",
                   {state, address, *basePort, *gid});
    return Word("ok");
}

ServiceReply ReadTourClient(OpContext& context)
{
    const FormBody& form = context.request.form;
    const auto gid = GidOf(form);
    const auto table = TableOf(form);
    // The place digit comes from the suffix of the "readclient" field.
    const auto place = PlaceDigit(form.SuffixAfter("readclient").value_or(""));
    if (!gid || !table || !place) return Refused(Refusal::BadField);
    const SqlRows rows = context.db.Run(
        "SELECT " + kPlacesFrom + "WHERE p.gid = ? AND p.num = ? AND p.place = ?",
        {*gid, *table, *place});
    return {RecordReply(rows.empty() ? FreePlaceFields() : PlayerFields(rows.front(), 0), '*') + "\n", {}};
}

ServiceReply TakeOrFreePlace(OpContext& context)
{
    const FormBody& form = context.request.form;
    const auto gid = GidOf(form);
    const auto table = TableOf(form);
    const std::string digit = form.SuffixAfter("client3on").value_or("");
    const auto place = PlaceDigit(digit);
    const auto change = ParseInteger(form.GetOr("can", ""), 0, 2);
    // The nick and address fields carry the same digit as the place: digit "2" reads "nick2" and
    // "ip2".
    const std::string nick = form.GetOr("nick" + digit, "");
    if (!gid || !table || !place || !change || !ValidNick(nick)) return PlaceRefused();
    const std::string key = NickKey(nick);
    // The player is checked before the transaction starts, so a refused request never takes the
    // writers' turn.
    if (!context.auth.Allowed(context.db, key, form.Get("pw"), context.request.session, context.request.now))
        return PlaceRefused();

    // Everything below runs in one write transaction, so no other writer changes the places
    // between the check and the change.
    Transaction transaction(context.db, Isolation::Write);
    if (static_cast<PlaceChange>(*change) != PlaceChange::Take) {
        // Refused when another player holds the place.
        if (!FreeFrom(context.db, *gid, *table, *place, key)) return PlaceRefused();
        transaction.Commit();
        return Word("ok");
    }
    // The address the game reports for itself, or else the one the request came from.
    std::string ip = form.GetOr("ip" + digit, "");
    if (!ValidAddressText(ip)) ip = context.request.address;
    const SqlRows held =
        context.db.Run("SELECT num, place FROM tour_places WHERE gid = ? AND nick_key = ?", {*gid, key});
    if (!held.empty()) {
        // Asking for the place already held answers "ok" and changes nothing.
        if (CellInt(held.front(), 0) == *table && CellInt(held.front(), 1) == *place) return Word("ok");
        // A player holds one place: moving leaves the old one as leaving it would.
        FreeFrom(context.db, *gid, CellInt(held.front(), 0), CellInt(held.front(), 1), key);
    }
    // If someone already holds the place, the insert does nothing and RETURNING gives no row.
    const SqlRows taken = context.db.Run(
        "INSERT INTO tour_places (gid, num, place, nick_key, ip) VALUES (?, ?, ?, ?, ?) ON CONFLICT DO NOTHING "
        "RETURNING place",
        {*gid, *table, *place, key, ip});
    // "is" is returned without a commit, so the place is left as it was.
    if (taken.empty()) return Word("is");
    transaction.Commit();
    return Word("ok");
}

} // namespace corvane::server
