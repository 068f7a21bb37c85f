// What the history window lists and shows: the valid history files in order, the file chosen, and the
// rows of a file's games with their type and colour. Plain rules over the files, checked without a screen.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include <QColor>
#include <QString>
#include <QStringList>

namespace corvane::windows {

inline constexpr int kHistoryColumns = 7;
inline constexpr std::array<int, kHistoryColumns> kHistoryColumnWidths {45, 65, 210, 45, 55, 55, 80};

enum class GameType { Local, Account, Tourney, Net, Unknown };

struct HistoryFileItem {
    int number = 0; // 1-9999
    QString text; // "File I0003 12.12.2026"
};

// The valid files from number 1 up to the first that is not valid.
std::vector<HistoryFileItem> ListHistoryFiles(const std::filesystem::path& folder);

// The file shown: the one the user left chosen while it still exists, else the last valid one; none
// without files.
std::optional<int> ChosenHistoryFile(const std::vector<HistoryFileItem>& files, std::optional<int> remembered);

struct HistoryRow {
    std::array<QString, kHistoryColumns> cells;
    GameType type = GameType::Unknown;
};

// The rows of a file's game lines, cut at the fields' positions as they stand.
std::vector<HistoryRow> HistoryRows(const std::filesystem::path& folder, int number);
HistoryRow HistoryRowOf(const std::string& gameLine);

// The text colour of a row's type; invalid: the window's text colour.
QColor HistoryRowColour(GameType type);

} // namespace corvane::windows
