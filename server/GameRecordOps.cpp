/*
 * Reads and saves an account's game record and rating, and lists the top ten ratings. Each handler
 * for one account gets the authorised nick key from AuthorisedNick and refuses with WrongPassword
 * when there is none. The save handlers check each posted number before that. Replies are built
 * with RecordReply, joining values by "$" or "*" and ending in a newline, or with ValueReply.
 */
#include "GameRecordOps.h"

#include "AccountAuth.h"
#include "CycleBounds.h"
#include "FieldRules.h"
#include "Refusal.h"
#include "ReplyText.h"

namespace corvane::server {

namespace {

// 1 + the records rated higher: the place a rating takes.
std::int64_t RatingPlace(SqlConnection& db, double rating)
{
    // Only records with kon > 0 are ranked, and equal ratings share a place: with stored ratings
    // 5.0, 3.0 and 3.0, a rating of 3.0 gets 1 + 1 = 2.
    const SqlRows rows = db.Run("SELECT COUNT(*) FROM game_records WHERE kon > 0 AND rating > ?", {rating});
    return 1 + (rows.empty() ? 0 : CellInt(rows.front(), 0));
}

} // namespace

ServiceReply ReadGameRecord(OpContext& context)
{
    const std::optional<std::string> key = AuthorisedNick(context);
    if (!key) return Refused(Refusal::WrongPassword);
    const SqlRows rows = context.db.Run(
        "SELECT kon, best, rating, sessions, konl, score, r1, r2 FROM game_records WHERE nick_key = ?", {*key});
    // An account with no record gets zeros and "#", in the same eight-field shape.
    if (rows.empty()) return {RecordReply({"0", "0", "0", "0", "0", "0", "0", "#"}, '$') + "\n", {}};
    const SqlRow& row = rows.front();
    return {RecordReply({std::to_string(CellInt(row, 0)), std::to_string(CellInt(row, 1)), ReplyReal(CellReal(row, 2)),
                         std::to_string(CellInt(row, 3)), std::to_string(CellInt(row, 4)),
                         std::to_string(CellInt(row, 5)), std::to_string(CellInt(row, 6)), CellText(row, 7)},
                        '$') +
                "\n",
            {}};
}

ServiceReply SaveGameResult(OpContext& context)
{
    const FormBody& form = context.request.form;
    const auto kon = ParseInteger(form.GetOr("kon", ""), 0, kGamesMax);
    const auto best = ParseInteger(form.GetOr("best", ""), kCycleScoreMin, kCycleScoreMax);
    const auto rating = ParseReal(form.GetOr("rating", ""));
    const auto sessions = ParseInteger(form.GetOr("ses", ""), 0, kGamesMax / kCycleGames + 1);
    const auto konl = ParseInteger(form.GetOr("konl", ""), 0, kCycleGames - 1);
    // Checked again below against konl: with konl 2, three games count, so the score must lie
    // within 3 × kGameResultMin and 3 × kGameResultMax.
    const auto score = ParseInteger(form.GetOr("score", ""), kCycleScoreMin, kCycleScoreMax);
    // R1 and R2 are optional: a missing R1 counts as 0, and a missing or empty R2 is stored as
    // "#".
    const auto r1 = ParseInteger(form.GetOr("R1", "0"), -1000000000, 1000000000);
    const std::string r2 = form.GetOr("R2", "#");
    // Every range check comes before AuthorisedNick, so an out-of-range save is refused as
    // OutOfRange whatever the password.
    if (!kon || !best || !rating || !sessions || !konl || !score || !r1) return Refused(Refusal::OutOfRange);
    // A cycle's score so far cannot exceed what its games played so far can reach.
    if (*score > (*konl + 1) * kGameResultMax || *score < (*konl + 1) * kGameResultMin ||
        !RatingReachable(*rating, *kon) || r2.size() > 24)
        return Refused(Refusal::OutOfRange);
    const std::optional<std::string> key = AuthorisedNick(context);
    if (!key) return Refused(Refusal::WrongPassword);
    // The first save creates the row and later saves replace every column; SQLite and PostgreSQL
    // both accept this ON CONFLICT form.
    context.db.Run(
        "INSERT INTO game_records (nick_key, kon, best, rating, sessions, konl, score, r1, r2) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (nick_key) DO UPDATE SET kon = excluded.kon, "
        "best = excluded.best, rating = excluded.rating, sessions = excluded.sessions, konl = excluded.konl, "
        "score = excluded.score, r1 = excluded.r1, r2 = excluded.r2",
        {*key, *kon, *best, *rating, *sessions, *konl, *score, *r1, r2.empty() ? std::string("#") : r2});
    return {ValueReply(1), {}};
}

ServiceReply SaveRating(OpContext& context)
{
    const auto rating = ParseReal(context.request.form.GetOr("rating", ""));
    if (!rating) return Refused(Refusal::OutOfRange);
    const std::optional<std::string> key = AuthorisedNick(context);
    if (!key) return Refused(Refusal::WrongPassword);
    const SqlRows rows = context.db.Run("SELECT kon FROM game_records WHERE nick_key = ?", {*key});
    const std::int64_t kon = rows.empty() ? 0 : CellInt(rows.front(), 0);
    if (!RatingReachable(*rating, kon)) return Refused(Refusal::OutOfRange);
    // Without a stored record the rating is checked against kon 0 but not stored, yet its place is
    // still computed and returned.
    if (!rows.empty()) context.db.Run("UPDATE game_records SET rating = ? WHERE nick_key = ?", {*rating, *key});
    return {ValueReply(RatingPlace(context.db, *rating)), {}};
}

ServiceReply RatingTopTen(OpContext& context)
{
    // Ties are ordered by nick_key and places are numbered 1 to 10 in row order, so tied ratings
    // get distinct places here, unlike RatingPlace.
    const SqlRows rows = context.db.Run(
        "SELECT a.nick, a.city, a.country1, a.country2, a.sex, g.rating FROM game_records g "
        "JOIN accounts a ON a.nick_key = g.nick_key WHERE g.kon > 0 ORDER BY g.rating DESC, a.nick_key LIMIT 10",
        {});
    std::string body;
    std::int64_t place = 0;
    for (const SqlRow& row : rows)
        body += RecordReply({std::to_string(++place), CellText(row, 0), CellText(row, 1), CellText(row, 2),
                             CellText(row, 3), CellText(row, 4), ReplyReal(CellReal(row, 5))},
                            '*');
    return {body + "\n", {}};
}

} // namespace corvane::server
