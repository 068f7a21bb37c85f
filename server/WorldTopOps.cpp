#include "WorldTopOps.h"

#include "AccountAuth.h"
#include "CycleBounds.h"
#include "FieldRules.h"
#include "ReplyText.h"
#include "Transaction.h"

#include <sstream>

namespace corvane::server {

namespace {

constexpr std::int64_t kTableMax = 100000;
constexpr std::size_t kChatTextMax = 80;

constexpr std::string_view kRowColumns = "id, gid, score, nick, country, city, r07, r08, r09, r10";

// The place of a row: the rows with a higher score, or the same score written earlier, come first.
constexpr std::string_view kPlaceSql =
    "SELECT COUNT(*) FROM world_rows WHERE gid = ? AND (score > ? OR (score = ? AND id < ?))";

std::string RowRecord(const SqlRow& row, std::int64_t place)
{
    std::vector<std::string> fields{std::to_string(place)};
    for (std::size_t c = 1; c < row.size(); ++c) fields.push_back(CellText(row, c));
    return RecordReply(fields, '*');
}

std::int64_t PlaceOf(SqlConnection& db, std::int64_t gid, std::int64_t score, std::int64_t id)
{
    const SqlRows rows = db.Run(kPlaceSql, {gid, score, score, id});
    return 1 + (rows.empty() ? 0 : CellInt(rows.front(), 0));
}

bool AccountTable(SqlConnection& db, std::int64_t gid)
{
    const SqlRows rows = db.Run("SELECT value FROM config WHERE name = 'AccountTables'", {});
    if (rows.empty()) return false;
    std::istringstream list(CellText(rows.front(), 0));
    std::string item;
    while (std::getline(list, item, ','))
        if (item == std::to_string(gid)) return true;
    return false;
}

// A row's free texts (the version, a chat message, its time stamp) travel as record fields: one word of
// printable characters, none of which could split or close a record.
bool RowText(std::string_view text, std::size_t max)
{
    if (text.empty() || text.size() > max * 2) return false;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x21 || byte == 0x7f || ch == '$' || ch == '*' || ch == '~') return false;
    }
    return true;
}

} // namespace

std::int64_t PlaceReward(std::int64_t place)
{
    if (place == 1) return 25;
    if (place >= 2 && place <= 10) return 10;
    return 0;
}

ServiceReply ReadWorldTop(OpContext& context)
{
    const auto gid = ParseInteger(context.request.form.GetOr("gid", ""), 0, kTableMax);
    if (!gid) return Refused(Refusal::BadField);
    const SqlRows rows = context.db.Run(
        "SELECT " + std::string(kRowColumns) + " FROM world_rows WHERE gid = ? ORDER BY score DESC, id LIMIT 10",
        {*gid});
    std::string body;
    std::int64_t place = 0;
    for (const SqlRow& row : rows) body += RowRecord(row, ++place);
    return {body + "\n", {}};
}

ServiceReply WorldPlace(OpContext& context)
{
    // Without a player to place, the answer is how many rows the table holds.
    const auto gid = ParseInteger(context.request.form.GetOr("rgid", ""), 0, kTableMax);
    if (!gid) return Refused(Refusal::BadField);
    const SqlRows rows = context.db.Run("SELECT COUNT(*) FROM world_rows WHERE gid = ?", {*gid});
    return {ValueReply(rows.empty() ? 0 : CellInt(rows.front(), 0)), {}};
}

ServiceReply CheckWorldTop(OpContext& context)
{
    const FormBody& form = context.request.form;
    const auto gid = ParseInteger(form.GetOr("gid", ""), 0, kTableMax);
    const std::string nick = form.GetOr("nick", "");
    const std::string city = form.GetOr("city", "");
    if (!gid || !ValidNick(nick) || !ValidCity(city)) return Refused(Refusal::BadField);
    const SqlRows rows = context.db.Run("SELECT " + std::string(kRowColumns) +
                                            " FROM world_rows WHERE gid = ? AND nick_key = ? AND city = ? "
                                            "ORDER BY score DESC, id LIMIT 10",
                                        {*gid, NickKey(nick), city});
    std::string body;
    for (const SqlRow& row : rows)
        body += RowRecord(row, PlaceOf(context.db, *gid, CellInt(row, 2), CellInt(row, 0)));
    return {body + "\n", {}};
}

