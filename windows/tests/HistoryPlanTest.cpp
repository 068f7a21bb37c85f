/*
 * Checks the history window and the functions behind it. The HistoryFolder fixture gives each test
 * an empty folder, writes records through AppendHistory with a fixed time and date, and renames
 * history files to build numbered series. HistoryRows turns one file's records into text cells and
 * a game type, HistoryRowColour colours a row by type, ListHistoryFiles lists the valid files in
 * order, ChosenHistoryFile picks the one to show, and TFHistory shows that list and a grid of
 * rows.
 */
#include <filesystem>
#include <fstream>

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>

#include <gtest/gtest.h>

#include "storage/HistoryFile.h"
#include "windows/HistoryPlan.h"
#include "windows/TFHistory.h"
#include "words/Words.h"

namespace corvane::windows {
namespace {

namespace fs = std::filesystem;

struct HistoryFolder : ::testing::Test {
    // The process id in the name keeps test processes running at once from sharing a folder.
    fs::path folder = fs::temp_directory_path() / ("corvane-history-" + std::to_string(::getpid()));

    // Removing the folder in SetUp as well clears one that an aborted run left behind.
    void SetUp() override { fs::remove_all(folder); }
    void TearDown() override { fs::remove_all(folder); }

    void Append(std::vector<storage::HisStr> records)
    {
        // ASSERT here returns only from Append, not from the test, so the calling test goes on
        // after a failed write.
        ASSERT_EQ(storage::AppendHistory(folder, records, {"21:05", "12.12.2026"}).write,
            storage::HistoryWrite::Written);
    }
    // Moves the file of number 1 to `number`, so a test builds a series without 840 games a file.
    void Renumber(int from, int to)
    {
        fs::rename(storage::HistoryFilePath(folder, from), storage::HistoryFilePath(folder, to));
    }
};

TEST_F(HistoryFolder, RowsCutTheFieldsAndNameTheTypeOfEachGame)
{
    // Worked: 12.5 shows as "12,50" and −0.07 as "−0,07", two decimals with a comma; the name,
    // number, result and money cells are padded, hence the trimming.
    Append({{"Anna", 3, -35, 12.5, storage::GameKind::Local},
        {"Anna/Boris/Chen", 4, 120, -0.07, storage::GameKind::Net},
        {"Anna", 5, 7, 0, storage::GameKind::Account}, {"Anna/x/y", 6, 0, 1, storage::GameKind::Tourney}});
    const std::vector<HistoryRow> rows = HistoryRows(folder, 1);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].cells[0], "21:05");
    EXPECT_EQ(rows[0].cells[1], "12.12.2026");
    EXPECT_EQ(rows[0].cells[2].trimmed(), "Anna");
    EXPECT_EQ(rows[0].cells[3].trimmed(), "3");
    EXPECT_EQ(rows[0].cells[4].trimmed(), "-35");
    EXPECT_EQ(rows[0].cells[5].trimmed(), "12,50");
    EXPECT_EQ(rows[1].cells[5].trimmed(), "-0,07");
    const std::array<QString, 4> words {"Local", "Net", "Account", "Tourney"};
    const std::array<GameType, 4> types {
        GameType::Local, GameType::Net, GameType::Account, GameType::Tourney};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].cells[6], words[i]);
        EXPECT_EQ(rows[i].type, types[i]);
    }
    EXPECT_FALSE(HistoryRowColour(GameType::Local).isValid()) << "the window's text colour";
    EXPECT_EQ(HistoryRowColour(GameType::Net), QColor(0, 128, 0));
    EXPECT_EQ(HistoryRowColour(GameType::Account), QColor(255, 0, 0));
    EXPECT_EQ(HistoryRowColour(GameType::Tourney), QColor(0, 0, 255));
}

TEST_F(HistoryFolder, AGameWithAidsShowsTheirMarkAfterItsType)
{
    std::vector<storage::HisStr> records;
    for (const storage::GameAid aid : {storage::GameAid::None, storage::GameAid::Hints, storage::GameAid::Expert,
             storage::GameAid::HintsAndExpert})
        records.push_back({"Anna", 3, 40, 1, storage::GameKind::Local, aid});
    Append(records);
    const std::vector<HistoryRow> rows = HistoryRows(folder, 1);
    ASSERT_EQ(rows.size(), 4u);
    // The aid mark follows a plus sign: H for hints, E for expert, HE for both.
    const std::array<QString, 4> words {"Local", "Local+H", "Local+E", "Local+HE"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].cells[6], words[i]);
        EXPECT_EQ(rows[i].type, GameType::Local) << "the colour stays the kind's";
    }
}

