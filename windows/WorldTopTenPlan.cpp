/*
 * Turns the service's rows into the lines that WorldRowsView paints. A failed read yields only the
 * caption and the language's No Connect notice. Otherwise the placeholder rows are dropped and the
 * list is capped at ten lines, but the player's own row is still taken beyond that cap. Each
 * line's country becomes a localised name or a readable short name, with a flag only for a
 * parsable code, and the sex is mapped to one of two icon names.
 */
#include "WorldTopTenPlan.h"

#include "CountryBox.h"
#include "WordText.h"
#include "storage/Countries.h"

namespace corvane::windows {

QString WorldTableCaption(WorldTable table)
{
    // OnlineTournament, and any value outside the listed cases, reach the tournament caption after
    // the switch.
    switch (table) {
    case WorldTable::AccountRating:
        return QStringLiteral("ACCOUNT. RATING. ALL GAMES");
    case WorldTable::AccountCycle:
        return QStringLiteral("ACCOUNT. SCORE. GAMES IN CYCLE");
    case WorldTable::WindowsCycle:
        return QStringLiteral("WINDOWS. SCORE. GAMES IN CYCLE");
    case WorldTable::AndroidCycle:
        return QStringLiteral("ANDROID. SCORE. GAMES IN CYCLE");
    case WorldTable::OnlineTournament:
        break;
    }
    return QStringLiteral("WINDOWS. ONLINE TOURNAMENT");
}

QString CountryText(const std::string& country, int language)
{
    // A code found in the country list gives its name in the language, a "#" gives no text, and
    // any other short name gets its spaces back, so "Bosnia_Herz." becomes "Bosnia Herz.".
    if (const auto entry = storage::Countries::Find(country)) {
        return CountryName(*entry, language);
    }
    if (country == "#") return {};
    QString text = QString::fromStdString(country);
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    return text;
}

WorldTopTenView PlanWorldTopTen(
    WorldTable table, const std::optional<std::vector<WorldRow>>& rows, int markedPlace, int language)
{
    WorldTopTenView view;
    view.caption = WorldTableCaption(table);
    // No rows means the read failed; this differs from an empty vector, which yields no lines and
    // no notice.
    if (!rows) {
        view.notice = WordText(words::W::NoConnect, language);
        return view;
    }
    for (const WorldRow& row : *rows) {
        // A placeholder row of an empty table.
        if (row.nick.empty() || row.nick == "#") continue;
        // A markedPlace of 0 or below never marks a row. A marked row that lies within the first
        // ten also counts toward the cap.
        const bool own = markedPlace > 0 && row.place == markedPlace;
        // With places 1 to 11 and 14 and markedPlace 14, places 1 to 10 are taken, 11 is skipped
        // and 14 is added as the eleventh line.
        if (view.lines.size() >= kWorldTopTenRows && !own) continue;
        WorldLine line;
        line.place = QString::number(row.place) + QLatin1Char('.');
        line.country = CountryText(row.country, language);
        // Only a parsable code gets a flag, so a short country name is shown without one.
        if (const auto code = storage::Countries::Parse(row.country))
            line.flag = QString::fromStdString(storage::Countries::FlagName(*code));
        line.city = row.city == "#" ? QString() : QString::fromStdString(row.city);
        line.nick = QString::fromStdString(row.nick);
        // "F" or "W" gives the woman's icon, and any other value, including an empty one, gives
        // the man's.
        line.sexIcon = row.sex == "F" || row.sex == "W" ? QStringLiteral("FaceWoman16") : QStringLiteral("FaceMan16");
        line.value = QString::fromStdString(row.value);
        line.marked = own;
        view.lines.push_back(line);
    }
    return view;
}

} // namespace corvane::windows
