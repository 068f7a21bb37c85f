/*
 * Lists the numbered history files and turns their fixed-width game lines into table rows.
 * ListHistoryFiles probes from number 1 upward, ChosenHistoryFile picks the one to show, and
 * HistoryRows loads that file's game lines and cuts each through HistoryRowOf into six text cells
 * at fixed positions plus a seventh built from the type mark and the game's aid. HistoryRowColour
 * then colours a row by its type.
 */
#include "HistoryPlan.h"

#include "storage/Cp1251.h"
#include "storage/HistoryFile.h"
#include "storage/HistoryLine.h"

namespace corvane::windows {

namespace {

struct Field {
    std::size_t from; // 1-based, as the file's positions
    std::size_t width;
};
// The six fields run back to back from position 1: 1+5=6, 6+10=16, 16+51=67, 67+3=70, 70+10=80,
// 80+10=90, so the type mark at 90 follows the last field directly.
constexpr std::array<Field, kHistoryColumns - 1> kFields {{{1, 5}, {6, 10}, {16, 51}, {67, 3}, {70, 10}, {80, 10}}};
constexpr std::size_t kTypeMark = 90;

QString Cell(const std::string& line, const Field& f)
{
    // A line ending before the field's start gives an empty cell; one ending inside it gives the
    // shorter tail, since substr cuts the count to what remains.
    if (line.size() < f.from) return {};
    return QString::fromStdString(storage::Utf8FromCp1251(line.substr(f.from - 1, f.width)));
}

GameType TypeOf(char mark)
{
    switch (mark) {
    case 'L':
        return GameType::Local;
    case 'A':
        return GameType::Account;
    case 'T':
        return GameType::Tourney;
    case 'N':
        return GameType::Net;
    default:
        return GameType::Unknown;
    }
}

// The same four words in every language.
QString TypeWord(GameType type)
{
    switch (type) {
    case GameType::Local:
        return QStringLiteral("Local");
    case GameType::Account:
        return QStringLiteral("Account");
    case GameType::Tourney:
        return QStringLiteral("Tourney");
    case GameType::Net:
        return QStringLiteral("Net");
    case GameType::Unknown:
        break;
    }
    return {};
}

// A game played with hints or against expert players, after its type: "+H", "+E" or "+HE".
QString AidMark(storage::GameAid aid)
{
    switch (aid) {
    case storage::GameAid::Hints:
        return QStringLiteral("+H");
    case storage::GameAid::Expert:
        return QStringLiteral("+E");
    case storage::GameAid::HintsAndExpert:
        return QStringLiteral("+HE");
    case storage::GameAid::None:
        break;
    }
    return {};
}

} // namespace

std::vector<HistoryFileItem> ListHistoryFiles(const std::filesystem::path& folder)
{
    std::vector<HistoryFileItem> files;
    // The stop at the first invalid number means a gap hides every valid file after it.
    for (int number = 1; number <= storage::kLastHistoryFile; ++number) {
        const storage::HistoryCheck check = storage::CheckHistoryFile(folder, number);
        if (!check.valid) break;
        files.push_back({number,
            QStringLiteral("File I%1 %2").arg(number, 4, 10, QLatin1Char('0')).arg(QString::fromStdString(check.fileDate))});
    }
    return files;
}

std::optional<int> ChosenHistoryFile(const std::vector<HistoryFileItem>& files, std::optional<int> remembered)
{
    if (files.empty()) return std::nullopt;
    // Since the list runs unbroken from 1, any remembered number from 1 to the last one is listed;
    // anything else falls back to the last file.
    if (remembered && *remembered >= 1 && *remembered <= files.back().number) return remembered;
    return files.back().number;
}

HistoryRow HistoryRowOf(const std::string& gameLine)
{
    HistoryRow row;
    for (std::size_t i = 0; i < kFields.size(); ++i)
        row.cells[i] = Cell(gameLine, kFields[i]);
    // The mark is read only when the line reaches position 90 (index 89); an unknown or absent
    // mark gives Unknown, whose word is empty, leaving just the aid mark in the last cell.
    row.type = gameLine.size() >= kTypeMark ? TypeOf(gameLine[kTypeMark - 1]) : GameType::Unknown;
    row.cells[kHistoryColumns - 1] = TypeWord(row.type) + AidMark(storage::AidOfLine(gameLine));
    return row;
}

std::vector<HistoryRow> HistoryRows(const std::filesystem::path& folder, int number)
{
    std::vector<HistoryRow> rows;
    for (const std::string& line : storage::LoadHistoryFile(folder, number).gameLines)
        rows.push_back(HistoryRowOf(line));
    return rows;
}

QColor HistoryRowColour(GameType type)
{
    switch (type) {
    case GameType::Net:
        return QColor(0, 128, 0);
    case GameType::Account:
        return QColor(255, 0, 0);
    case GameType::Tourney:
        return QColor(0, 0, 255);
    case GameType::Local:
    case GameType::Unknown:
        break;
    }
    // Local and Unknown get a default, invalid QColor.
    return {};
}

} // namespace corvane::windows