TEST_F(HistoryFolder, TheListStopsAtTheFirstFileThatIsNotValid)
{
    // Each pass writes file 1 and moves it to 11, 12 or 13, giving three one-record files; they
    // become 1, 2 and 4, so the gap at 3 ends the list after 2.
    for (int n = 1; n <= 3; ++n) {
        Append({{"Anna", n, n, 0, storage::GameKind::Local}});
        Renumber(1, 10 + n);
    }
    Renumber(11, 1);
    Renumber(12, 2);
    Renumber(13, 4); // 3 is missing
    std::vector<HistoryFileItem> files = ListHistoryFiles(folder);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_TRUE(files[0].text.startsWith("File I0001 "));
    EXPECT_TRUE(files[1].text.startsWith("File I0002 "));

    // One changed character makes file 2 invalid: the list ends before it.
    const fs::path second = storage::HistoryFilePath(folder, 2);
    std::string bytes;
    {
        std::ifstream in(second, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Byte 20 is swapped between A and B, so it changes whatever it held.
    bytes[20] = bytes[20] == 'A' ? 'B' : 'A';
    {
        // The temporary stream writes and closes at the end of this statement, before the list is
        // read again.
        std::ofstream(second, std::ios::binary) << bytes;
    }
    files = ListHistoryFiles(folder);
    ASSERT_EQ(files.size(), 1u);
}

TEST(HistoryPlan, TheChosenFileIsTheRememberedOneWhileItExistsElseTheLast)
{
    const std::vector<HistoryFileItem> three {{1, "a"}, {2, "b"}, {3, "c"}};
    // With no remembered file the last one (3) is chosen; a remembered 3 when only file 1 exists
    // falls back to 1; no files gives no choice.
    EXPECT_EQ(ChosenHistoryFile(three, std::nullopt), 3);
    EXPECT_EQ(ChosenHistoryFile(three, 1), 1);
    EXPECT_EQ(ChosenHistoryFile({{1, "a"}}, 3), 1) << "fewer files now";
    EXPECT_EQ(ChosenHistoryFile({}, 2), std::nullopt);
}

TEST_F(HistoryFolder, TheWindowShowsTheChosenFileOrADisabledNoFilesItem)
{
    DialogLook look;
    {
        // The empty window is destroyed by this inner scope before any record is written to the
        // folder.
        TFHistory empty(folder, std::nullopt, look);
        EXPECT_FALSE(empty.FileList()->isEnabled());
        EXPECT_EQ(empty.FileList()->currentText(), "No History Files");
        EXPECT_EQ(empty.Grid()->rowCount(), 0);
        EXPECT_EQ(empty.Chosen(), std::nullopt);
    }
    Append({{"Anna", 1, 10, 0, storage::GameKind::Local}, {"Boris", 2, 20, 0, storage::GameKind::Net}});
    TFHistory window(folder, std::nullopt, look);
    EXPECT_TRUE(window.FileList()->isEnabled());
    EXPECT_EQ(window.Chosen(), 1);
    ASSERT_EQ(window.Grid()->rowCount(), 2);
    EXPECT_EQ(window.Grid()->item(1, 2)->text().trimmed(), "Boris");
    // Row 1 holds Boris's net game, so its cells use the net colour (0, 128, 0).
    EXPECT_EQ(window.Grid()->item(1, 0)->foreground().color(), QColor(0, 128, 0));
    EXPECT_EQ(window.Grid()->horizontalHeaderItem(6)->text(), "Type");
    EXPECT_EQ(window.Grid()->columnWidth(2), 210);
}

} // namespace
} // namespace corvane::windows

namespace corvane::windows {
namespace {

// The grid's headings are written small enough for the longest of them to fit its column.
TEST(HistoryWindow, EveryHeadingFitsItsColumnInEveryLanguage)
{
    for (int language = 0; language < corvane::words::LanguageCount; ++language) {
        DialogLook look;
        look.language = language;
        // A folder that does not exist leaves the window with no files; only the headings matter
        // here.
        const TFHistory window("no such folder", std::nullopt, look);
        const QHeaderView* header = window.Grid()->horizontalHeader();
        const QFontMetrics metrics(header->font());
        for (int c = 0; c < kHistoryColumns; ++c) {
            const QString heading = window.Grid()->horizontalHeaderItem(c)->text();
            // Each heading must leave at least 8 pixels of its column free.
            EXPECT_LE(metrics.horizontalAdvance(heading), header->sectionSize(c) - 8)
                << language << " " << heading.toStdString();
        }
    }
}

} // namespace
} // namespace corvane::windows
