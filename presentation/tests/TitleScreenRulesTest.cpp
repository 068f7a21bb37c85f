/*
 * Pins down TitleScreenRules: the x of each title letter from its shifts, a ten-letter palette
 * that turns on a tick count, four runners that circle a rectangle, and Reset. Letter positions
 * come from the static LetterXs. Colours and runner places come from an instance advanced by Tick,
 * so each test builds its own rules and counts ticks from zero.
 */
#include "presentation/TitleScreenRules.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

struct LetterCase {
    const char* why;
    std::u16string title;
    std::vector<int> xs;
};

TEST(TitleScreenRules, LettersStandWhereTheirShiftsPutThem)
{
    const LetterCase cases[] = {
        {"plain letters: 26 apart, centred on 381", u"CORVANE", {290, 316, 342, 368, 394, 420, 446}},
        {"a dash fifth of eight: x0 283, later letters 10 left, the dash 3 right", u"ABCD-EFG",
            {283, 309, 335, 361, 390, 403, 429, 455}},
        {"a wide letter: later ones 8 right, x0 5 left", u"AMB", {337, 363, 397}},
        {"Cyrillic wide letters count too", u"\u0416\u042EA", {332, 366, 400}},
        {"Q: later ones 6 right, x0 4 left", u"QA", {351, 383}},
        {"I and its accented form: 12 left later, 3 right itself, x0 6 right", u"IÍA", {357, 371, 382}},
        {"the last character still moves x0", u"AW", {350, 376}},
        {"at most ten letters; the I among them still counts", u"ABCDEFGHIJKL", {257, 283, 309, 335, 361, 387, 413, 439, 468, 479}},
        {"an empty title draws nothing", u"", {}},
    };
    for (const LetterCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(TitleScreenRules::LetterXs(c.title), c.xs);
    }
}

TEST(TitleScreenRules, ThePaletteMovesOneLetterRightEveryTenTicks)
{
    TitleScreenRules rules;
    EXPECT_EQ(rules.LetterColour(0), (TitleColour {128, 0, 128})); // c9
    EXPECT_EQ(rules.LetterColour(9), (TitleColour {0, 255, 0})); // c10
    std::vector<TitleColour> before;
    for (int i = 0; i < 10; ++i)
        before.push_back(rules.LetterColour(i));
    // Ten ticks leave every colour as it was; the turn comes on the eleventh tick, then on the
    // twenty-first.
    for (int tick = 1; tick <= 10; ++tick) {
        rules.Tick();
        for (int i = 0; i < 10; ++i)
            ASSERT_EQ(rules.LetterColour(i), before[static_cast<std::size_t>(i)]) << "tick " << tick;
    }
    // The eleventh tick turns it: each letter takes the colour of the letter before, the first the tenth's.
    rules.Tick();
    for (int i = 1; i < 9; ++i)
        EXPECT_EQ(rules.LetterColour(i), before[static_cast<std::size_t>(i - 1)]) << i;
    EXPECT_EQ(rules.LetterColour(9), before[8]);
    EXPECT_EQ(rules.LetterColour(0), before[9]);
    // Then every ten ticks again.
    const TitleColour second = rules.LetterColour(1);
    // Nine more ticks bring the count to twenty with no turn; the next tick turns the palette
    // again.
    for (int tick = 0; tick < 9; ++tick)
        rules.Tick();
    EXPECT_EQ(rules.LetterColour(1), second);
    rules.Tick();
    EXPECT_NE(rules.LetterColour(1), second);
}

TEST(TitleScreenRules, RunnersGoClockwiseAndComeBackToTheirCorners)
{
    struct RunnerCase {
        int runner;
        RunnerPlace firstStep;
        int lap;
    };
    const RunnerCase cases[] = {
        {0, {156, 68}, 1376},
        {1, {550, 69}, 1376}, // runner 2 first moves down the right edge
        {2, {155, 361}, 1376},
        {3, {549, 362}, 1375},
    };
    // Each runner starts at its corner in kStarts. ticks starts at 1 for the first step already
    // taken, and the 5000 cap ends the loop if a runner never returns.
    for (const RunnerCase& c : cases) {
        SCOPED_TRACE(c.runner + 1);
        TitleScreenRules rules;
        const RunnerPlace start = TitleScreenRules::kStarts[static_cast<std::size_t>(c.runner)];
        EXPECT_EQ(rules.Runner(c.runner), start);
        rules.Tick();
        EXPECT_EQ(rules.Runner(c.runner), c.firstStep);
        int ticks = 1;
        while (rules.Runner(c.runner) != start && ticks < 5000) {
            const RunnerPlace p = rules.Runner(c.runner);
            // Always on the rectangle's edge.
            ASSERT_TRUE(p.x == TitleScreenRules::kLeft || p.x == TitleScreenRules::kRight
                || p.y == TitleScreenRules::kTop || p.y == TitleScreenRules::kBottom)
                << p.x << "," << p.y;
            rules.Tick();
            ++ticks;
        }
        EXPECT_EQ(ticks, c.lap);
    }
}

TEST(TitleScreenRules, ResetBringsEverythingBack)
{
    TitleScreenRules rules;
    for (int i = 0; i < 123; ++i)
        rules.Tick();
    // Reset after 123 ticks, between palette turns, must restore both the runners and the palette
    // to a fresh instance's.
    rules.Reset();
    const TitleScreenRules fresh;
    for (int r = 0; r < TitleScreenRules::kRunners; ++r)
        EXPECT_EQ(rules.Runner(r), fresh.Runner(r));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(rules.LetterColour(i), fresh.LetterColour(i));
}

} // namespace
} // namespace corvane