ServiceReply WriteWorldTop(OpContext& context)
{
    const FormBody& form = context.request.form;
    const auto gid = ParseInteger(form.GetOr("gid", ""), 0, kTableMax);
    const std::string nick = form.GetOr("nick", "");
    const std::string city = form.GetOr("city", "");
    const std::string country = form.GetOr("country", "");
    const std::string sex = form.GetOr("R7", "M");
    const std::string version = form.GetOr("R8", "#");
    const std::string text = form.GetOr("R9", "#");
    std::string stamp = form.GetOr("R10", "#");
    // The body ends with "*" right after R10's value: it closes the body, it is not part of the value.
    if (stamp.ends_with('*')) stamp.pop_back();
    if (stamp.empty()) stamp = "#";
    if (!gid || !ValidNick(nick) || !ValidCity(city) || !RowText(country, 24) || !ValidSex(sex) ||
        !RowText(version, 12) || !RowText(text, kChatTextMax) || !RowText(stamp, 48))
        return Refused(Refusal::BadField);

    const bool chat = *gid == kChatTable;
    const bool account = !chat && AccountTable(context.db, *gid);
    std::int64_t score = 0;
    bool rewardable = false;
    if (!chat) {
        const auto sent = ParseInteger(form.GetOr("score", ""), kCycleScoreMin, kCycleScoreMax);
        if (!sent) return Refused(Refusal::OutOfRange);
        score = *sent;
    }
    if (account) {
        // An account table takes the account's own cycle score only: its best one on record.
        const std::optional<std::string> key = AuthorisedNick(context);
        if (!key) return Refused(Refusal::WrongPassword);
        const SqlRows best = context.db.Run("SELECT best, sessions FROM game_records WHERE nick_key = ?", {*key});
        if (best.empty() || CellInt(best.front(), 1) == 0 || score > CellInt(best.front(), 0))
            return Refused(Refusal::OutOfRange);
        // Only a new best earns a reward, so writing ever higher lesser scores earns nothing.
        rewardable = score == CellInt(best.front(), 0);
    }

    Transaction transaction(context.db, Isolation::Write);
    std::int64_t slot = 0;
    if (chat) {
        // The service numbers the messages itself, so two players sending at once never share a number.
        const SqlRows next = context.db.Run(
            "INSERT INTO counters (name, value) VALUES ('chat', 1) ON CONFLICT (name) DO UPDATE "
            "SET value = counters.value + 1 RETURNING value",
            {});
        slot = CellInt(next.front(), 0);
        score = slot;
    }
    const SqlRows written = context.db.Run(
        "INSERT INTO world_rows (gid, slot, nick, nick_key, city, country, score, r07, r08, r09, r10) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (gid, nick_key, city, slot) DO UPDATE SET "
        "nick = excluded.nick, country = excluded.country, score = excluded.score, r07 = excluded.r07, "
        "r08 = excluded.r08, r09 = excluded.r09, r10 = excluded.r10 WHERE excluded.score > world_rows.score "
        "RETURNING id",
        {*gid, slot, nick, NickKey(nick), city, country, score, sex, version, text, stamp});
    std::int64_t place = 0;
    if (written.empty()) {
        // Not better than the row already there: the answer is that row's place.
        const SqlRows old = context.db.Run(
            "SELECT id, score FROM world_rows WHERE gid = ? AND nick_key = ? AND city = ? AND slot = ?",
            {*gid, NickKey(nick), city, slot});
        if (!old.empty()) place = PlaceOf(context.db, *gid, CellInt(old.front(), 1), CellInt(old.front(), 0));
    } else {
        place = PlaceOf(context.db, *gid, score, CellInt(written.front(), 0));
        if (rewardable && PlaceReward(place) > 0)
            context.db.Run("UPDATE accounts SET r04 = r04 + ? WHERE nick_key = ?", {PlaceReward(place), NickKey(nick)});
    }
    transaction.Commit();
    return {ValueReply(place), {}};
}

} // namespace corvane::server
