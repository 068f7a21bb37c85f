/*
 * Tests the club player list. A member is a fixed-width line with a rating, games, a score and an
 * encoded password. The list file has 17 lines, and the last one carries three byte sums over the
 * first 16. Members fill five slots kept in rating order, and a separate top-ten table records
 * scores. In-memory tests build lines and lists with the helpers below. File tests write into a
 * TempFolder and read the bytes back, so each assertion sees what is actually on disk. Damage
 * cases mostly pass through Resummed, so the sums still match and only the one rule under test can
 * fail.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "TempFolder.h"
#include "storage/ByteSums.h"
#include "storage/FixedFields.h"
#include "storage/GeneralCount.h"
#include "storage/LocalGame.h"
#include "storage/MemberCaption.h"
#include "storage/MemberLine.h"
#include "storage/PlayerListFile.h"
#include "storage/StartupChecks.h"
#include "storage/TextLines.h"

namespace corvane::storage {
namespace {

using test::ReadAll;
using test::TempFolder;
using test::WriteAll;

// Formats through the same MemberLineText the code under test uses, so expected lines come from
// the real layout and carry no hand-typed padding.
std::string Line(std::string_view name, double rating, int games, int score, std::string_view password = "pw")
{
    return MemberLineText({std::string(name), rating, games, score, std::string(password)});
}

// A fresh list with members inserted in the given order.
PlayerList ListWith(const std::vector<std::string>& members)
{
    // InsertRecord's result converts to true whenever the line is accepted, even when the place it
    // holds is 0, as the rating-order test shows. So this only checks that every given line was
    // taken.
    PlayerList list = PlayerList::Fresh("abc");
    for (const std::string& line : members)
        EXPECT_TRUE(list.InsertRecord(line, false));
    return list;
}

// The lines of a list's file with line 17's sums made right again, as a careful hand edit would.
std::string Resummed(std::vector<std::string> lines)
{
    std::string joined;
    for (int n = 0; n < 16; ++n)
        joined += lines[n];
    const ByteSums sums = SumsOf(joined);
    lines[16] = lines[16].substr(0, 10) + ZeroPadded(sums.all, 6) + ZeroPadded(sums.even, 6)
        + ZeroPadded(sums.third, 6);
    return JoinLines(lines);
}

std::vector<std::string> Names(const PlayerList& list)
{
    std::vector<std::string> names;
    // Takes only the first three characters of each slot's name field, so the names in these tests
    // are three letters long and an empty slot reads as "###".
    for (int slot = 1; slot <= kMemberSlots; ++slot)
        names.emplace_back(Field(list.MemberLine(slot), 1, 3));
    return names;
}

TEST(MemberLine, HasTheFixedLayout)
{
    // The rating is written right-aligned with a comma and six decimals, and the whole line must
    // come to exactly kMemberLineLength.
    const std::string line = Line("Ivan", -0.25, 40, 150, "ab");
    EXPECT_EQ(line, "Ivan                 -0,250000     40    150" + StoredPassword("ab"));
    EXPECT_EQ(line.size(), kMemberLineLength);
    EXPECT_EQ(StoredPassword("ab"), "308309243243243");
    // Parsing pads the name to 20 characters and the password with blanks to five. An empty-slot
    // line does not parse as a member, yet IsEmptySlot recognises it.
    EXPECT_EQ(ParseMemberLine(line), (Member {LeftAligned("Ivan", 20), -0.25, 40, 150, "ab   "}));
    EXPECT_FALSE(ParseMemberLine(kEmptyMemberLine));
    EXPECT_TRUE(IsEmptySlot(kEmptyMemberLine));
}

TEST(MemberLine, PasswordsOfEveryByteComeBack)
{
    // Any byte value survives the encoding round trip. A short password is padded with blanks to
    // five characters and a long one is cut to five.
    EXPECT_EQ(PasswordOf(StoredPassword("\xC0\xFF\x01z")), "\xC0\xFF\x01z ");
    EXPECT_EQ(PasswordOf(StoredPassword("toolong")), "toolo");
    // Refused inputs are an empty string, a string of the wrong length, one holding a non-digit,
    // and 15-digit strings whose groups do not decode.
    for (const std::string_view bad :
        {"", "12345678901234", "21121121121121x", "210211211211211", "467211211211211"})
        EXPECT_FALSE(PasswordOf(bad)) << bad;
}

TEST(MemberLine, FieldsNeverOverflow)
{
    // Overlong names and out-of-range numbers still give a line of exactly the fixed length. Line
    // breaks inside a name never reach the line, so a member can never split the file's line
    // structure.
    EXPECT_EQ(Line("A name far longer than twenty", 1e9, 123'456'789, -1'000'000).size(), kMemberLineLength);
    EXPECT_EQ(Line("line\r\nbreak", 0, 1, 0).find_first_of("\r\n"), std::string::npos);
}

TEST(PlayerList, AFreshListPassesItsOwnCheckByteForByte)
{
    // Reading a fresh list back must reproduce every byte, which shows that Read's checks and
    // Text's formatting agree. A fresh list also carries its label and no RussianMark.
    const std::string text = PlayerList::Fresh("xyz").Text();
    const auto list = PlayerList::Read(text);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Text(), text);
    EXPECT_EQ(list->DistributionLabel(), "xyz");
    EXPECT_FALSE(list->RussianMark());
    EXPECT_EQ(SplitLines(text).size(), 17u);
    EXPECT_EQ(text.size(), 583u + 28 + 17 * 2);
    for (int slot = 1; slot <= kMemberSlots; ++slot)
        EXPECT_EQ(list->MemberLine(slot), kEmptyMemberLine);
}

TEST(PlayerList, DamagedFilesAreRecognised)
{
    const PlayerList list = ListWith({Line("Ann", 1.5, 3, 20)});
    const std::vector<std::string> good = SplitLines(list.Text());
    // Takes a 1-based line number and returns a copy of the good lines with that one line
    // replaced.
    const auto changed = [&](int line, std::string text) {
        std::vector<std::string> lines = good;
        lines[line - 1] = std::move(text);
        return lines;
    };
    const struct {
        std::string bytes;
        const char* what;
    } cases[] = {
        {JoinLines(changed(1, "Anm" + good[0].substr(3))), "one character changed"},
        {JoinLines(std::vector<std::string>(good.begin(), good.end() - 1)), "16 lines"},
        {JoinLines(changed(17, good[16])) + "\r\n", "18 lines"},
        {Resummed(changed(2, good[1] + "#")), "member line too long"},
        {Resummed(changed(16, "#" + good[15].substr(1))), "no marker"},
        {Resummed(changed(6, good[5].substr(0, 20) + "  1O0 ")), "top-ten score not a number"},
        {Resummed(changed(1, good[0].substr(0, 30) + "    x40" + good[0].substr(37))), "games not a number"},
        {Resummed(changed(1, good[0].substr(0, 44) + std::string(15, '9'))), "password out of range"},
        {JoinLines(changed(17, good[16].substr(0, 10) + "00000x000000000000")), "sums not a number"},
        {"", "empty"},
        {std::string(2000, '\n'), "only line ends"},
    };
    // The good lines pass after resumming, which shows Resummed itself gives valid sums, so each
    // case below fails for its own change.
    ASSERT_TRUE(PlayerList::Read(Resummed(good)));
    for (const auto& c : cases)
        EXPECT_FALSE(PlayerList::Read(c.bytes)) << c.what;
}

TEST(PlayerList, RemoveMemberMovesTheOthersUp)
{
    // Ratings 5 down to 1 keep the five members in this order.
    const PlayerList full = ListWith({Line("Aaa", 5, 1, 0), Line("Bbb", 4, 1, 0), Line("Ccc", 3, 1, 0),
        Line("Ddd", 2, 1, 0), Line("Eee", 1, 1, 0)});
    const struct {
        int slot;
        std::vector<std::string> names;
    } cases[] = {
        {1, {"Bbb", "Ccc", "Ddd", "Eee", "###"}},
        {3, {"Aaa", "Bbb", "Ddd", "Eee", "###"}},
        {5, {"Aaa", "Bbb", "Ccc", "Ddd", "###"}},
        {6, {"Aaa", "Bbb", "Ccc", "Ddd", "Eee"}},
        {0, {"Aaa", "Bbb", "Ccc", "Ddd", "Eee"}},
    };
    // Removing a member shifts the later ones up and leaves slot 5 empty. Slots 0 and 6 lie
    // outside 1..5, so they leave the list as it was.
    for (const auto& c : cases) {
        PlayerList list = full;
        list.RemoveMember(c.slot);
        EXPECT_EQ(Names(list), c.names) << c.slot;
    }
}

TEST(PlayerList, MembersStayInOrderOfRatingAndTiesGoToTheNewer)
{
    // The members are inserted out of order, and the list sorts them by rating.
    PlayerList list = ListWith({Line("Low", -1, 5, 0), Line("Top", 2, 5, 0), Line("Mid", 1, 5, 0)});
    EXPECT_EQ(Names(list), (std::vector<std::string> {"Top", "Mid", "Low", "###", "###"}));
    // New ties Mid at rating 1 and goes above it, because the newer record wins the tie. With
    // false, the result is place 0.
    EXPECT_EQ(list.InsertRecord(Line("New", 1, 6, 0), false), 0);
    EXPECT_EQ(Names(list), (std::vector<std::string> {"Top", "New", "Mid", "Low", "###"}));
    // Fif fills the fifth slot, so the list is full.
    list.InsertRecord(Line("Fif", -2, 1, 0), false);
    // A full list: a record below all five is not stored.
    const PlayerList before = list;
    // Neg has rating -3, below Fif's -2, so it is dropped and the file text is unchanged.
    list.InsertRecord(Line("Neg", -3, 1, -60), false);
    EXPECT_EQ(list.Text(), before.Text());
    // A record above the last pushes it out.
    list.InsertRecord(Line("Six", 0, 1, 0), false);
    EXPECT_EQ(Names(list), (std::vector<std::string> {"Top", "New", "Mid", "Six", "Low"}));
    // A line of the wrong length and an empty-slot line are both refused, with a result that
    // converts to false.
    EXPECT_FALSE(list.InsertRecord("too short", false));
    EXPECT_FALSE(list.InsertRecord(std::string(kEmptyMemberLine), false));
}

TEST(PlayerList, ACompletedCycleEntersTheTopTen)
{
    // With true, each record also enters the top ten. Empty places sort below any real score, so
    // each of the five inserts lands at place 1 and pushes the earlier ones down.
    PlayerList list = PlayerList::Fresh("abc");
    // Scores 300, 250, ... 100 on places 1-5, the empty rest below any real score.
    for (const int score : {100, 150, 200, 250, 300})
        ASSERT_EQ(list.InsertRecord(Line("P" + std::to_string(score), 0, 20, score), true), 1);
    // 150 ties P150 below 300, 250 and 200, and it takes the tie, so it gets place 4.
    EXPECT_EQ(list.InsertRecord(Line("Neo", 1, 40, 150), true), 4);
    EXPECT_EQ(list.TopTen(4).score, 150);
    EXPECT_EQ(Field(list.TopTen(4).name, 1, 3), "Neo");
    EXPECT_EQ(Field(list.TopTen(5).name, 1, 4), "P150"); // the older tie below
    // Neo, which has the highest rating, sits in member slot 1.
    EXPECT_EQ(Field(list.MemberLine(1), 39, 6), "     0"); // cycle score reset
    // Places 1-6 now hold real scores (300, 250, 200, 150, 150, 100), so -2800 takes place 7, the
    // first empty place.
    EXPECT_EQ(list.InsertRecord(Line("Bad", 1, 40, -2800), true), 7);

    // Ten real entries: a score below all of them gets no place and drops nothing.
    for (int i = 0; i < 3; ++i)
        list.InsertRecord(Line("Z", 0, 20, 500), true);
    // Three scores of 500 bring the table to exactly ten real entries, with -2800 the lowest.
    const TopTenEntry last = list.TopTen(10);
    // -2801 is below -2800, so the result is place 0: no place, and the tenth entry stays.
    EXPECT_EQ(list.InsertRecord(Line("Low", 0, 20, -2801), true), 0);
    EXPECT_EQ(list.TopTen(10).score, last.score);
    // After all these inserts, the list still passes Read's checks.
    EXPECT_TRUE(PlayerList::Read(list.Text()));
}

TEST(PlayerListFile, Checks)
{
    TempFolder folder;
    // A missing path, a good file, a one-byte change and a directory named like a list each map to
    // their own outcome.
    EXPECT_EQ(CheckPlayerList(folder / "Corvix.clb"), ListCheck::Missing);
    ASSERT_TRUE(WriteFreshList(folder / "Corvix.clb", "std"));
    EXPECT_EQ(CheckPlayerList(folder / "Corvix.clb"), ListCheck::Ok);
    std::string bytes = ReadAll(folder / "Corvix.clb");
    // Replacing one byte breaks the sums, so the file reads as Damaged.
    bytes[3] = '$';
    WriteAll(folder / "Corvix.clb", bytes);
    EXPECT_EQ(CheckPlayerList(folder / "Corvix.clb"), ListCheck::Damaged);
    std::filesystem::create_directory(folder / "folder.clb");
    EXPECT_EQ(CheckPlayerList(folder / "folder.clb"), ListCheck::Damaged);

    ASSERT_TRUE(WriteFreshList(folder / "Corvix.net", "std"));
    ::chmod((folder / "Corvix.net").c_str(), 0444);
    // A read-only file and a dot-prefixed file report Attributes even though their content is
    // valid.
    EXPECT_EQ(CheckPlayerList(folder / "Corvix.net"), ListCheck::Attributes);
    ASSERT_TRUE(WriteFreshList(folder / ".hidden", "std"));
    EXPECT_EQ(CheckPlayerList(folder / ".hidden"), ListCheck::Attributes);
}

TEST(PlayerListFile, StartupChecks)
{
    TempFolder folder;
    // Both program folders point into the same temporary folder, so every file these checks look
    // for starts out missing.
    const ProgramFiles files = ProgramFiles::In(folder.Path(), folder.Path());
    Settings settings;

    StartupChecks checks = RunStartupChecks(files, settings);
    ASSERT_EQ(checks.problems.size(), 1u); // the second list is not checked after the first ends it
    EXPECT_EQ(checks.problems[0].file, files.computerList);
    EXPECT_EQ(checks.problems[0].outcome, ListCheck::Missing);
    EXPECT_TRUE(checks.endProgram);
    EXPECT_TRUE(checks.SettingsBlocked());

    std::vector<std::string> lines = SplitLines(PlayerList::Fresh("clb").Text());
    lines[16][0] = '1';
    WriteAll(files.computerList, Resummed(lines));
    ASSERT_TRUE(WriteFreshList(files.lanList, "net"));
    ::chmod(files.lanList.c_str(), 0444);
    checks = RunStartupChecks(files, settings);
    // A read-only LAN list does not end the program. It sets noWrite instead, and the settings
    // stay blocked.
    EXPECT_FALSE(checks.endProgram);
    EXPECT_TRUE(checks.noWrite);
    EXPECT_TRUE(checks.SettingsBlocked());
    ASSERT_EQ(checks.problems.size(), 1u);
    EXPECT_EQ(checks.problems[0].outcome, ListCheck::Attributes);
    EXPECT_EQ(checks.distributionLabel, "net");
    EXPECT_EQ(settings.language, 1);

    ::chmod(files.lanList.c_str(), 0644);
    // Language 4 is set before a run with a fresh computer list, and the run leaves it alone.
    settings.language = 4;
    ASSERT_TRUE(WriteFreshList(files.computerList, "clb"));
    checks = RunStartupChecks(files, settings);
    EXPECT_TRUE(checks.problems.empty());
    EXPECT_FALSE(checks.noWrite);
    EXPECT_EQ(settings.language, 4);
}

TEST(PlayerListFile, OperationsRewriteTheFileWithNewSums)
{
    TempFolder folder;
    const auto file = folder / "Corvix.clb";
    ASSERT_TRUE(WriteFreshList(file, "std"));
    // With true the record enters the top ten at place 1 as well as a member slot.
    const InsertOutcome inserted = InsertRecord(file, Line("Ann", 1, 20, 60), true, false);
    EXPECT_EQ(inserted.place, 1);
    EXPECT_EQ(inserted.write, ListWrite::Written);
    EXPECT_EQ(CheckPlayerList(file), ListCheck::Ok);
    // Removing member 1 clears its slot, but the top-ten score of 60 stays, because the table is
    // separate from the slots.
    EXPECT_EQ(RemoveMember(file, 1, false), ListWrite::Written);
    const auto list = LoadPlayerList(file);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->MemberLine(1), kEmptyMemberLine);
    EXPECT_EQ(list->TopTen(1).score, 60);

    // The no-write flag: the place is still given, the file is not touched.
    const std::string before = ReadAll(file);
    // With the no-write flag, insert and remove still compute their results but report NotWritten.
    EXPECT_EQ(InsertRecord(file, Line("Bob", 1, 20, 90), true, true).write, ListWrite::NotWritten);
    EXPECT_EQ(RemoveMember(file, 1, true), ListWrite::NotWritten);
    EXPECT_EQ(ReadAll(file), before);

    // A file that went bad is left alone.
    WriteAll(file, "garbage");
    // Once the file fails its check, neither operation rewrites it.
    EXPECT_EQ(RemoveMember(file, 1, false), ListWrite::Damaged);
    EXPECT_EQ(InsertRecord(file, Line("Bob", 1, 20, 90), true, false).write, ListWrite::Damaged);
    EXPECT_EQ(ReadAll(file), "garbage");
}

TEST(LocalGame, AFinishedGameUpdatesTheMemberAndAfterACycleTheTopTen)
{
    TempFolder folder;
    const auto file = folder / "Corvix.clb";
    ASSERT_TRUE(WriteFreshList(file, "std"));
    // The third argument, true, enters a record in the top ten; both inserts here pass false, so
    // they only fill member slots.
    InsertRecord(file, Line("Other", 0.5, 7, 10), false, false);
    InsertRecord(file, Line("Ivan", 2.5, 39, 140, "key"), false, false);

    // Ivan already has 39 games and a score of 140, and this game adds 10.
    const LocalGame game {1, "Ivan", "key", 39, 140, 2.5, 10};
    const LocalGameOutcome outcome = FinishLocalGame(file, game, false);
    EXPECT_EQ(outcome.write, ListWrite::Written);
    // Traced through: 39 games plus this one make 40 and complete the cycle. 140 plus 10 gives
    // 150, which takes top-ten place 1. The member's score restarts at 0, its games become 40 and
    // its rating moves from 2.5 to 2.45.
    EXPECT_EQ(outcome.place, 1);
    EXPECT_DOUBLE_EQ(outcome.rating, 2.45);
    const auto list = LoadPlayerList(file);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->MemberLine(1), Line("Ivan", 2.45, 40, 0, "key"));
    // Slot 3 stays empty, so Ivan was updated in place rather than added again.
    EXPECT_EQ(list->MemberLine(3), kEmptyMemberLine);
    EXPECT_EQ(list->TopTen(1).score, 150);
    EXPECT_EQ(Field(list->MemberLine(2), 1, 5), "Other");

    // A new player whose first result is below all five members is not stored.
    for (int i = 0; i < 3; ++i)
        InsertRecord(file, Line("Some", 0, 1, 0), false, false);
    // Three more members fill slots 3-5. Neo's result of -60 gives a rating of -3, below all five,
    // so Neo is not stored, although the outcome still reports Written.
    const LocalGameOutcome newcomer = FinishLocalGame(file, {6, "Neo", "", 0, 0, 0, -60}, false);
    EXPECT_EQ(newcomer.write, ListWrite::Written);
    EXPECT_DOUBLE_EQ(newcomer.rating, -3);
    for (int slot = 1; slot <= kMemberSlots; ++slot)
        EXPECT_NE(Field(LoadPlayerList(file)->MemberLine(slot), 1, 3), "Neo");
}

TEST(LocalGame, AFailedWriteKeepsTheOldList)
{
    TempFolder folder;
    const auto file = folder / "Corvix.clb";
    ASSERT_TRUE(WriteFreshList(file, "std"));
    InsertRecord(file, Line("Ivan", 1, 5, 0), false, false);
    const std::string before = ReadAll(file);
    ::chmod(file.c_str(), 0444);
    // The file is read-only, so the update reports Failed and the bytes on disk stay as they were.
    EXPECT_EQ(FinishLocalGame(file, {1, "Ivan", "", 5, 0, 1, 20}, false).write, ListWrite::Failed);
    EXPECT_EQ(ReadAll(file), before);
}

TEST(PlayerListFile, RenamingKeepsTheCountersAndWritesOnce)
{
    TempFolder folder;
    const auto file = folder / "Corvix.clb";
    ASSERT_TRUE(WriteFreshList(file, "std"));
    InsertRecord(file, Line("Ann", 3, 9, 40, "old"), false, false);
    InsertRecord(file, Line("Ivan", 1, 5, 20, "key"), false, false);
    // The new name must be exactly 20 characters, so this one ends in a blank.
    const std::string name20 = "Maximilian Wolfgang ";
    const RenameOutcome renamed = RenameMember(file, 2, name20, StoredPassword("new"), false);
    EXPECT_EQ(renamed.write, ListWrite::Written);
    EXPECT_EQ(renamed.slot, 2);
    const auto list = LoadPlayerList(file);
    ASSERT_TRUE(list);
    // Only the name and password change; rating 1, games 5 and score 20 are kept. The other
    // member's line is untouched.
    EXPECT_EQ(list->MemberLine(2), Line("Maximilian Wolfgang", 1, 5, 20, "new"));
    EXPECT_EQ(list->MemberLine(1), Line("Ann", 3, 9, 40, "old"));

    // Refused without a change: an empty slot, a slot out of range, a name of the wrong width, a bad password.
    const std::string before = ReadAll(file);
    const struct {
        int slot;
        std::string name;
        std::string password;
    } refused[] = {
        {3, name20, StoredPassword("x")},
        {0, name20, StoredPassword("x")},
        {6, name20, StoredPassword("x")},
        {1, "Short", StoredPassword("x")},
        {1, name20, "12345"},
    };
    for (const auto& r : refused) {
        // Every refusal reports Damaged and leaves the file byte for byte as it was.
        EXPECT_EQ(RenameMember(file, r.slot, r.name, r.password, false).write, ListWrite::Damaged) << r.slot;
        EXPECT_EQ(ReadAll(file), before);
    }
    // A failed write keeps the old list.
    ::chmod(file.c_str(), 0444);
    // A valid rename on a read-only file reports Failed, and the old list stays.
    EXPECT_EQ(RenameMember(file, 1, name20, StoredPassword("x"), false).write, ListWrite::Failed);
    EXPECT_EQ(ReadAll(file), before);
}

TEST(MemberCaption, ShowsTheClubView)
{
    const std::string line = Line("Ivan", -0.25, 47, 150);
    // View 1 shows the name, the games within the cycle (47 appears as 7) and the score.
    EXPECT_EQ(MemberCaption(line, 1), LeftAligned("Ivan", 20) + "      7       150");
    // View 2 shows the total games and the rating with two decimals.
    EXPECT_EQ(MemberCaption(line, 2), LeftAligned("Ivan", 20) + "       47   -0,25");
    EXPECT_EQ(MemberCaption(kEmptyMemberLine, 1), std::string(20, '#') + "    ###    ######");
    EXPECT_EQ(MemberCaption(kEmptyMemberLine, 2), std::string(20, '#') + "  #######  ######");
}

TEST(MemberCaption, ALongNameIsShortenedToFit)
{
    const std::string line = Line("Maximilian Alexander", 1, 3, 0);
    // Widths in proportion to the length: the caption fits when shorter than `room` characters.
    const auto narrow = [](int room) {
        // Measures a caption in proportion to its byte count, so whether it fits depends only on
        // its length.
        return [room](std::string_view utf8) { return static_cast<int>(utf8.size()) * 361 / room; };
    };
    EXPECT_EQ(FittedMemberCaption(line, 1, narrow(38)), MemberCaption(line, 1));
    // When the caption is too wide, the name is cut and "..." is appended, while the counters stay
    // whole.
    EXPECT_EQ(FittedMemberCaption(line, 1, narrow(35)), "Maximilian Ale...      3         0");
    // Only blanks removed: no dots.
    const std::string spaced = Line("Ivan", 1, 3, 0);
    // Trailing blanks of the name are dropped first. A caption that fits after that needs no dots.
    EXPECT_EQ(FittedMemberCaption(spaced, 1, narrow(30)), "Ivan        " + std::string("      3         0"));
    // Never below four characters of the name.
    EXPECT_EQ(FittedMemberCaption(line, 1, narrow(1)), "M...      3         0");
}

TEST(GeneralCount, Values)
{
    // The fifth field is the sum of the third and fourth, as 120 + -40 gives 80.
    EXPECT_EQ(LocalCount(10, -40, 120, 2.5), (TCount {"10", "10", "120", "-40", "80", "  2,50", "  2,05"}));
    EXPECT_EQ(LocalCount(40, 30, 0, 0).Count_KonCur, "20");
    // At 40 games this field reads "20" and at 41 it reads "1", so the count starts over after 40.
    EXPECT_EQ(LocalCount(41, 30, 0, 0).Count_KonCur, "1");
    // AccountCount and TourneyCount end with "?". The same sum rule holds here, 100 + 20 = 120 and
    // 250 + -10 = 240, and 30.5 and 1499.5 are shown as 30 and 1500.
    EXPECT_EQ(AccountCount(5, 20, 100, 3, 30.5), (TCount {"5", "4", "100", "20", "120", "30", "?"}));
    EXPECT_EQ(TourneyCount(7, -10, 250, 1499.5), (TCount {"7", "-", "250", "-10", "240", "1500", "?"}));
}

} // namespace
} // namespace corvane::storage
