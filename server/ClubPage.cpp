/*
 * Builds the public club page as one HTML string from the database: a member count and a news
 * link, then a top-ten table for each world ranking table other than kChatTable, the tournament
 * top ten and the per-game statistics. Every stored text passes through HtmlEscaped inside
 * HtmlTable, so nicks and cities the members typed appear as text, never as markup. Each section
 * runs its own queries on the given connection, in the order the page shows them.
 */
#include "ClubPage.h"

#include "SitePages.h"
#include "WorldTopOps.h"

#include <array>
#include <initializer_list>

namespace corvane::server {

namespace {

constexpr std::string_view kStyle =
    "body{font-family:sans-serif;background:#0b3d20;color:#f4f1e1;margin:2em}"
    "h1,h2{color:#ffd766}table{border-collapse:collapse;margin:0 0 2em}"
    "th,td{border:1px solid #6c8f6c;padding:.25em .75em;text-align:left}"
    "th{background:#14532d}td.n{text-align:right}";

// One header row and the rows' cells, every cell escaped; `numeric` marks the right-aligned columns.
std::string HtmlTable(std::initializer_list<std::string_view> headers, const std::vector<std::vector<std::string>>& rows,
                      const std::vector<bool>& numeric)
{
    std::string html = "<table><tr>";
    for (const std::string_view header : headers) html += "<th>" + HtmlEscaped(header) + "</th>";
    html += "</tr>\n";
    for (const auto& row : rows) {
        html += "<tr>";
        for (std::size_t c = 0; c < row.size(); ++c)
            html += std::string(c < numeric.size() && numeric[c] ? "<td class=\"n\">" : "<td>") + HtmlEscaped(row[c]) +
                    "</td>";
        html += "</tr>\n";
    }
    return html + "</table>\n";
}

std::string WorldTables(SqlConnection& db)
{
    std::string html;
    const SqlRows tables =
        db.Run("SELECT DISTINCT gid FROM world_rows WHERE gid <> ? ORDER BY gid", {std::int64_t{kChatTable}});
    for (const SqlRow& table : tables) {
        const std::int64_t gid = CellInt(table, 0);
        const SqlRows rows = db.Run(
            "SELECT nick, city, country, score FROM world_rows WHERE gid = ? ORDER BY score DESC, id LIMIT 10", {gid});
        std::vector<std::vector<std::string>> cells;
        for (const SqlRow& row : rows)
            cells.push_back({std::to_string(cells.size() + 1), CellText(row, 0), CellText(row, 1), CellText(row, 2),
                             CellText(row, 3)});
        html += "<h2>World top ten, table " + std::to_string(gid) + "</h2>\n" +
                HtmlTable({"Place", "Nick", "City", "Country", "Score"}, cells, {true, false, false, false, true});
    }
    // With no table at all the section becomes a placeholder paragraph.
    return html.empty() ? "<p>No results yet.</p>\n" : html;
}

std::string TournamentTable(SqlConnection& db)
{
    // Only players with at least one game (kon > 0) are listed; the inner join drops any record
    // whose account row is absent.
    const SqlRows rows = db.Run("SELECT a.nick, a.city, r.score, r.kon, r.rating FROM tour_records r "
                                "JOIN accounts a ON a.nick_key = r.nick_key WHERE r.kon > 0 "
                                "ORDER BY r.score DESC, r.nick_key LIMIT 10",
                                {});
    // With no such player the whole section is left out, unlike the statistics below.
    if (rows.empty()) return {};
    std::vector<std::vector<std::string>> cells;
    for (const SqlRow& row : rows)
        cells.push_back({std::to_string(cells.size() + 1), CellText(row, 0), CellText(row, 1), CellText(row, 2),
                         CellText(row, 3), CellText(row, 4)});
    return "<h2>Online tournament</h2>\n" + HtmlTable({"Place", "Nick", "City", "Score", "Games", "Rating"}, cells,
                                                      {true, false, false, true, true, true});
}

std::string Statistics(SqlConnection& db)
{
    const SqlRows rows = db.Run("SELECT gid, stat1, stat2, stat3, stat4, x1, x3, x4 FROM stats ORDER BY gid", {});
    std::vector<std::vector<std::string>> cells;
    for (const SqlRow& row : rows) {
        std::vector<std::string> line;
        // Copies all eight selected columns, matching the eight headers and numeric flags below.
        for (std::size_t c = 0; c < row.size(); ++c) line.push_back(CellText(row, c));
        cells.push_back(std::move(line));
    }
    if (cells.empty()) return "<h2>Statistics</h2>\n<p>Nothing counted yet.</p>\n";
    return "<h2>Statistics</h2>\n" +
           HtmlTable({"Game", "Starts", "Installations", "Likes", "Last liked by", "Games played", "Points won",
                      "Points lost"},
                     cells, {true, true, true, true, false, true, true, true});
}

} // namespace

std::string ClubPage(SqlConnection& db)
{
    // COUNT(*) yields one row; an empty result would show as 0.
    const SqlRows members = db.Run("SELECT COUNT(*) FROM accounts", {});
    std::string page = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Corvane club</title>"
                       "<style>" + std::string(kStyle) + "</style></head><body>\n<h1>Corvane club</h1>\n";
    page += "<p>Members: " + std::to_string(members.empty() ? 0 : CellInt(members.front(), 0)) +
            " &middot; <a href=\"/qel/news.php\">News</a></p>\n";
    page += WorldTables(db) + TournamentTable(db) + Statistics(db);
    return page + "</body></html>\n";
}

} // namespace corvane::server
