/*
 * Checks the menu's statistics panel rules. It covers the clock glyphs, the once-a-minute panel
 * switch, the fallback of kind 6 without an account, count shortening, the dynamic IQ rounding and
 * the digit rows. It also runs ReadPanel for every kind, against a TwinStatistics filled by
 * Answering and against NoService, whose reads give no answer. Each table-driven test runs its
 * cases under SCOPED_TRACE, so a failure names the case that broke.
 */
#include "presentation/menu/StatisticsPanelRules.h"

#include <gtest/gtest.h>

#include "presentation/menu/TwinStatistics.h"
#include "words/Words.h"

namespace corvane {
namespace {

using words::Language::English;

// Hour tens is left out when zero, so 9:05 gives three glyphs with the 9 at x 34. At 23:59 a "2"
// is added at x 14. The colon "GBClockP" joins only after 500 ms: 500 leaves it out, 501 and 999
// show it, and 23:59.010 has none.
TEST(MenuClockRules, HoursTensOnlyWhenNotZeroAndTheColonInTheSecondHalf)
{
    struct Case {
        int h, m, ms;
        std::vector<Glyph> glyphs;
    };
    const Case cases[] = {
        {9, 5, 0, {{"GBClock9", 34, 15}, {"GBClock0", 61, 15}, {"GBClock5", 81, 15}}},
        {9, 5, 500, {{"GBClock9", 34, 15}, {"GBClock0", 61, 15}, {"GBClock5", 81, 15}}},
        {9, 5, 501,
            {{"GBClock9", 34, 15}, {"GBClock0", 61, 15}, {"GBClock5", 81, 15}, {"GBClockP", 55, 24}}},
        {0, 0, 999, {{"GBClock0", 34, 15}, {"GBClock0", 61, 15}, {"GBClock0", 81, 15}, {"GBClockP", 55, 24}}},
        {23, 59, 10, {{"GBClock2", 14, 15}, {"GBClock3", 34, 15}, {"GBClock5", 61, 15}, {"GBClock9", 81, 15}}},
    };
    for (const Case& c : cases) {
        // The trace reads as h:m.ms, so a failing case shows which time broke.
        SCOPED_TRACE(std::to_string(c.h) + ":" + std::to_string(c.m) + "." + std::to_string(c.ms));
        EXPECT_EQ(ClockGlyphs(c.h, c.m, c.ms), c.glyphs);
    }
}

// Tick(minute, second) reports a kind only on the first tick inside second 1 of a minute, and the
// kind is minute mod 7 plus 1.
TEST(StatisticsPanelRules, SwitchesOnceAMinuteInItsFirstSecond)
{
    PanelSwitch panel;
    EXPECT_EQ(panel.Tick(36, 0), std::nullopt);
    EXPECT_EQ(panel.Tick(36, 1), 2); // 12:36:01: (36 mod 7) + 1
    // Once a minute has switched, its further ticks in second 1 must return nothing.
    for (int i = 0; i < 49; ++i)
        EXPECT_EQ(panel.Tick(36, 1), std::nullopt); // the rest of that second's ticks
    for (int s = 2; s < 60; ++s)
        EXPECT_EQ(panel.Tick(36, s), std::nullopt);
    EXPECT_EQ(panel.Tick(37, 0), std::nullopt);
    // (37 mod 7) + 1 = 3.
    EXPECT_EQ(panel.Tick(37, 1), 3);
    // A minute's first second that is missed by the ticks switches nothing.
    EXPECT_EQ(panel.Tick(38, 2), std::nullopt);
    // Minutes with no tick in second 1 are simply skipped, and 40 still gives (40 mod 7) + 1 = 6.
    EXPECT_EQ(panel.Tick(40, 1), 6);
}

// Without an account, kind 6 is shown as kind 7; every other kind passes through unchanged.
TEST(StatisticsPanelRules, KindSixNeedsAnAccount)
{
    EXPECT_EQ(PanelKindForMinute(40), 6);
    EXPECT_EQ(ShownPanelKind(6, false), 7);
    EXPECT_EQ(ShownPanelKind(6, true), 6);
    for (int kind : {1, 2, 3, 4, 5, 7})
        EXPECT_EQ(ShownPanelKind(kind, false), kind);
}

// Steps of 1000 cut the number down with truncation, not rounding, so 1,234,567 gives "1" with
// Mega. Giga is the last step, so 7,654,321,000,000 keeps four digits, "7654". Values under 1000,
// negatives included, stay whole.
TEST(StatisticsPanelRules, CountsShortenWithSuffixes)
{
    struct Case {
        std::int64_t n;
        CountText text;
    };
    const Case cases[] = {
        {0, {"0", ValueSuffix::None}},
        {999, {"999", ValueSuffix::None}},
        {1000, {"1", ValueSuffix::Kilo}},
        {999'999, {"999", ValueSuffix::Kilo}},
        {1'000'000, {"1", ValueSuffix::Mega}},
        {1'234'567, {"1", ValueSuffix::Mega}},
        {999'999'999, {"999", ValueSuffix::Mega}},
        {1'000'000'000, {"1", ValueSuffix::Giga}},
        {7'654'321'000'000, {"7654", ValueSuffix::Giga}},
        {-5, {"-5", ValueSuffix::None}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(ShortCount(c.n), c.text);
    }
}

// The cases agree with 100 * b / (a + b) rounded half to even: (1, 2) gives 66.67, shown as 67.
// (0, 0) gives 0 without dividing by zero.
TEST(StatisticsPanelRules, DynamicIqRoundsHalvesToEven)
{
    EXPECT_EQ(DynamicIq(0, 0), 0);
    EXPECT_EQ(DynamicIq(1, 1), 50);
    EXPECT_EQ(DynamicIq(1, 2), 67);
    EXPECT_EQ(DynamicIq(199, 1), 0); // 0.5 goes to 0
    EXPECT_EQ(DynamicIq(197, 3), 2); // 1.5 goes to 2
    EXPECT_EQ(DynamicIq(0, 5), 100);
}

// Up to three digits sit 20 apart with width 0. From four digits on, the spacing narrows (15, 12,
// 9), and width equals that spacing. A length of 0 or 7 gives no row.
TEST(StatisticsPanelRules, DigitPlacesByLength)
{
    struct Case {
        std::size_t length;
        std::vector<int> xs;
        int width;
    };
    const Case cases[] = {
        {1, {50}, 0},
        {2, {38, 58}, 0},
        {3, {29, 49, 69}, 0},
        {4, {27, 42, 57, 72}, 15},
        {5, {28, 40, 52, 64, 76}, 12},
        {6, {15, 24, 33, 42, 51, 60}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const auto row = DigitPlaces(c.length);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->xs, c.xs);
        EXPECT_EQ(row->width, c.width);
    }
    EXPECT_FALSE(DigitPlaces(0));
    EXPECT_FALSE(DigitPlaces(7));
}

// A service that answers every read.
TwinStatistics Answering()
{
    // Through ReadPanel these values come out as: kind 1 reads 70 (DynamicIq(30, 70)), kind 2
    // reads 1,234,567 as "1" Mega, and kind 7 shows counter 15.
    TwinStatistics twin;
    twin.statX = std::array<std::int64_t, 12> {1'234'567, 0, 30, 70};
    twin.tables[801] = {{"Ann", "1-001", 512}, {"Bob", "1-001", 400}};
    twin.tables[901] = {{"Droid", "2-003", -12}};
    twin.tables[1101] = {{"Acc", "1-001", 77}};
    twin.points["Me"] = 4321;
    twin.counter = 15;
    return twin;
}

// shownKind is the kind after the account fallback; colour, icon, value, suffix and hint are what
// ReadPanel must produce for it.
struct PanelCase {
    int kind;
    bool account;
    int shownKind;
    char colour;
    const char* icon;
    const char* value;
    ValueSuffix suffix;
    const char* hint;
};

// Kinds 3 to 5 show the first row of their table, so Ann's 512 wins over Bob's 400. Kind 6 needs
// the account's nick to find its points. Kind 6 without an account shows kind 7's club counter.
TEST(StatisticsPanelRules, EveryKindReadsItsValueAndWordsItsHint)
{
    const PanelCase cases[] = {
        {1, false, 1, 'R', "Windows", "70", ValueSuffix::None, "Dynamic IQ for Windows (percent)"},
        {2, false, 2, 'A', "Windows", "1", ValueSuffix::Mega, "Games played with PC"},
        {3, false, 3, 'G', "Windows", "512", ValueSuffix::None, "Best Windows Player: Ann"},
        {4, false, 4, 'Y', "Android", "-12", ValueSuffix::None, "Best Android Player: Droid"},
        {5, false, 5, 'V', "Account48", "77", ValueSuffix::None,
            "The best player of games from under the account: Acc"},
        {6, true, 6, 'L', "GQels128", "4321", ValueSuffix::None, "Qels"},
        {6, false, 7, 'N', "Account48", "15", ValueSuffix::None, "Club members: "},
        {7, true, 7, 'N', "Account48", "15", ValueSuffix::None, "Club members: "},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.kind);
        TwinStatistics twin = Answering();
        const std::optional<PanelAccount> account
            = c.account ? std::optional<PanelAccount>(PanelAccount {"Me"}) : std::nullopt;
        const PanelContent content = ReadPanel(c.kind, twin, account, English);
        EXPECT_EQ(content.kind, c.shownKind);
        EXPECT_EQ(content.colour, c.colour);
        EXPECT_EQ(content.icon, c.icon);
        EXPECT_EQ(content.value, c.value);
        EXPECT_EQ(content.suffix, c.suffix);
        EXPECT_EQ(content.hint, c.hint);
        // Each ReadPanel call makes exactly one read on the service.
        EXPECT_EQ(twin.reads, 1);
    }
}

// When the read fails, the value stays "00" and the hint gains "NO CONNECT". Kind 7's hint already
// ends with a space, so it shows two.
TEST(StatisticsPanelRules, FailedReadsLeaveDoubleNoughtAndSayNoConnect)
{
    const PanelCase cases[] = {
        {1, false, 1, 'R', "Windows", "00", ValueSuffix::None, "Dynamic IQ for Windows (percent): NO CONNECT"},
        {2, false, 2, 'A', "Windows", "00", ValueSuffix::None, "Games played with PC: NO CONNECT"},
        {3, false, 3, 'G', "Windows", "00", ValueSuffix::None, "Best Windows Player: NO CONNECT"},
        {4, false, 4, 'Y', "Android", "00", ValueSuffix::None, "Best Android Player: NO CONNECT"},
        {5, false, 5, 'V', "Account48", "00", ValueSuffix::None,
            "The best player of games from under the account: NO CONNECT"},
        {6, true, 6, 'L', "GQels128", "00", ValueSuffix::None, "Qels: NO CONNECT"},
        {7, false, 7, 'N', "Account48", "00", ValueSuffix::None, "Club members:  NO CONNECT"},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.kind);
        NoService none;
        const std::optional<PanelAccount> account
            = c.account ? std::optional<PanelAccount>(PanelAccount {"Me"}) : std::nullopt;
        const PanelContent content = ReadPanel(c.kind, none, account, English);
        EXPECT_EQ(content.kind, c.shownKind);
        EXPECT_EQ(content.value, c.value);
        EXPECT_EQ(content.hint, c.hint);
    }
}

// A table whose only row has the nick "#" counts as empty, just like a table with no rows: "00"
// and "No".
TEST(StatisticsPanelRules, EmptyTablesSayNo)
{
    TwinStatistics twin;
    twin.tables[801] = {{"#", "", 0}};
    twin.tables[901] = {};
    PanelContent content = ReadPanel(3, twin, std::nullopt, English);
    EXPECT_EQ(content.value, "00");
    EXPECT_EQ(content.hint, "Best Windows Player: No");
    content = ReadPanel(4, twin, std::nullopt, English);
    EXPECT_EQ(content.value, "00");
    EXPECT_EQ(content.hint, "Best Android Player: No");
}

// A zeroed statX gives "0", not the "00" of a failed read, so no games played stays apart from no
// connection.
TEST(StatisticsPanelRules, StatisticsAreAskedForThisGame)
{
    TwinStatistics twin = Answering();
    ReadPanel(1, twin, std::nullopt, English);
    EXPECT_EQ(twin.lastGame, kGameIdentity);
    // Kind 1 without games played: 0.
    twin.statX = std::array<std::int64_t, 12> {};
    EXPECT_EQ(ReadPanel(1, twin, std::nullopt, English).value, "0");
}

// The hint is the word's text followed directly by "NO CONNECT", so any separator belongs to the
// word in each language.
TEST(StatisticsPanelRules, HintsFollowTheLanguage)
{
    NoService none;
    const PanelContent content = ReadPanel(3, none, std::nullopt, words::Language::Russian);
    EXPECT_EQ(content.hint, words::ToUtf8(words::Text(words::W::BestWindowsPlayer, words::Language::Russian))
            + "NO CONNECT");
    EXPECT_NE(content.hint, ReadPanel(3, none, std::nullopt, English).hint);
}

} // namespace
} // namespace corvane
