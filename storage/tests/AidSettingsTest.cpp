/*
 * Tests the aid settings, which are kept in their own key=value text file. The checks cover round
 * trips through the text, reading of damaged lines, loading from a missing or oversized file, and
 * saving. They also show that aids leave the main settings text untouched.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "storage/AidSettings.h"
#include "storage/SettingsFile.h"

namespace corvane::storage {
namespace {

using test::TempFolder;
using test::WriteAll;

// Every aid flag is on and the computer players are Expert, the opposite of a default AidSettings.
AidSettings AllOn()
{
    AidSettings a;
    a.players = ComputerPlayers::Expert;
    a.hints = a.lastTrick = a.legalCards = a.dealSummary = a.fewerClicks = true;
    return a;
}

} // namespace

TEST(AidSettings, TheTextReadsBackAsWritten)
{
    AidSettings some;
    some.lastTrick = true;
    some.fewerClicks = true;
    for (const AidSettings& aids : {AidSettings {}, AllOn(), some})
        EXPECT_EQ(ReadAidSettings(AidSettingsText(aids)), aids) << AidSettingsText(aids);
}

TEST(AidSettings, DamagedLinesKeepTheirDefaultsAndSpareTheRest)
{
    struct Case {
        const char* what;
        std::string text;
        AidSettings want;
    };
    AidSettings summaryOnly;
    summaryOnly.dealSummary = true;
    AidSettings expertOnly;
    expertOnly.players = ComputerPlayers::Expert;
    // Only the damaged line is ignored. A valid line after it is still read, as the unknown key
    // and binary cases show.
    const Case cases[] = {
        {"empty", "", {}},
        {"no equals sign", "hints\r\nlastTrick 1\r\n", {}},
        {"an unknown key", "colour=1\r\ndealSummary=1\r\n", summaryOnly},
        {"a value that is no flag", "dealSummary=yes\r\nhints=2\r\n", {}},
        {"an unknown player kind", "players=wizard\r\n", {}},
        {"LF line ends and a trailing line without end", "players=expert\nlastTrick=0", expertOnly},
        {"binary bytes", std::string("\0\xff=\x01\r\ndealSummary=1\r\n\xfe", 24), summaryOnly},
        {"a key with blanks is another key", " hints=1\r\ndealSummary=1\r\n", summaryOnly},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadAidSettings(c.text), c.want) << c.what;
}

TEST(AidSettings, AMissingFileGivesTheDefaultsAndASavedOneLoadsBack)
{
    TempFolder folder;
    const auto file = folder / "CorvaneAids.ini";
    // A missing file gives the defaults rather than an error.
    EXPECT_EQ(LoadAidSettings(file), AidSettings {});
    ASSERT_TRUE(SaveAidSettings(file, AllOn()));
    EXPECT_EQ(LoadAidSettings(file), AllOn());
    // A file far larger than any the program writes is not read.
    WriteAll(file, std::string(1 << 20, 'x') + "\r\nhints=1\r\n");
    EXPECT_EQ(LoadAidSettings(file), AidSettings {});
}

TEST(AidSettings, TheSettingsFileIsTheSameWhateverTheAids)
{
    Settings plain;
    Settings aided;
    aided.aids = AllOn();
    // Aids are stored only through SaveAidSettings, so two Settings that differ only in aids
    // produce identical settings text.
    EXPECT_EQ(SettingsText(aided), SettingsText(plain));
}

} // namespace corvane::storage
