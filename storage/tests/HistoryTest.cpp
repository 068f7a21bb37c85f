/*
 * Tests the game history storage. This covers the fixed 114-byte game line with its end and sums
 * lines, and appending through AppendHistory into numbered files. It also covers the checks that
 * reject altered or damaged files, and the view helpers that list files and rows. Every record
 * gets the same fixed stamp, and each test works in a temporary folder of its own. Failed writes
 * are provoked by a file standing in for a folder, a read-only mode or a lowered file size limit.
 * A snapshot then shows that nothing on disk changed.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <map>
#include <optional>

#include <sys/resource.h>
#include <sys/stat.h>

#include "TempFolder.h"
#include "storage/Cp1251.h"
#include "storage/FixedFields.h"
#include "storage/HistoryFile.h"
#include "storage/HistoryLine.h"
#include "storage/HistoryName.h"
#include "storage/HistoryView.h"
#include "storage/TextLines.h"

namespace corvane::storage {
namespace {

using test::ReadAll;
using test::TempFolder;
using test::WriteAll;

const HistoryStamp kStamp {"09:05", "12.03.2024"};

// Builds a record from name, games, result, rating and kind. Kind 0 is the default.
HisStr Game(
    std::string name = "Ivan", int games = 1, int result = 20, double rating = 1, std::uint8_t kind = 0)
{
    return {std::move(name), games, result, rating, kind};
}

AppendOutcome Append(const std::filesystem::path& folder, const HisStr& record)
{
    // Passes the single record as a span of length one.
    return AppendHistory(folder, {&record, 1}, kStamp);
}

TEST(HistoryLine, Layout)
{
    const std::string line = GameLineText(Game("Ivan", 12, -35, 0, GameKind::Net), kStamp);
    ASSERT_EQ(line.size(), kHistoryLineLength);
    // Field layout: time 5, date 10, name 51, games 3, result 10, rating 10 with a decimal comma,
    // then a 10-byte type mark. That makes 99 bytes.
    EXPECT_EQ(line.substr(0, 99),
        "09:0512.03.2024Ivan" + std::string(47, ' ') + " 12       -35      0,00N#########");
    const ByteSums sums = LineSums(line);
    EXPECT_EQ(
        line.substr(99), ZeroPadded(sums.all, 5) + ZeroPadded(sums.even, 5) + ZeroPadded(sums.third, 5));

    const std::string end = EndLineText();
    // The end line has a fixed three-byte start, then '#' up to byte 99, followed by its own sums.
    EXPECT_EQ(end.substr(0, 99), "$\xB5}" + std::string(96, '#'));
    EXPECT_EQ(end.size(), kHistoryLineLength);
    // A sums line holds three ten-digit zero-padded numbers, 30 characters in all.
    EXPECT_EQ(SumsLineText({1, 22, 333}), "000000000100000000220000000333");
}

TEST(HistoryLine, EveryFieldKeepsItsWidth)
{
    const struct {
        HisStr record;
        HistoryStamp stamp;
        std::size_t position;
        std::string_view field;
        const char* what;
    } cases[] = {
        {Game(std::string(60, 'x')), kStamp, 16, std::string(51, 'x'), "name of 60 cut to 51"},
        {Game(), {"9:05", "1.2.24"}, 1, " 9:05    1.2.24", "short time and date right-aligned"},
        {Game(), {"09:05:33", "Wednesday, 12 March 2024"}, 1, "09:05Wednesday,Ivan", "long ones cut"},
        {Game("a", 1234), kStamp, 67, "234", "games above 999 keep three digits"},
        {Game("a", 1, 2'000'000'000), kStamp, 70, " 999999999", "result held within ten characters"},
        {Game("a", 1, 0, 1e12), kStamp, 80, "9999999,99", "rating held within ten characters"},
        {Game("a", 1, 0, -1e12), kStamp, 80, "-999999,99", "negative rating too"},
        {Game("a", 1, 0, 12.5), kStamp, 80, "     12,50", "rating"},
        {Game("a\r\nb"), kStamp, 16, "a  b", "line breaks in a name"},
        {Game("a", 1, 0, 0, 2), kStamp, 90, "T#########", "tournament mark"},
        {Game("a", 1, 0, 0, 9), kStamp, 90, "##########", "unknown kind"},
    };
    for (const auto& c : cases) {
        const std::string line = GameLineText(c.record, c.stamp);
        EXPECT_EQ(line.size(), kHistoryLineLength) << c.what;
        // Positions are 1-based, hence position - 1. The name starts at 16, games at 67, result at
        // 70, rating at 80 and the type mark at 90.
        EXPECT_EQ(line.substr(c.position - 1, c.field.size()), c.field) << c.what;
    }
}

TEST(HistoryFile, TheFirstGameCreatesFileOne)
{
    TempFolder folder;
    const auto history = folder / "History";
    const AppendOutcome outcome = Append(history, Game());
    EXPECT_EQ(outcome.write, HistoryWrite::Written);
    EXPECT_EQ(outcome.number, 1);
    EXPECT_EQ(outcome.games, 1);
    const auto file = history / "Corvix_I0001.hst";
    const std::vector<std::string> lines = SplitLines(ReadAll(file));
    // Four lines: the game, the end line, the sums over those two, and an empty last line.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], GameLineText(Game(), kStamp));
    EXPECT_EQ(lines[1], EndLineText());
    EXPECT_EQ(lines[2], SumsLineText(LineSums(lines[0]) += LineSums(lines[1])));
    EXPECT_EQ(lines[3], "");
    // The file ends with the 30-character sums, a CR LF, and an empty line's CR LF: 34 bytes in
    // all.
    EXPECT_EQ(ReadAll(file).substr(ReadAll(file).size() - 34), lines[2] + "\r\n\r\n");

    const HistoryCheck check = CheckHistoryFile(history, 1);
    EXPECT_TRUE(check.valid);
    EXPECT_EQ(check.games, 1);
    EXPECT_FALSE(check.fileDate.empty());
    // File 2 was never written, so it is not valid.
    EXPECT_FALSE(CheckHistoryFile(history, 2).valid);
}

TEST(HistoryFile, AFullFileMovesOnToTheNextNumber)
{
    TempFolder folder;
    const std::vector<HisStr> four(4, Game());
    for (int i = 0; i < 209; ++i)
        ASSERT_EQ(AppendHistory(folder.Path(), four, kStamp).write, HistoryWrite::Written);
    const std::vector<HisStr> three(3, Game());
    // 209 batches of four make 836 games, and three more make 839.
    EXPECT_EQ(AppendHistory(folder.Path(), three, kStamp).games, 839);
    const AppendOutcome last = Append(folder.Path(), Game("Last"));
    EXPECT_EQ(last.number, 1);
    // The 840th game still goes into file 1. The 841st opens file 2 with a count of one.
    EXPECT_EQ(last.games, 840);
    const AppendOutcome next = Append(folder.Path(), Game("Next"));
    EXPECT_EQ(next.number, 2);
    EXPECT_EQ(next.games, 1);
    EXPECT_EQ(CheckHistoryFile(folder.Path(), 1).games, 840);
}

TEST(HistoryFile, AChangedCharacterMakesTheFileInvalidAndItIsWrittenAnew)
{
    TempFolder folder;
    ASSERT_EQ(Append(folder.Path(), Game("First")).write, HistoryWrite::Written);
    ASSERT_EQ(Append(folder.Path(), Game("Second")).write, HistoryWrite::Written);
    const auto file = HistoryFilePath(folder.Path(), 1);
    std::string bytes = ReadAll(file);
    // Byte 21 lies inside the name field. The stored sums no longer match, so the file is invalid.
    bytes[20] = 'X';
    WriteAll(file, bytes);
    EXPECT_FALSE(CheckHistoryFile(folder.Path(), 1).valid);
    // Listing stops at the first invalid file, and here that is file 1.
    EXPECT_TRUE(HistoryFileItems(folder.Path()).empty());

    const AppendOutcome outcome = Append(folder.Path(), Game("Third"));
    EXPECT_EQ(outcome.number, 1);
    // The invalid file is not continued. It is written anew, holding only the new game.
    EXPECT_EQ(outcome.games, 1);
    ASSERT_EQ(HistoryRows(folder.Path(), 1).size(), 1u);
    // Cell 2 is the name column.
    EXPECT_EQ(HistoryRows(folder.Path(), 1)[0].cells[2].substr(0, 5), "Third");
}

TEST(HistoryFile, DamagedContent)
{
    const std::string game = GameLineText(Game(), kStamp);
    const std::string end = EndLineText();
    const std::string sums = SumsLineText(LineSums(game) += LineSums(end));
    const struct {
        std::string bytes;
        bool valid;
        const char* what;
    } cases[] = {
        {JoinLines({game, end, sums, ""}), true, "as written"},
        {JoinLines({game, end, sums}), true, "without the last empty line"},
        {game + "\n" + end + "\n" + sums + "\n", true, "bare line feeds"},
        {JoinLines({game + "tail", end, SumsLineText(LineSums(game) += LineSums(end))}), true,
            "a longer line is summed over its first 99 bytes"},
        {JoinLines({game, end}), false, "no sums line"},
        {JoinLines({game}), false, "no end line"},
        {JoinLines({game.substr(0, 113), end, sums}), false, "a short game line"},
        {JoinLines({game, end, sums.substr(0, 29)}), false, "a short sums line"},
        {JoinLines({game, end, "00000x0000" + sums.substr(10)}), false, "sums not decimal"},
        {JoinLines({game, end, std::string(30, '9')}), false, "sums too large for a number"},
        {JoinLines({"", end, sums}), false, "an empty line"},
        {"", false, "empty file"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadHistoryText(c.bytes).valid, c.valid) << c.what;
}

TEST(HistoryFile, ContinuingAFileKeepsEveryGameItHeld)
{
    // A valid file without its last empty line: continuing must not drop a game with it.
    TempFolder folder;
    const std::string game = GameLineText(Game("Old"), kStamp);
    const std::string end = EndLineText();
    WriteAll(HistoryFilePath(folder.Path(), 1),
        JoinLines({game, end, SumsLineText(LineSums(game) += LineSums(end))}));
    // Old game plus new game gives 2, and the old one stays first.
    EXPECT_EQ(Append(folder.Path(), Game("New")).games, 2);
    EXPECT_EQ(HistoryRows(folder.Path(), 1)[0].cells[2].substr(0, 3), "Old");
}

TEST(HistoryFile, RefusedAppends)
{
    TempFolder folder;
    // An empty batch, a batch of five and a record of kind 4 are each refused. GameLineText still
    // writes '#' for an unknown kind.
    EXPECT_EQ(AppendHistory(folder.Path(), {}, kStamp).write, HistoryWrite::Failed);
    const std::vector<HisStr> five(5, Game());
    EXPECT_EQ(AppendHistory(folder.Path(), five, kStamp).write, HistoryWrite::Failed);
    EXPECT_EQ(Append(folder.Path(), Game("a", 1, 0, 0, 4)).write, HistoryWrite::Failed);

    // A read-only file cannot be replaced: the failure is reported and the file kept.
    ASSERT_EQ(Append(folder.Path(), Game()).write, HistoryWrite::Written);
    const auto file = HistoryFilePath(folder.Path(), 1);
    const std::string before = ReadAll(file);
    ::chmod(file.c_str(), 0444);
    EXPECT_EQ(Append(folder.Path(), Game()).write, HistoryWrite::Failed);
    EXPECT_EQ(ReadAll(file), before);

    // The folder name taken by a file.
    WriteAll(folder / "History", "");
    // A plain file named History stands where the folder should be.
    EXPECT_EQ(Append(folder / "History", Game()).write, HistoryWrite::Failed);
}

// Every file and folder under `root` with its bytes ("/" for a folder), to tell that nothing changed.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& root)
{
    // Names are relative to root, so snapshots taken at different times compare entry by entry.
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string name = std::filesystem::relative(entry.path(), root).string();
        entries[name] = entry.is_directory() ? "/" : ReadAll(entry.path());
    }
    return entries;
}

// Files of this process may grow no larger than `bytes` while it lives, as on a disk that is full:
// a write beyond fails instead of raising the signal that would end the test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lowered = old_;
        // Only the soft limit is lowered. The destructor restores the saved pair.
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // process.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // Copying is deleted so the old limit and handler are restored exactly once.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_ {};
    void (*oldHandler_)(int) = SIG_DFL;
};

TEST(HistoryFile, AFailedWriteIsReportedAndChangesNothing)
{
    namespace fs = std::filesystem;
    const struct {
        const char* what;
        // Runs after the first successful append, to spoil that folder or file.
        std::function<void(const fs::path& history)> spoil;
        bool fullDisk;
    } cases[] = {
        {"the folder name taken by a file",
            [](const fs::path& history) {
                fs::remove_all(history);
                WriteAll(history, "not a folder");
            },
            false},
        {"the file name taken by a folder",
            [](const fs::path& history) {
                const fs::path file = HistoryFilePath(history, 1);
                fs::remove(file);
                fs::create_directory(file);
                // The file inside keeps the folder non-empty, and the snapshot confirms it
                // survives.
                WriteAll(file / "inside", "kept");
            },
            false},
        {"a read-only file",
            [](const fs::path& history) { ::chmod(HistoryFilePath(history, 1).c_str(), 0444); }, false},
        {"a full disk", [](const fs::path&) {}, true},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const fs::path history = folder / "History";
        ASSERT_EQ(Append(history, Game("Old")).write, HistoryWrite::Written) << c.what;
        c.spoil(history);
        const auto before = Snapshot(folder.Path());

        AppendOutcome outcome;
        {
            // Far below the two game lines the new file needs.
            std::optional<FileSizeLimit> full;
            if (c.fullDisk) full.emplace(64);
            outcome = Append(history, Game("New"));
        }
        EXPECT_EQ(outcome.write, HistoryWrite::Failed) << c.what;
        // A failed append reports zero games.
        EXPECT_EQ(outcome.games, 0) << c.what;
        // The old file is intact and no temporary copy is left beside it.
        EXPECT_EQ(Snapshot(folder.Path()), before) << c.what;
    }
}

TEST(HistoryView, ListsFilesUpToTheFirstInvalidOne)
{
    TempFolder folder;
    EXPECT_TRUE(HistoryFileItems(folder.Path()).empty());
    // File 3 is never created, so only files 1 and 2 are listed even though file 4 is valid.
    for (const int number : {1, 2, 4}) {
        ASSERT_EQ(Append(folder / "src", Game()).write, HistoryWrite::Written);
        std::filesystem::copy_file(
            HistoryFilePath(folder / "src", 1), HistoryFilePath(folder.Path(), number));
    }
    const std::vector<HistoryFileItem> items = HistoryFileItems(folder.Path());
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].number, 2);
    EXPECT_EQ(items[1].Text(), "File I0002 " + items[1].date);

    // With no choice the last file is taken. A choice beyond the count falls back to the last
    // file, and zero files give 0.
    EXPECT_EQ(ChosenHistoryFile(std::nullopt, 2), 2);
    EXPECT_EQ(ChosenHistoryFile(1, 2), 1);
    EXPECT_EQ(ChosenHistoryFile(3, 2), 2);
    EXPECT_EQ(ChosenHistoryFile(std::nullopt, 0), 0);
}

TEST(HistoryView, RowsShowTheStoredCells)
{
    TempFolder folder;
    // The name is stored in code page 1251, and the rows give it back as UTF-8.
    const std::vector<HisStr> games {Game(Cp1251FromUtf8("Пётр"), 3, -35, -0.07, GameKind::Local),
        Game("A/B/C", 4, 10, 1, GameKind::Net), Game("x", 5, 0, 2, GameKind::Account),
        Game("y", 6, 0, 3, GameKind::Tourney)};
    ASSERT_EQ(AppendHistory(folder.Path(), games, kStamp).write, HistoryWrite::Written);
    const std::vector<HistoryRow> rows = HistoryRows(folder.Path(), 1);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].cells[0], "09:05");
    EXPECT_EQ(rows[0].cells[1], "12.03.2024");
    EXPECT_EQ(rows[0].cells[2].substr(0, 9), "Пётр "); // four Cyrillic letters, then blanks
    EXPECT_EQ(rows[0].cells[3], "  3");
    EXPECT_EQ(rows[0].cells[4], "       -35");
    // The rating is shown with a decimal comma and two places, so -0.07 becomes "-0,07".
    EXPECT_EQ(rows[0].cells[5], "     -0,07");
    EXPECT_EQ(rows[0].kind, RowKind::Local);
    EXPECT_EQ(rows[1].kind, RowKind::Net);
    EXPECT_EQ(rows[2].kind, RowKind::Account);
    EXPECT_EQ(rows[3].kind, RowKind::Tourney);
    // File 2 does not exist, so it has no rows.
    EXPECT_TRUE(HistoryRows(folder.Path(), 2).empty());
}

TEST(HistoryName, JoinsThePlayersOfANetworkedTable)
{
    EXPECT_EQ(HistoryName(GameKind::Local, "Comp1", "Comp2", "Ivan  "), "Ivan  ");
    EXPECT_EQ(HistoryName(GameKind::Account, "", "", "Nick"), "Nick");
    // A network name joins own, top and left with '/', trimming trailing blanks. Local and account
    // names are returned unchanged.
    EXPECT_EQ(HistoryName(GameKind::Net, "Left   ", "Top ", "Me  "), "Me/Top/Left");
    const std::string twenty(20, 'n');
    EXPECT_EQ(HistoryName(GameKind::Tourney, twenty, twenty, twenty).size(), 51u);
    // Three names of 20 plus two slashes give 62. The tournament name comes back at 51.
    EXPECT_EQ(HistoryName(GameKind::Net, twenty, twenty, twenty).size(), 62u);
}

} // namespace
} // namespace corvane::storage

namespace corvane::storage {

// An aided game is marked in the type mark's second character; every reader still sees its kind,
// and the file stays valid.
TEST(HistoryLine, TheAidMarkSitsInTheTypeMarksFiller)
{
    const struct {
        GameAid aid;
        const char* mark;
    } cases[] = {
        {GameAid::None, "L#########"},
        {GameAid::Hints, "LH########"},
        {GameAid::Expert, "LE########"},
        {GameAid::HintsAndExpert, "LB########"},
    };
    test::TempFolder folder;
    for (const auto& c : cases) {
        HisStr record = Game("Ivan", 3, 40, 2, GameKind::Local);
        record.aid = c.aid;
        const std::string line = GameLineText(record, kStamp);
        ASSERT_EQ(line.size(), kHistoryLineLength);
        // substr(89, 10) is the type mark at positions 90 to 99. Its first character stays the
        // kind letter.
        EXPECT_EQ(line.substr(89, 10), c.mark);
        EXPECT_EQ(AidOfLine(line), c.aid);
        ASSERT_EQ(Append(folder.Path(), record).write, HistoryWrite::Written);
    }
    // Each aided record went into file 1. The sums cover the mark, so the file still checks as
    // valid.
    EXPECT_TRUE(CheckHistoryFile(folder.Path(), 1).valid);
    const std::vector<HistoryRow> rows = HistoryRows(folder.Path(), 1);
    ASSERT_EQ(rows.size(), std::size(cases));
    for (const HistoryRow& row : rows)
        EXPECT_EQ(row.kind, RowKind::Local);
    // A line too short to hold the mark reads as no aid.
    EXPECT_EQ(AidOfLine("short"), GameAid::None);
}

} // namespace corvane::storage
