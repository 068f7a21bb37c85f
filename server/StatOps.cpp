/*
 * Handles the statistics form operations on one stats row per game id. Each counting operation
 * parses and range-checks every field first. EnsureRow then creates the row with its column
 * defaults if it is missing, and a single UPDATE adds the values. ReadStats reads the row back as
 * one starred record. The per-field bounds keep a single request from adding more than one game's
 * worth to any counter.
 */
#include "StatOps.h"

#include "CycleBounds.h"
#include "FieldRules.h"
#include "ReplyText.h"

#include <array>

namespace corvane::server {

namespace {

// Game ids are accepted from 0 to 100000 inclusive.
constexpr std::int64_t kGidMax = 100000;

// The most one game can add to each deal counter R1 … R12: flags, the result when positive, minus the
// result when negative.
constexpr std::array<std::int64_t, 12> kDealMax{1, 1, kGameResultMax, -kGameResultMin, 1, 1, 1, 1, 1, 1, 1, 1};

// An existing row is left untouched, so the UPDATE that follows always finds a row. ON CONFLICT
// (gid) relies on gid being unique in stats.
void EnsureRow(SqlConnection& db, std::int64_t gid)
{
    db.Run("INSERT INTO stats (gid) VALUES (?) ON CONFLICT (gid) DO NOTHING", {gid});
}

} // namespace

ServiceReply ReadStats(OpContext& context)
{
    const auto gid = ParseInteger(context.request.form.GetOr("gid", ""), 0, kGidMax);
    if (!gid) return Refused(Refusal::BadField);
    const SqlRows rows = context.db.Run(
        "SELECT stat1, stat2, stat3, stat4, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12 FROM stats "
        "WHERE gid = ?",
        {*gid});
    // Sixteen fields in column order. Index 3 (stat4, the last liker) is passed through as text;
    // the others are read as integers.
    std::vector<std::string> fields;
    for (std::size_t c = 0; c < 16; ++c) {
        // A game with no row reads as all zeros with "#" as the liker, the same shape as a stored
        // row.
        if (rows.empty())
            fields.emplace_back(c == 3 ? "#" : "0");
        else
            fields.push_back(c == 3 ? CellText(rows.front(), c) : std::to_string(CellInt(rows.front(), c)));
    }
    fields.emplace_back("0"); // StatY
    fields.emplace_back("#"); // StatZ
    // With the two fixed fields added, the reply always carries 18 fields.
    return {RecordReply(fields, '*') + "\n", {}};
}

ServiceReply CountStarts(OpContext& context)
{
    const FormBody& form = context.request.form;
    const auto gid = ParseInteger(form.GetOr("gid", ""), 0, kGidMax);
    // stat1 and stat2 must each be 0 or 1, so one request adds at most one start and one
    // installation.
    const auto starts = ParseInteger(form.GetOr("stat1", ""), 0, 1);
    const auto installs = ParseInteger(form.GetOr("stat2", ""), 0, 1);
    // A missing field fails to parse, so it is refused with OutOfRange just like a value outside
    // its bounds.
    if (!gid || !starts || !installs) return Refused(Refusal::OutOfRange);
    EnsureRow(context.db, *gid);
    context.db.Run("UPDATE stats SET stat1 = stat1 + ?, stat2 = stat2 + ? WHERE gid = ?", {*starts, *installs, *gid});
    return {ValueReply(1), {}};
}

ServiceReply CountLike(OpContext& context)
{
    const FormBody& form = context.request.form;
    const auto gid = ParseInteger(form.GetOr("gid", ""), 0, kGidMax);
    const auto likes = ParseInteger(form.GetOr("stat3", ""), 0, 1);
    const std::string nick = form.GetOr("stat4", "");
    if (!gid || !likes || !ValidNick(nick)) return Refused(Refusal::BadField);
    EnsureRow(context.db, *gid);
    // The liker's nick is overwritten on every call, even one that sends stat3 as 0.
    context.db.Run("UPDATE stats SET stat3 = stat3 + ?, stat4 = ? WHERE gid = ?", {*likes, nick, *gid});
    return {ValueReply(1), {}};
}

ServiceReply CountDeals(OpContext& context)
{
    const FormBody& form = context.request.form;
    const auto gid = ParseInteger(form.GetOr("gid", ""), 0, kGidMax);
    if (!gid) return Refused(Refusal::BadField);
    SqlParams params;
    std::string sql = "UPDATE stats SET ";
    for (std::size_t i = 0; i < kDealMax.size(); ++i) {
        const std::string name = "R" + std::to_string(i + 1);
        // A missing R field counts as "0", so a request can send only the counters it changes. Any
        // value outside its bound refuses the whole request before anything is written.
        const auto value = ParseInteger(form.GetOr(name, "0"), 0, kDealMax[i]);
        if (!value) return Refused(Refusal::OutOfRange);
        const std::string column = "x" + std::to_string(i + 1);
        // Builds "x1 = x1 + ?, …, x12 = x12 + ?". Column names come only from the loop counter,
        // and every value travels as a parameter.
        sql += (i ? ", " : "") + column + " = " + column + " + ?";
        params.emplace_back(*value);
    }
    sql += " WHERE gid = ?";
    // gid becomes the thirteenth parameter, matching the WHERE placeholder that follows the twelve
    // added values.
    params.emplace_back(*gid);
    EnsureRow(context.db, *gid);
    context.db.Run(sql, params);
    return {ValueReply(1), {}};
}

} // namespace corvane::server
