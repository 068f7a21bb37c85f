/*
 * Builds the two GET pages from the database: a plain configuration page and an HTML news page.
 * kEntries decides which names ConfigNameKnown accepts and which rows ConfigPage reads, in the
 * table's order. Every news cell passes through HtmlEscaped before it enters the page.
 */
#include "SitePages.h"

#include <array>
#include <cstdio>

namespace corvane::server {

namespace {

// A Value entry prints as "name=value#"; a Flag entry prints its name alone, and only when it is
// set.
enum class EntryKind { Value, Flag };

struct ConfigEntry {
    std::string_view name;
    EntryKind kind;
};

// The order here is the order in which the entries appear on the configuration page.
constexpr std::array<ConfigEntry, 5> kEntries{{
    {"WTGamesPatt", EntryKind::Value},
    {"StatPath", EntryKind::Value},
    {"AccPath", EntryKind::Value},
    {"WTGamesPause", EntryKind::Flag},
    {"CTGamesPause", EntryKind::Flag},
}};

} // namespace

bool ConfigNameKnown(std::string_view name)
{
    for (const ConfigEntry& entry : kEntries)
        if (entry.name == name) return true;
    // "AccountTables" is accepted as a name even though ConfigPage never prints it.
    return name == "AccountTables";
}

bool ConfigValueAllowed(std::string_view value)
{
    // Refuses values over 512 characters and any value holding a character that would end the
    // entry, break the line or open markup.
    if (value.size() > 512) return false;
    for (const char ch : value)
        if (ch == '#' || ch == '\n' || ch == '\r' || ch == '<' || ch == '>') return false;
    return true;
}

std::string ConfigPage(SqlConnection& db)
{
    std::string page = "<html><body><pre>\n";
    for (const ConfigEntry& entry : kEntries) {
        const SqlRows rows = db.Run("SELECT value FROM config WHERE name = ?", {std::string(entry.name)});
        // An entry with no row in config is left off the page.
        if (rows.empty()) continue;
        const std::string value = CellText(rows.front(), 0);
        if (entry.kind == EntryKind::Flag) {
            // Only the exact text "1" sets a flag; "0", "true" or anything else leaves the name
            // off.
            if (value == "1") page += std::string(entry.name) + "\n";
        } else if (!value.empty()) {
            // An empty value is skipped, so the page never carries a bare "name=#".
            page += std::string(entry.name) + "=" + value + "#\n";
        }
    }
    return page + "</pre></body></html>\n";
}

std::string HtmlEscaped(std::string_view text)
{
    std::string out;
    for (const char ch : text) {
        switch (ch) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += ch;
        }
    }
    return out;
}

std::string NewsPage(SqlConnection& db)
{
    const SqlRows rows = db.Run("SELECT number, title, body, posted FROM news ORDER BY number DESC LIMIT 20", {});
    // With no news at all, the marker's number is 0.
    const std::int64_t newest = rows.empty() ? 0 : CellInt(rows.front(), 0);
    char marker[32];
    // The newest number is kept to five zero-padded digits: 42 gives "QelNews00042", and 123456
    // wraps to "QelNews23456".
    std::snprintf(marker, sizeof marker, "QelNews%05lld", static_cast<long long>(newest % 100000));
    std::string page = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>News</title></head><body>\n";
    page += "<!-- " + std::string(marker) + " -->\n<h1>News</h1>\n";
    if (rows.empty()) page += "<p>Nothing yet.</p>\n";
    for (const SqlRow& row : rows) {
        // Columns are read as title (1), posted (3), then body (2), so each article shows its
        // heading, a date line, then its text.
        page += "<article><h2>" + HtmlEscaped(CellText(row, 1)) + "</h2><p><small>" + HtmlEscaped(CellText(row, 3)) +
                "</small></p><p>" + HtmlEscaped(CellText(row, 2)) + "</p></article>\n";
    }
    return page + "</body></html>\n";
}

} // namespace corvane::server
