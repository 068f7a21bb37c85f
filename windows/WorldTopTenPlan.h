// What the world top-ten windows show: the five tables, and each row as written (place, country with its
// flag, city, nick, sex icon, score or rating), the player's own place marked. Plain rules.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <QString>

namespace corvane::windows {

enum class WorldTable { AccountRating, AccountCycle, WindowsCycle, AndroidCycle, OnlineTournament };
inline constexpr std::array<WorldTable, 5> kWorldTables{WorldTable::AccountRating, WorldTable::AccountCycle,
    WorldTable::WindowsCycle, WorldTable::AndroidCycle, WorldTable::OnlineTournament};

inline constexpr std::size_t kWorldTopTenRows = 10;

// "ACCOUNT. RATING. ALL GAMES" …
QString WorldTableCaption(WorldTable table);

// One row as the service gave it (UTF-8); the value is the score or the rating already written.
struct WorldRow {
    int place = 0;
    std::string country; // a five-character code, or a short country name
    std::string city;
    std::string nick;
    std::string sex; // "M" or "F"
    std::string value;
};

struct WorldLine {
    QString place; // "1." …
    QString country;
    QString flag; // the flag picture's name; empty when the country has none
    QString city;
    QString nick;
    QString sexIcon; // "FaceMan16" or "FaceWoman16"
    QString value;
    bool marked = false; // the player's own row
};

struct WorldTopTenView {
    QString caption;
    std::vector<WorldLine> lines;
    QString notice; // "No Connect" when the read failed
};

// The rows of a table; none: the read failed. markedPlace: the row to mark, 0 none; the player's own row
// may follow the ten when his place lies beyond them.
WorldTopTenView PlanWorldTopTen(
    WorldTable table, const std::optional<std::vector<WorldRow>>& rows, int markedPlace, int language);

// A country as the rows show it: the list's name of a code, else the short name with its spaces back.
QString CountryText(const std::string& country, int language);

} // namespace corvane::windows
