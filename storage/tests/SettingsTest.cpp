/*
 * Tests the settings file, a 35-line text in labelled sections. SettingsText writes it and
 * ReadSettingsText reads it, applying lines in order and stopping at the first one it cannot
 * accept. A stop keeps what was already applied, while a short or overlong file applies nothing.
 * LoadSettings reads the file from disk and, in these tests, runs a ServiceAddressUpdate only
 * after a complete reading. SaveSettings writes the record, or skips writing after a failed list
 * check. Tests edit the default lines by index, 0-based in vectors and 1-based in case tables, and
 * compare whole Settings records. ConfigPageUpdate is checked against pages supplied by a lambda.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "TempFolder.h"
#include "storage/BuiltInAddresses.h"
#include "storage/ConfigPageUpdate.h"
#include "storage/NoAddressUpdate.h"
#include "storage/SettingsFile.h"
#include "storage/TextLines.h"

namespace corvane::storage {

// Failures show the record as its file and the three fields the file does not hold.
void PrintTo(const Settings& s, std::ostream* out)
{
    *out << testing::PrintToString(SettingsText(s)) << " account=" << s.accountAddress
         << " world=" << s.worldTopTenAvailable << " chat=" << s.chatAvailable;
}

namespace {

using test::ReadAll;
using test::TempFolder;
using test::WriteAll;

// Counts its runs, so a test sees whether the reading went through to the end.
class CountingUpdate final : public ServiceAddressUpdate {
public:
    // Leaves the settings untouched, so the only visible effect is the count.
    void Run(Settings&) override { ++runs; }
    // Read by the tests to tell whether LoadSettings reached the update step.
    int runs = 0;
};

// The record a complete file of defaults reads to: lines 26-31 hold their defaults too.
Settings FullDefaults()
{
    // Settings{} leaves these six fields empty, as the no-file test shows. Any complete file fills
    // them, so comparisons after a complete read use this record.
    Settings s;
    s.worldTopTenAddress = kBuiltInWorldTopTenAddress;
    s.nick = "Incognito";
    s.country = "1-001";
    s.city = "Moscow";
    s.sex = "M";
    s.statisticsAddress = kBuiltInStatisticsAddress;
    return s;
}

// The lines of the file written for the full defaults, to be changed by a test.
std::vector<std::string> DefaultLines()
{
    // A complete, valid file image that each test changes in only the line it checks.
    return SplitLines(SettingsText(FullDefaults()));
}

// The record read from `lines`, and whether the reading went through.
std::pair<Settings, bool> Read(const std::vector<std::string>& lines)
{
    // ReadSettingsText fills s even when it stops, so the record is returned together with the
    // completeness flag.
    Settings s;
    const bool complete = ReadSettingsText(JoinLines(lines), s);
    return {s, complete};
}

TEST(SettingsFile, DefaultsAreWrittenExactly)
{
    const std::string expected = std::string("<# General>\r\n011110141RL010020000\r\n<# Cards>\r\n0\r\n")
        + "<# Decks>\r\n000\r\n<# Individual>\r\n1#####\r\n<# Fonts>\r\nComic Sans MS\r\nComic Sans MS\r\n"
        + "FixedSys\r\nCourier New\r\n100\r\n100\r\n100\r\n100\r\n<# IP & Port>\r\n127.0.0.1\r\n25666\r\n"
        + "<# Background>\r\n020\r\n<# Name Of Player>\r\nMr.X\r\n<# World Top Ten>\r\n"
        + std::string(kBuiltInWorldTopTenAddress) + "\r\nIncognito\r\n1-001\r\nMoscow\r\nM\r\n"
        + std::string(kBuiltInStatisticsAddress) + "\r\n<# Save Games as GIF>\r\n\xEB\r\n1\r\n1000\r\n";
    EXPECT_EQ(SettingsText(FullDefaults()), expected);
}

TEST(SettingsFile, NoFileGivesTheDefaultsWithoutLines26To31)
{
    TempFolder folder;
    CountingUpdate update;
    const Settings s = LoadSettings(folder / "Corvix.ini", update);
    // Without a file, the record equals Settings{}, and the update is never run.
    EXPECT_EQ(s, Settings {});
    EXPECT_EQ(s.speed, 4);
    EXPECT_EQ(s.fontFixed, "FixedSys");
    EXPECT_EQ(s.nick, "");
    EXPECT_EQ(s.worldTopTenAddress, "");
    EXPECT_EQ(update.runs, 0);
}

TEST(SettingsFile, FirstSaveWithoutAFileReadsBackWithDefaultsAndKeepsTheLastLines)
{
    TempFolder folder;
    const ProgramFiles files = ProgramFiles::In(folder.Path(), folder.Path());
    NoAddressUpdate none;
    // Loads from a missing file, so the record still has its six empty fields when it is saved.
    Settings s = LoadSettings(files.settings, none);
    s.saveGif = true;
    s.frameDelay = 250;
    ASSERT_EQ(SaveSettings(s, files, false), SaveOutcome::Saved);

    Settings expected = FullDefaults();
    expected.saveGif = true;
    expected.frameDelay = 250;
    // The save wrote defaults in place of the empty fields, so reading back gives FullDefaults
    // plus the two changed values.
    EXPECT_EQ(LoadSettings(files.settings, none), expected);
}

TEST(SettingsFile, EveryFieldSurvivesSaveAndLoad)
{
    // Every field is moved away from its default, including text outside ASCII, so a field lost on
    // either the write or the read side shows up.
    Settings s;
    s.language = 7;
    s.sound = false;
    s.music = true;
    s.animation = false;
    s.flyingCards = false;
    s.clubView = 2;
    s.networkGame = true;
    s.ownCursor = false;
    s.speed = 6;
    s.windowSize = 5;
    s.installationCounted = false;
    s.likeSent = false;
    s.radioFromServer = false;
    s.captionTint = 7;
    s.newButtons = true;
    s.designFour = true;
    s.headerStyle = 3;
    s.menuDesign = 1;
    s.tableDesign = 1;
    s.touchButtons = true;
    s.touchCards = true;
    s.faceDeck = 47;
    s.backSet = 12;
    s.alwaysOneBack = true;
    s.openCards = false;
    s.fontDecor = "Times New Roman";
    s.fontSerif = "Arial";
    s.fontFixed = "Lucida Console";
    s.fontConew = "Консоль";
    s.sizeDecor = 50;
    s.sizeSerif = 150;
    s.sizeFixed = 75;
    s.sizeConew = 125;
    s.hostAddress = "192.168.0.10";
    s.port = "30000";
    s.backgroundPicture = 10;
    s.backgroundVariant = 6;
    s.lastLanName = "Пётр";
    s.worldTopTenAddress = "d29ybGQ=";
    s.nick = "Ёжик";
    s.country = "6-054";
    s.city = "Санкт-Петербур";
    s.sex = "W";
    s.statisticsAddress = "c3RhdHM=";
    s.saveGif = true;
    s.captureArea = 2;
    s.frameDelay = 5000;

    TempFolder folder;
    const ProgramFiles files = ProgramFiles::In(folder.Path(), folder.Path());
    ASSERT_EQ(SaveSettings(s, files, false), SaveOutcome::Saved);
    NoAddressUpdate none;
    EXPECT_EQ(LoadSettings(files.settings, none), s);
    // Loading and writing again reproduces the file byte for byte.
    EXPECT_EQ(SettingsText(LoadSettings(files.settings, none)), ReadAll(files.settings));
}

TEST(SettingsFile, ShortFilesApplyNothing)
{
    std::vector<std::string> lines = DefaultLines();
    lines[1] = "9000000000000000000";
    lines.pop_back();
    EXPECT_EQ(Read(lines), std::make_pair(Settings {}, false));

    TempFolder folder;
    // An empty file likewise applies nothing and does not run the update.
    WriteAll(folder / "Corvix.ini", "");
    CountingUpdate update;
    EXPECT_EQ(LoadSettings(folder / "Corvix.ini", update), Settings {});
    EXPECT_EQ(update.runs, 0);
}

TEST(SettingsFile, ACompleteReadingRunsTheAddressUpdate)
{
    TempFolder folder;
    WriteAll(folder / "Corvix.ini", SettingsText(FullDefaults()));
    CountingUpdate update;
    // A complete reading runs the update exactly once.
    EXPECT_EQ(LoadSettings(folder / "Corvix.ini", update), FullDefaults());
    EXPECT_EQ(update.runs, 1);
}

TEST(SettingsFile, FlagLinePositions)
{
    const struct {
        std::string_view line;
        std::function<bool(const Settings&)> holds;
        const char* what;
    } cases[] = {
        {"0110",
            [](const Settings& s) {
                return s.language == 0 && s.sound && s.music && s.animation && !s.flyingCards && s.speed == 4
                    && s.windowSize == 1 && s.installationCounted && s.headerStyle == 2;
            },
            "short line keeps the later defaults"},
        {"5", [](const Settings& s) { return s.language == 5; }, "language digit"},
        {"a", [](const Settings& s) { return s.language == 0; }, "languages above 9 read as English"},
        {"x", [](const Settings& s) { return s.language == 0; }, "unknown language"},
        {"00", [](const Settings& s) { return !s.sound && !s.music; }, "sound code 0"},
        {"02", [](const Settings& s) { return s.sound && !s.music; }, "sound code 2"},
        {"03", [](const Settings& s) { return !s.sound && s.music; }, "sound code 3"},
        {"09", [](const Settings& s) { return s.sound && s.music; }, "other sound code"},
        {"01x", [](const Settings& s) { return s.animation; }, "animation stays unless 0"},
        {"0111x", [](const Settings& s) { return s.clubView == 1; }, "club view other than 2"},
        {"01112x", [](const Settings& s) { return !s.networkGame; }, "network game only on 1"},
        {"0111101x", [](const Settings& s) { return s.speed == 4; }, "speed out of list"},
        {"01111017", [](const Settings& s) { return s.speed == 4; }, "speed 7"},
        {"011110161", [](const Settings& s) { return s.speed == 6; }, "speed 6"},
        {"0111101416", [](const Settings& s) { return s.windowSize == 1 && !s.installationCounted; },
            "window 6, no R"},
        {"011110141Rx1", [](const Settings& s) { return !s.likeSent && !s.radioFromServer; },
            "no L, radio from disk"},
        {"011110141RL08", [](const Settings& s) { return s.captionTint == 1; }, "tint 8 has no picture"},
        {"011110141RL05111",
            [](const Settings& s) {
                return s.captionTint == 5 && s.newButtons && s.designFour && s.headerStyle == 1;
            },
            "tint, buttons, design"},
        {"011110141RL01004", [](const Settings& s) { return s.headerStyle == 2; }, "style out of list"},
        {"011110141RL0100229", [](const Settings& s) { return s.menuDesign == 0 && s.tableDesign == 0; },
            "designs out of list"},
        {"011110141RL010020011", [](const Settings& s) { return s.touchButtons && s.touchCards; },
            "touch effects"},
        {"011110141RL0100200xx", [](const Settings& s) { return !s.touchButtons && !s.touchCards; },
            "touch effects unchanged"},
    };
    // None of these flag values stops the reading; an unknown value only keeps that field's
    // default.
    for (const auto& c : cases) {
        std::vector<std::string> lines = DefaultLines();
        lines[1] = c.line;
        const auto [s, complete] = Read(lines);
        EXPECT_TRUE(complete) << c.what;
        EXPECT_TRUE(c.holds(s)) << c.what << ": " << c.line;
    }
}

TEST(SettingsFile, ATintThatIsNotADigitStopsTheReading)
{
    std::vector<std::string> lines = DefaultLines();
    lines[1] = "311110141RL0x1002000";
    lines[3] = "9";
    const auto [s, complete] = Read(lines);
    EXPECT_FALSE(complete);
    EXPECT_EQ(s.language, 3); // read before the stop
    EXPECT_FALSE(s.newButtons);
    EXPECT_EQ(s.faceDeck, 0);
}

TEST(SettingsFile, LinesThatStopTheReading)
{
    const struct {
        int line;
        std::string_view text;
        const char* what;
    } cases[] = {
        {4, "abc", "face deck not a number"},
        {4, "", "face deck empty"},
        {6, "07", "back line of two characters"},
        {6, "x71", "back set not a number"},
        {8, "", "empty line 8"},
        {10, "A", "font name of one character"},
        {13, "", "empty font name"},
        {14, "", "empty size"},
        {16, "1OO", "size not a number"},
        {18, "", "empty label 18"},
        {20, "", "empty port"},
        {21, "", "empty label 21"},
        {22, "02", "background of two characters"},
        {22, "0x0", "background variant not a digit"},
        {23, "", "empty label 23"},
        {24, "", "empty LAN name"},
        {26, "", "empty world top-ten address"},
        {27, "", "empty nick"},
        {28, "1-01", "country of four characters"},
        {28, "1-0011", "country of six characters"},
        {29, "", "empty city"},
        {30, "", "empty sex"},
        {34, "two", "capture area not a number"},
        {35, "", "empty frame delay"},
    };
    // Each case breaks one line, and each must stop the reading.
    for (const auto& c : cases) {
        std::vector<std::string> lines = DefaultLines();
        lines[1] = "011110161RL010020000"; // speed 6: line 2 is applied before any stop
        lines[c.line - 1] = c.text;
        const auto [s, complete] = Read(lines);
        EXPECT_FALSE(complete) << c.what;
        EXPECT_EQ(s.speed, 6) << c.what;
    }
}

TEST(SettingsFile, AStopKeepsWhatWasReadAndDefaultsTheRest)
{
    std::vector<std::string> lines = DefaultLines();
    lines[3] = "12";
    lines[5] = "07";
    lines[9] = "Arial";
    const auto [s, complete] = Read(lines);
    EXPECT_FALSE(complete);
    EXPECT_EQ(s.faceDeck, 12);
    EXPECT_EQ(s.backSet, 0);
    EXPECT_EQ(s.fontDecor, "Comic Sans MS");
    EXPECT_EQ(s.nick, "");

    // Stopping after line 26 keeps the defaults of lines 26-31.
    lines = DefaultLines();
    lines[27] = "1-01";
    lines[28] = "Paris";
    const auto [late, lateComplete] = Read(lines);
    EXPECT_FALSE(lateComplete);
    EXPECT_EQ(late.city, "Moscow");
    EXPECT_EQ(late.statisticsAddress, kBuiltInStatisticsAddress);
}

TEST(SettingsFile, FieldValues)
{
    // Out-of-range values here fall back to a default without stopping the reading.
    const struct {
        int line;
        std::string_view text;
        std::function<bool(const Settings&)> holds;
        const char* what;
    } cases[] = {
        {6, "071", [](const Settings& s) { return s.backSet == 7 && s.alwaysOneBack; }, "back 071"},
        {6, "120", [](const Settings& s) { return s.backSet == 12 && !s.alwaysOneBack; }, "back 120"},
        {6, "131", [](const Settings& s) { return s.backSet == 0 && s.alwaysOneBack; },
            "back set 13 unknown"},
        {4, "48", [](const Settings& s) { return s.faceDeck == 0; }, "deck 48 unknown"},
        {8, "0", [](const Settings& s) { return !s.openCards; }, "open cards off"},
        {8, "x", [](const Settings& s) { return s.openCards; }, "open cards on"},
        {14, "49", [](const Settings& s) { return s.sizeDecor == 100; }, "size below range"},
        {22, "020", [](const Settings& s) { return s.backgroundPicture == 2 && s.backgroundVariant == 0; },
            "picture 2 variant 0"},
        {22, "103", [](const Settings& s) { return s.backgroundPicture == 10 && s.backgroundVariant == 3; },
            "picture 10 variant 3"},
        {22, "117", [](const Settings& s) { return s.backgroundPicture == 2 && s.backgroundVariant == 0; },
            "picture 11, variant 7 unknown"},
        {27, "ABCDEFGHIJKLMNOP", [](const Settings& s) { return s.nick == "ABCDEFGHIJKL"; },
            "nick cut to 12"},
        {28, "1-049", [](const Settings& s) { return s.country == "1-001"; }, "continent 1 ends at 048"},
        {28, "3-035", [](const Settings& s) { return s.country == "3-035"; }, "continent 3 ends at 035"},
        {28, "6-054", [](const Settings& s) { return s.country == "6-054"; }, "continent 6"},
        {28, "7-001", [](const Settings& s) { return s.country == "1-001"; }, "no continent 7"},
        {28, "1+001", [](const Settings& s) { return s.country == "1-001"; }, "no dash"},
        {28, "2- 12", [](const Settings& s) { return s.country == "1-001"; }, "number with a blank"},
        {29, "\xD1\xE0\xEC\xE0\xF0\xE0 \xED\xE0 \xC2\xEE\xEB\xE3\xE5!",
            [](const Settings& s) { return s.city == "Самара на Волге"; }, "city cut to 15 characters"},
        {30, "X", [](const Settings& s) { return s.sex == "M"; }, "sex X"},
        {30, "Woman", [](const Settings& s) { return s.sex == "W"; }, "sex from the first character"},
        {33, "\xEB", [](const Settings& s) { return !s.saveGif; }, "л: off"},
        {33, "\xE8", [](const Settings& s) { return s.saveGif; }, "и: on"},
        {33, "\xE8\xE8", [](const Settings& s) { return !s.saveGif; }, "only the single character"},
        {35, "9", [](const Settings& s) { return s.frameDelay == 1000; }, "delay below range"},
    };
    // For "131" the set 13 is unknown and falls back to 0, yet the third character still sets
    // alwaysOneBack. A country must be a continent digit, a dash and three digits within that
    // continent's range.
    for (const auto& c : cases) {
        std::vector<std::string> lines = DefaultLines();
        lines[c.line - 1] = c.text;
        const auto [s, complete] = Read(lines);
        EXPECT_TRUE(complete) << c.what;
        EXPECT_TRUE(c.holds(s)) << c.what;
    }
}

TEST(SettingsFile, WritingNeverProducesALineThatStopsTheReading)
{
    // Each change here would stop the reading if it were written as is.
    Settings s = FullDefaults();
    s.lastLanName = "";
    s.nick = "";
    s.city = "";
    // A country in the wrong form is written as the default.
    s.country = "Russia";
    s.fontSerif = "A";
    s.port = "";
    s.hostAddress = "10.0.0.1\r\nextra";
    s.captionTint = 0;
    s.saveGif = true;
    s.captureArea = 2;

    const std::string text = SettingsText(s);
    EXPECT_EQ(SplitLines(text).size(), 35u);
    Settings back;
    EXPECT_TRUE(ReadSettingsText(text, back));
    EXPECT_EQ(back.lastLanName, "Mr.X");
    EXPECT_EQ(back.nick, "Incognito");
    EXPECT_EQ(back.country, "1-001");
    EXPECT_EQ(back.fontSerif, "Comic Sans MS");
    EXPECT_EQ(back.hostAddress, "10.0.0.1  extra");
    // Tint 0 is not written; it reads back as 1, while the GIF flag and capture area keep their
    // values.
    EXPECT_EQ(back.captionTint, 1);
    EXPECT_TRUE(back.saveGif);
    EXPECT_EQ(back.captureArea, 2);
}

TEST(SettingsFile, DialogDesignIsStoredAsTwoFields)
{
    Settings s;
    // A default record has dialog design 1.
    EXPECT_EQ(DialogDesign(s), 1);
    // Designs 1-3 are stored in headerStyle with designFour off, so each switch must clear it.
    for (const int design : {2, 3, 1}) {
        SetDialogDesign(s, design);
        EXPECT_EQ(DialogDesign(s), design);
        EXPECT_FALSE(s.designFour);
    }
    SetDialogDesign(s, 3);
    SetDialogDesign(s, 4);
    // Design 4 sets designFour, and headerStyle keeps 3.
    EXPECT_EQ(DialogDesign(s), 4);
    EXPECT_EQ(s.headerStyle, 3); // kept for when design 4 is left again
}

TEST(SettingsFile, SavingIsSkippedAfterAFailedListCheckAndTheTuneIsDeleted)
{
    TempFolder folder;
    const ProgramFiles files = ProgramFiles::In(folder.Path(), folder.Path());
    // The temporary tune file is named inside the program folder.
    EXPECT_EQ(files.temporaryTune.filename(), "temp81_25.mid");
    WriteAll(files.temporaryTune, "MThd");
    // The true flag marks a failed list check. Saving is then skipped, the tune file is deleted,
    // and no settings file is created.
    EXPECT_EQ(SaveSettings(Settings {}, files, true), SaveOutcome::Skipped);
    EXPECT_FALSE(std::filesystem::exists(files.temporaryTune));
    EXPECT_FALSE(std::filesystem::exists(files.settings));
}

TEST(SettingsFile, WhatFollowsLine35NeitherStopsTheReadingNorCostsTheValues)
{
    // Changes several fields, including text outside ASCII, so the reading is shown to keep real
    // values and not only defaults.
    Settings s = FullDefaults();
    s.language = 3;
    s.speed = 6;
    s.lastLanName = "Пётр";
    s.nick = "Ёжик";
    s.frameDelay = 250;
    const std::string text = SettingsText(s);
    constexpr std::size_t kTail = 2 << 20; // beyond any whole-file limit a reader might set
    std::string lines;
    while (lines.size() < kTail)
        lines += "appended by hand\r\n";
    const struct {
        const char* what;
        std::string tail;
        std::uintmax_t sparseSize; // the file is then extended to this size with zero bytes
    } cases[] = {
        {"many lines", lines, 0},
        {"one long line", std::string(kTail, 'x'), 0},
        {"a gigabyte of zeros", "", std::uintmax_t {1} << 30},
    };
    // Only the first 35 lines are read. A tail of many lines, one long line, or a gigabyte of
    // zeros after them does not stop the reading or change any value.
    for (const auto& c : cases) {
        TempFolder folder;
        const ProgramFiles files = ProgramFiles::In(folder.Path(), folder.Path());
        // Each case gets its own folder, so no file is left over from the case before.
        WriteAll(files.settings, text + c.tail);
        if (c.sparseSize) std::filesystem::resize_file(files.settings, c.sparseSize);

        CountingUpdate update;
        const Settings loaded = LoadSettings(files.settings, update);
        EXPECT_EQ(loaded, s) << c.what;
        EXPECT_EQ(update.runs, 1) << c.what;

        // Saving at exit writes the values back; only the tail is gone.
        ASSERT_EQ(SaveSettings(loaded, files, false), SaveOutcome::Saved) << c.what;
        // The saved file is exactly the 35 lines again, so the tail is dropped.
        ASSERT_EQ(std::filesystem::file_size(files.settings), text.size()) << c.what;
        EXPECT_EQ(ReadAll(files.settings), text) << c.what;
    }
}

TEST(SettingsFile, AnOverlongLineIsNoSettingAndEndsTheReading)
{
    std::vector<std::string> lines = DefaultLines();
    lines[23] = std::string(1 << 20, 'N'); // the last LAN name
    TempFolder folder;
    WriteAll(folder / "Corvix.ini", JoinLines(lines));
    CountingUpdate update;
    // The result equals Settings{} with no update, as for a short file: the lines before this one
    // are not kept either.
    EXPECT_EQ(LoadSettings(folder / "Corvix.ini", update), Settings {});
    EXPECT_EQ(update.runs, 0);
}

TEST(SettingsFile, AFailedSaveLeavesTheOldFile)
{
    TempFolder folder;
    ProgramFiles files = ProgramFiles::In(folder.Path(), folder.Path());
    // The old file is made read-only, so the save cannot replace it.
    WriteAll(files.settings, "old");
    ::chmod(files.settings.c_str(), 0444);
    // The save reports Failed and the old contents stay.
    EXPECT_EQ(SaveSettings(Settings {}, files, false), SaveOutcome::Failed);
    EXPECT_EQ(ReadAll(files.settings), "old");

    // The target folder does not exist, so this save fails as well. Afterwards the folder holds
    // only the old settings file.
    files.settings = folder / "missing-folder" / "Corvix.ini";
    EXPECT_EQ(SaveSettings(Settings {}, files, false), SaveOutcome::Failed);
    // No temporary copy is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(ConfigPage, UpdatesTheAddresses)
{
    // Without a page, both services stay available, the file addresses stay, and the account takes
    // its built-in address.
    const struct {
        std::optional<std::string> page;
        bool worldTopTen;
        bool chat;
        std::string_view worldAddress;
        std::string_view statisticsAddress;
        std::string_view accountAddress;
        const char* what;
    } cases[] = {
        {std::nullopt, true, true, "fileWorld", "fileStats", kBuiltInAccountAddress, "no page"},
        {"WTGamesPause CTGamesPause", false, false, "fileWorld", "fileStats", kBuiltInAccountAddress,
            "paused"},
        {"x WTGamesPatt=bmV3#rest StatPath=c3Q=# AccPath=YWNj#", true, true, "bmV3", "c3Q=", "YWNj",
            "all three replaced"},
        {"WTGamesPatt=unterminated", true, true, "fileWorld", "fileStats", kBuiltInAccountAddress,
            "a value without # is ignored"},
        {"WTGamesPatt=#", true, true, "fileWorld", "fileStats", kBuiltInAccountAddress, "an empty value too"},
        {"AccPath", true, true, "fileWorld", "fileStats", kBuiltInAccountAddress, "word at the very end"},
    };
    // Each value is taken between its key's "=" and the next "#". A value with no "#" or with
    // nothing before it leaves the address from the file, and each "Pause" word clears its
    // service's flag.
    for (const auto& c : cases) {
        Settings s;
        s.worldTopTenAddress = "fileWorld";
        s.statisticsAddress = "fileStats";
        // The lambda stands in for fetching the page and returns the case's page text, or none.
        ConfigPageUpdate update([&] { return c.page; });
        update.Run(s);
        EXPECT_EQ(s.worldTopTenAvailable, c.worldTopTen) << c.what;
        EXPECT_EQ(s.chatAvailable, c.chat) << c.what;
        EXPECT_EQ(s.worldTopTenAddress, c.worldAddress) << c.what;
        EXPECT_EQ(s.statisticsAddress, c.statisticsAddress) << c.what;
        EXPECT_EQ(s.accountAddress, c.accountAddress) << c.what;
    }
}

} // namespace
} // namespace corvane::storage
