/*
 * Tests the flight-path helpers against tabled cases. FlightSteps gives the points after the start
 * up to and including the destination, one per pixel along the longer axis, with the other
 * coordinate rounded half to even. DrawnSteps thins that path at the fastest speed, GroupFlight
 * turns several card paths into one frame count with per-frame positions, and PacedTarget decides
 * how many frames should be shown after a given time. Text writes a path as "x,y" pairs so each
 * case compares as one string.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "presentation/sprites/FlightPath.h"

namespace corvane {
namespace {

std::string Text(const std::vector<FlightPoint>& steps)
{
    std::string s;
    for (const FlightPoint& p : steps)
        s += (s.empty() ? "" : " ") + std::to_string(p.x) + "," + std::to_string(p.y);
    return s;
}

TEST(FlightPath, StepsFollowTheLongerAxisAndRoundHalvesToEven)
{
    struct Case {
        FlightPoint from, to;
        const char* path;
        const char* why;
    };
    // Each why string gives the value before rounding; on a tie, as in 0,0 to 3,-3, x moves by one
    // each step and y follows.
    const Case cases[] = {
        {{0, 0}, {4, 2}, "1,0 2,1 3,2 4,2", "y = x/2: 0.5 -> 0, 1.5 -> 2"},
        {{0, 0}, {4, -2}, "1,0 2,-1 3,-2 4,-2", "negative halves: -0.5 -> 0, -1.5 -> -2"},
        {{0, 1}, {2, 2}, "1,2 2,2", "1.5 rounds up to the even 2"},
        {{0, 0}, {2, 1}, "1,0 2,1", "0.5 rounds down to the even 0"},
        {{10, 10}, {7, 11}, "9,10 8,11 7,11", "leftwards: 10.333, 10.667"},
        {{0, 0}, {2, 6}, "0,1 1,2 1,3 1,4 2,5 2,6", "steep: y moves, x = y/3 rounded"},
        {{0, 0}, {1, -4}, "0,-1 0,-2 1,-3 1,-4", "steep upwards: x = 0.5 at y = -2 rounds to 0"},
        {{5, 5}, {5, 1}, "5,4 5,3 5,2 5,1", "vertical: x stays"},
        {{3, 7}, {0, 7}, "2,7 1,7 0,7", "horizontal: y stays"},
        {{0, 0}, {3, -3}, "1,-1 2,-2 3,-3", "diagonal: the x axis leads on a tie"},
        {{9, 9}, {9, 9}, "", "zero length: no step"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(FlightSteps(c.from, c.to)), c.path) << c.why;
}

TEST(FlightPath, ALongShallowFlightMovesXByOnePixelPerStep)
{
    // Here dx is 300 and dy is -100, so x leads with 300 steps, and y falls by a third per step
    // and never lands on a half; that is why lround, which rounds halves away from zero, agrees
    // with the path's rounding.
    const auto steps = FlightSteps({100, 300}, {400, 200});
    ASSERT_EQ(steps.size(), 300u);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const int x = 101 + static_cast<int>(i);
        ASSERT_EQ(steps[i].x, x);
        // y = 300 - (x - 100) / 3, never a half
        const double y = 300.0 - (x - 100) / 3.0;
        ASSERT_EQ(steps[i].y, static_cast<int>(std::lround(y))) << "step " << i + 1;
    }
    EXPECT_EQ(steps.back(), (FlightPoint {400, 200}));
}

TEST(FlightPath, TheFastestSpeedSkipsTheFirstStepUnlessItIsTheDestination)
{
    struct Case {
        FlightPoint from, to;
        FlightSpeed speed;
        const char* drawn;
    };
    // At S6 the first step is dropped only when more steps follow: 0,0 to 0,1 has one step, its
    // destination, and keeps it.
    const Case cases[] = {
        {{0, 0}, {3, 0}, FlightSpeed::S5, "1,0 2,0 3,0"},
        {{0, 0}, {3, 0}, FlightSpeed::S6, "2,0 3,0"},
        {{0, 0}, {3, 0}, FlightSpeed::S1, "1,0 2,0 3,0"},
        {{0, 0}, {0, 1}, FlightSpeed::S6, "0,1"},
        {{4, 4}, {4, 4}, FlightSpeed::S6, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(DrawnSteps(c.from, c.to, c.speed)), c.drawn) << static_cast<int>(c.speed);
    // The S6 path is exactly one point shorter than the S5 path, the dropped first step.
    EXPECT_EQ(DrawnSteps({0, 0}, {300, -100}, FlightSpeed::S6).size() + 1,
        DrawnSteps({0, 0}, {300, -100}, FlightSpeed::S5).size());
}

TEST(FlightPath, GroupFramesAtTheFastestSpeedAreHalved)
{
    struct Case {
        std::vector<CardMove> cards;
        int speed5, speed6;
        const char* why;
    };
    // Only S6 halves the frame count, rounding up (301 gives 151), while S1 matches S5; a card
    // that does not move still takes one frame.
    const Case cases[] = {
        {{{{0, 0}, {300, -100}}, {{10, 10}, {10, 20}}}, 300, 150, "the longest path sets the count"},
        {{{{0, 0}, {0, 301}}}, 301, 151, "an odd count rounds up"},
        {{{{5, 5}, {5, 5}}, {{1, 1}, {1, 1}}}, 1, 1, "cards already home are drawn once"},
        {{}, 0, 0, "no card, no frame"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GroupFlight(c.cards, FlightSpeed::S5).frames(), c.speed5) << c.why;
        EXPECT_EQ(GroupFlight(c.cards, FlightSpeed::S6).frames(), c.speed6) << c.why;
        EXPECT_EQ(GroupFlight(c.cards, FlightSpeed::S1).frames(), c.speed5) << c.why;
    }
}

TEST(FlightPath, GroupCardsStopAtTheirDestinations)
{
    // The first card has 5 steps and the second 2, so at S6 the group takes ceil(5 / 2) = 3
    // frames.
    const std::vector<CardMove> cards {{{0, 0}, {5, 0}}, {{0, 0}, {0, 2}}};
    const GroupFlight g(cards, FlightSpeed::S6);
    ASSERT_EQ(g.frames(), 3);
    // Frame 0 is the starting point, and each later frame advances two path steps, so card 0 is at
    // 2,0 after frame 1.
    EXPECT_EQ(g.Position(0, 0), (FlightPoint {0, 0}));
    EXPECT_EQ(g.Position(0, 1), (FlightPoint {2, 0}));
    EXPECT_EQ(g.Position(0, 3), (FlightPoint {5, 0}));
    EXPECT_EQ(g.Position(1, 1), (FlightPoint {0, 2}));
    EXPECT_EQ(g.Position(1, 3), (FlightPoint {0, 2})) << "a card that arrived stays";
    // MovesIn is true on the frame a card reaches a new point, including its arrival, and false
    // once it rests.
    EXPECT_TRUE(g.MovesIn(1, 1));
    EXPECT_FALSE(g.MovesIn(1, 2));
    EXPECT_TRUE(g.MovesIn(0, 3));
}

TEST(FlightPath, PacingKeepsTheRelativeRatesAndAlwaysMovesOn)
{
    struct Case {
        FlightSpeed speed;
        long long elapsedMs;
        int shown, total, target;
    };
    // At 16 ms from nothing shown, S1 to S4 aim at 8, 16, 32 and 48 frames. The target never
    // exceeds total, is at least one frame past shown, and at S5 and S6 it is exactly one frame
    // past shown, however long has passed.
    const Case cases[] = {
        {FlightSpeed::S1, 16, 0, 1000, 8},
        {FlightSpeed::S2, 16, 0, 1000, 16},
        {FlightSpeed::S3, 16, 0, 1000, 32},
        {FlightSpeed::S4, 16, 0, 1000, 48},
        {FlightSpeed::S4, 1000, 10, 300, 300},
        {FlightSpeed::S1, 0, 0, 300, 1},
        {FlightSpeed::S1, 1, 7, 300, 8},
        {FlightSpeed::S5, 5000, 3, 300, 4},
        {FlightSpeed::S6, 5000, 299, 300, 300},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PacedTarget(c.speed, c.elapsedMs, c.shown, c.total), c.target)
            << static_cast<int>(c.speed) << " at " << c.elapsedMs << " ms";
}

TEST(FlightPath, AStoredSpeedOutsideItsRangeTakesTheDefault)
{
    // Any setting outside 1..6 falls back to S4; inside that range the speed's value equals the
    // setting.
    for (const int bad : {0, 7, -1, 255})
        EXPECT_EQ(SpeedFromSetting(bad), FlightSpeed::S4) << bad;
    for (int s = 1; s <= 6; ++s)
        EXPECT_EQ(static_cast<int>(SpeedFromSetting(s)), s);
}

} // namespace
} // namespace corvane
