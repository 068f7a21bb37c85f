// What the history window lists: the valid files and the game rows of one of them.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace corvane::storage {

struct HistoryFileItem {
    int number = 0;
    std::string date; // the file's modification date, short format

    // "File I" + four-digit number + " " + date.
    std::string Text() const;
};

// The valid files from number 1 up to the first that is not valid.
std::vector<HistoryFileItem> HistoryFileItems(const std::filesystem::path& folder);

enum class RowKind { Local, Account, Tourney, Net, Unknown };

struct HistoryRow {
    // Time, date, player, games, result, rating: positions 1-5, 6-15, 16-66, 67-69, 70-79, 80-89 in UTF-8.
    std::array<std::string, 6> cells;
    RowKind kind = RowKind::Unknown; // from the mark at position 90
};

// The game rows of a file, up to its end line; none when the file is missing or damaged.
std::vector<HistoryRow> HistoryRows(const std::filesystem::path& folder, int number);

// The file to show: the one remembered while it still exists, else the last valid one (0: none).
int ChosenHistoryFile(std::optional<int> remembered, int validFiles);

} // namespace corvane::storage
