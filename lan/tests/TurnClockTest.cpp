/*
 * Tests TurnClock and ActingPosition. Start begins a countdown for a position, and each Tick takes
 * one second and reports a sound and whether time ran out. ActingPosition reads from a GameRecord
 * which position must act for a given local seat. Follow uses that position to restart the clock,
 * but only when the game has moved on or the clock was told to Forget.
 */
#include "lan/TurnClock.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corvane::lan {
namespace {

TEST(TurnClock, LocalClockTicksAloudAndRunsOut)
{
    TurnClock clock;
    // Position 3 is the one that sounds; the BeforePlay case marked local in the next test also
    // maps to 3.
    clock.Start(3);
    std::vector<ClockSound> sounds;
    int timeUps = 0;
    // Thirty ticks go past the run-out, so a total of one timeUp shows it is reported once, not on
    // every later tick.
    for (int i = 0; i < 30; ++i) {
        const ClockStep step = clock.Tick();
        sounds.push_back(step.sound);
        timeUps += step.timeUp;
    }
    EXPECT_EQ(timeUps, 1);
    EXPECT_EQ(clock.secondsLeft(), 0);
    // 18 seconds end with more than 7 left, then the last 7; the 26th runs out without a tick.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), ClockSound::Tick), 18);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), ClockSound::LastSeconds), 7);
    EXPECT_EQ(sounds[17], ClockSound::Tick);
    EXPECT_EQ(sounds[18], ClockSound::LastSeconds);
    EXPECT_EQ(sounds[25], ClockSound::None);
}

TEST(TurnClock, OtherPositionsCountDownSilentlyAndNeverRunOutHere)
{
    TurnClock clock;
    clock.Start(1);
    for (int i = 0; i < 30; ++i) {
        const ClockStep step = clock.Tick();
        EXPECT_EQ(step.sound, ClockSound::None);
        EXPECT_FALSE(step.timeUp);
    }
    EXPECT_EQ(clock.position(), 1);
    // The count stays at 0 after running out instead of going below it.
    EXPECT_EQ(clock.secondsLeft(), 0);
}

TEST(TurnClock, ActingPositionByState)
{
    struct Case {
        Byte state;
        int dealPhase;
        int localSeat;
        int expected;
    };
    // Positions depend on the local seat: the same BeforePlay record gives 3 for seat 1 and 2 for
    // seat 2.
    const Case cases[] = {
        {State::FirstRound2, 2, 2, 2},
        {State::SecondRound3, 2, 1, 3},
        {State::Play1, 2, 3, 1},
        {State::HumanPutOut, 2, 2, 3},
        {State::BeforePlay, 2, 1, 3}, // seat 1 confirms: local here
        {State::BeforePlay, 2, 2, 2}, // seat 1 sits at position 2 of seat 2
        {State::TrickDone, 2, 3, 1},
        {State::DealOver, 2, 2, 2},
    };
    for (const auto& c : cases) {
        GameRecord rec;
        rec.state = c.state;
        rec.dealPhase = c.dealPhase;
        EXPECT_EQ(ActingPosition(rec, c.localSeat), c.expected) << int(c.state) << " seat " << c.localSeat;
    }
    GameRecord waiting;
    // In deal phase 1, with the state left at its default, the first bidder is the one acting.
    waiting.dealPhase = 1;
    waiting.firstBidder = 2;
    EXPECT_EQ(ActingPosition(waiting, 1), 2);
    GameRecord over;
    over.state = State::GameOver;
    // Once the game is over no position acts, shown as 0.
    EXPECT_EQ(ActingPosition(over, 1), 0);
}

TEST(TurnClock, FollowRestartsOnlyWhenTheGameMoves)
{
    TurnClock clock;
    GameRecord rec;
    rec.dealPhase = 2;
    rec.state = State::FirstRound1;
    clock.Follow(rec, 1);
    EXPECT_EQ(clock.position(), 1);
    clock.Tick();
    // Following an unchanged record keeps the running count, so one second stays spent.
    clock.Follow(rec, 1);
    EXPECT_EQ(clock.secondsLeft(), TurnClock::kSeconds - 1);
    rec.state = State::FirstRound2;
    clock.Follow(rec, 1);
    EXPECT_EQ(clock.position(), 2);
    EXPECT_EQ(clock.secondsLeft(), TurnClock::kSeconds);

    // A player away: a countdown of its own, until the game is followed again from scratch.
    clock.StartFor(1, 20);
    clock.Follow(rec, 1);
    EXPECT_EQ(clock.position(), 1);
    EXPECT_EQ(clock.secondsLeft(), 20);
    // After Forget the next Follow starts again from the record, at the full kSeconds.
    clock.Forget();
    clock.Follow(rec, 1);
    EXPECT_EQ(clock.position(), 2);
    EXPECT_EQ(clock.secondsLeft(), TurnClock::kSeconds);
}

} // namespace
} // namespace corvane::lan
