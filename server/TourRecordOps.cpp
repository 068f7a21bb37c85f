/*
 * Serves the tournament record operations. The request's field suffix picks one row of kColumns,
 * which fixes both the SQL column name and the value's range, so the SQL text is built only from
 * constants. ReadTourRating and TourTopTen only read. SaveTourScore stores a value only for a
 * request with a key matching a stored game-server hash, then answers with the place that value
 * holds among players with games.
 */
#include "TourRecordOps.h"

#include "CycleBounds.h"
#include "FieldRules.h"
#include "ReplyText.h"
#include "ServerKey.h"
#include "TourFields.h"

#include <array>

namespace corvane::server {

namespace {

// suffix is matched against the request's field suffix; column is the tour_records column it
// picks.
struct TourColumn {
    std::string_view suffix;
    std::string_view column;
    std::string_view field; // the value's field in a score save
    std::int64_t min;
    std::int64_t max;
};

// Bounds score and rating on both sides; kon runs from 0 to kGamesMax.
constexpr std::int64_t kTourValueMax = 1000000000;

// Only these names ever reach the SQL text, so the column is never taken from the request.
constexpr std::array<TourColumn, 3> kColumns{{
    {"s", "score", "score1", -kTourValueMax, kTourValueMax},
    {"r", "rating", "rating1", -kTourValueMax, kTourValueMax},
    {"k", "kon", "kon1", 0, kGamesMax},
}};

// Returns null for an unknown suffix, including the empty text the callers pass when no suffix was
// sent.
const TourColumn* ColumnOf(std::string_view suffix)
{
    for (const TourColumn& column : kColumns)
        if (column.suffix == suffix) return &column;
    return nullptr;
}

// Whether the key belongs to one of the game servers the operator has set.
bool GameServerKey(SqlConnection& db, std::string_view key)
{
    // Keys that fail ServerKeyAllowed are refused before any hash is read.
    if (!ServerKeyAllowed(key)) return false;
    // Every stored hash is tried, so a key matching any row of tour_servers is accepted.
    for (const SqlRow& row : db.Run("SELECT key_hash FROM tour_servers", {}))
        if (ServerKeyMatches(CellText(row, 0), key)) return true;
    return false;
}

} // namespace

ServiceReply ReadTourRating(OpContext& context)
{
    const std::string nick = context.request.form.GetOr("nick", "");
    if (!ValidNick(nick)) return Refused(Refusal::BadField);
    const SqlRows rows = context.db.Run("SELECT " + std::string(kTourPlayerColumns) +
                                            ", '0.0.0.0' FROM accounts a "
                                            "LEFT JOIN tour_records r ON r.nick_key = a.nick_key WHERE a.nick_key = ?",
                                        {NickKey(nick)});
    // A nick with no account is refused; an account with no record still answers, with zeros.
    if (rows.empty()) return Refused(Refusal::NoSuchAccount);
    return {RecordReply(PlayerFields(rows.front(), 0), '*') + "\n", {}};
}

ServiceReply TourTopTen(OpContext& context)
{
    const TourColumn* column = ColumnOf(context.request.form.SuffixAfter("top10").value_or(""));
    if (!column) return Refused(Refusal::BadField);
    const std::string order(column->column);
    // Ties in the chosen column are ordered by nick_key, so the list stays stable between calls.
    // Players with no games are left out.
    const SqlRows rows = context.db.Run("SELECT a.nick, r.score, r.kon, r.rating, a.country2, a.city, a.sex "
                                        "FROM tour_records r JOIN accounts a ON a.nick_key = r.nick_key "
                                        "WHERE r.kon > 0 ORDER BY r." + order + " DESC, r.nick_key LIMIT 10",
                                        {});
    std::string body;
    std::int64_t place = 0;
    for (const SqlRow& row : rows) {
        // Places count up from 1 in reply order, ahead of the seven player columns.
        std::vector<std::string> fields{std::to_string(++place)};
        for (std::size_t c = 0; c < row.size(); ++c) fields.push_back(CellText(row, c));
        body += RecordReply(fields, '*');
    }
    return {body + "\n", {}};
}

ServiceReply SaveTourScore(OpContext& context)
{
    const FormBody& form = context.request.form;
    const TourColumn* column = ColumnOf(form.SuffixAfter("place").value_or(""));
    if (!column) return Refused(Refusal::BadField);
    // The value's field and bounds come from the chosen column: suffix "k" reads "kon1" within 0
    // to kGamesMax.
    const auto value = ParseInteger(form.GetOr(column->field, ""), column->min, column->max);
    if (!value) return Refused(Refusal::OutOfRange);
    const std::string name(column->column);

    // Any "key" field leads into this branch, so a key that fails gives a refusal instead of just
    // the place.
    if (const auto key = form.Get("key")) {
        // Only a game server stores a value, for the member it names; a player can only ask for a place.
        const std::string nick = form.GetOr("nick", "");
        if (!ValidNick(nick)) return Refused(Refusal::BadField);
        if (!GameServerKey(context.db, *key)) return Refused(Refusal::WrongPassword);
        if (context.db.Run("SELECT 1 FROM accounts WHERE nick_key = ?", {NickKey(nick)}).empty())
            return Refused(Refusal::NoSuchAccount);
        // The upsert writes only the chosen column; a new record's other columns keep their
        // defaults.
        context.db.Run("INSERT INTO tour_records (nick_key, " + name + ") VALUES (?, ?) ON CONFLICT (nick_key) "
                       "DO UPDATE SET " + name + " = excluded." + name,
                       {NickKey(nick), *value});
    }
    // The place is 1 plus the number of players with a strictly greater value, so equal values
    // share a place. With stored values 50 and 40, asking for 40 or 45 gives 2, and asking for 60
    // gives 1.
    const SqlRows ahead =
        context.db.Run("SELECT COUNT(*) FROM tour_records WHERE kon > 0 AND " + name + " > ?", {*value});
    return {ValueReply(1 + (ahead.empty() ? 0 : CellInt(ahead.front(), 0))), {}};
}

} // namespace corvane::server
