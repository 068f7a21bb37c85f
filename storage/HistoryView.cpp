/*
 * Supplies the history window. It lists the valid files numbered in a row from 1, splits one
 * file's game lines into six UTF-8 cells plus a kind, and picks which file to show.
 */
#include "HistoryView.h"

#include <utility>

#include "Cp1251.h"
#include "FixedFields.h"
#include "HistoryFile.h"

namespace corvane::storage {

namespace {

RowKind KindOf(char mark)
{
    switch (mark) {
    case 'L':
        return RowKind::Local;
    case 'A':
        return RowKind::Account;
    case 'T':
        return RowKind::Tourney;
    case 'N':
        return RowKind::Net;
    default:
        return RowKind::Unknown;
    }
}

} // namespace

std::string HistoryFileItem::Text() const
{
    return "File I" + ZeroPadded(number, 4) + " " + date;
}

std::vector<HistoryFileItem> HistoryFileItems(const std::filesystem::path& folder)
{
    std::vector<HistoryFileItem> items;
    // Stops at the first invalid number, so with files 1, 2 and 4 valid, only 1 and 2 are listed.
    for (int number = 1; number <= kLastHistoryFile; ++number) {
        const HistoryCheck check = CheckHistoryFile(folder, number);
        if (!check.valid) break;
        items.push_back({number, check.fileDate}); // already UTF-8
    }
    return items;
}

std::vector<HistoryRow> HistoryRows(const std::filesystem::path& folder, int number)
{
    // Position from 1 and width of each cell, matching the game line layout time 5, date 10, name
    // 51, games 3, result 10, rating 10.
    constexpr std::pair<std::size_t, std::size_t> kCells[]
        = {{1, 5}, {6, 10}, {16, 51}, {67, 3}, {70, 10}, {80, 10}};
    std::vector<HistoryRow> rows;
    for (const std::string& line : LoadHistoryFile(folder, number).gameLines) {
        HistoryRow row;
        for (std::size_t i = 0; i < row.cells.size(); ++i)
            row.cells[i] = Utf8FromCp1251(Field(line, kCells[i].first, kCells[i].second));
        // Position 90 holds the first character of the type mark.
        row.kind = KindOf(At(line, 90));
        rows.push_back(std::move(row));
    }
    return rows;
}

int ChosenHistoryFile(std::optional<int> remembered, int validFiles)
{
    // A remembered 5 with 3 valid files gives 3, and no valid files gives 0.
    if (remembered && *remembered >= 1 && *remembered <= validFiles) return *remembered;
    return validFiles;
}

} // namespace corvane::storage
