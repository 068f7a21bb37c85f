/*
 * Covers deal scoring and the game sum-up, reading the record fields and the effects captured by
 * RecordingEffects. Played builds a spades table whose five tricks are done, with the maker's and
 * the next position's trick counts and the starting scores set. ScoreDeal then adds deal points
 * and moves the state to DealOver, or to GameOver once a score reaches seven. SumUpGame turns the
 * final scores into per-position results that sum to zero, sets the running total and emits the
 * sound, buttons and, online at seat 1, the results announcement. Position 3 is the local player
 * throughout.
 */
#include <gtest/gtest.h>

#include "RecordingEffects.h"
#include "TestHands.h"
#include "engine/Scoring.h"

namespace corvane::test {
namespace {

// A deal whose five tricks are played out: maker m took `taken`, the next position the rest.
Table Played(int maker, int taken, OneBased<int, 3> scores = {}, TableSetup setup = {})
{
    Table t = PlayingTable('S', maker, maker, {}, setup);
    t.rec.tricksWon[maker] = taken;
    // The third position's trick count is whatever PlayingTable left it at.
    t.rec.tricksWon[Next(maker)] = 5 - taken;
    t.rec.scores = scores;
    t.rec.trickNumber = 6;
    return t;
}

OneBased<int, 3> Scores(int s1, int s2, int s3)
{
    OneBased<int, 3> s;
    s[1] = s1;
    s[2] = s2;
    s[3] = s3;
    return s;
}

TEST(ScoreDeal, PointsByTricksTaken)
{
    struct Row {
        int taken;
        int makerGains;
        int eachOpponentGains;
    };
    // A maker with 3 or 4 tricks gains 1 and with all 5 gains 3. Under 3 the maker gains nothing
    // and each opponent gains 2. For example, maker 2 taking 1 trick from scores 1,1,1 gives
    // 3,1,3.
    const Row rows[] = {{0, 0, 2}, {1, 0, 2}, {2, 0, 2}, {3, 1, 0}, {4, 1, 0}, {5, 3, 0}};
    for (const Row& row : rows)
        for (int m = 1; m <= 3; ++m) {
            Table t = Played(m, row.taken, Scores(1, 1, 1));
            RecordingEffects fx;
            ScoreDeal(t, fx);
            for (int p = 1; p <= 3; ++p) {
                const int gain = p == m ? row.makerGains : row.eachOpponentGains;
                EXPECT_EQ(t.rec.dealPoints[p], gain)
                    << "maker " << m << " took " << row.taken << ", position " << p;
                EXPECT_EQ(t.rec.scores[p], 1 + gain)
                    << "maker " << m << " took " << row.taken << ", position " << p;
            }
            EXPECT_EQ(t.rec.state, State::DealOver);
            EXPECT_TRUE(fx.Has<effect::DealScore>());
        }
}

TEST(ScoreDeal, SoundForTheLocalPlayer)
{
    struct Row {
        int maker;
        int taken;
        const char* sound;
    };
    // Sounds follow position 3's view: its own march, its own make and its own euchre, then
    // another maker's euchre (good for 3) and another maker's make or march (bad for 3).
    const Row rows[] = {
        {3, 5, "WPlMore"},
        {3, 4, "WKoGutX"},
        {3, 3, "WKoGutX"},
        {3, 2, "WKoBadX"},
        {3, 0, "WKoBadX"},
        {1, 2, "WKoGutX"}, // another maker euchred
        {2, 0, "WKoGutX"},
        {1, 3, "WKoBadX"},
        {2, 5, "WKoBadX"},
    };
    for (const Row& row : rows) {
        Table t = Played(row.maker, row.taken);
        RecordingEffects fx;
        ScoreDeal(t, fx);
        EXPECT_EQ(fx.Sounds(), std::vector<std::string> {row.sound})
            << "maker " << row.maker << " took " << row.taken;
    }
}

TEST(ScoreDeal, LocalResultFollowsEveryDeal)
{
    // Maker 3 takes 3 tricks and goes from 4 to 5.
    Table t = Played(3, 3, Scores(2, 1, 4));
    RecordingEffects fx;
    ScoreDeal(t, fx);
    EXPECT_EQ(t.rec.scores, Scores(2, 1, 5));
    // The local result is 10 × (twice its own score minus the other two scores): (2×5 − 2 − 1) ×
    // 10 = 70.
    EXPECT_EQ(t.rec.localResult, (2 * 5 - 2 - 1) * 10);
    EXPECT_EQ(fx.Last<effect::MainButton>().caption, Caption::NextRound);
    EXPECT_TRUE(fx.Last<effect::MainButton>().enabled);
}

TEST(ScoreDeal, ReachingSevenEndsTheGame)
{
    // Maker 1 takes 4 tricks and goes from 6 to 7, which ends the game.
    Table t = Played(1, 4, Scores(6, 4, 5));
    t.rec.totalBefore = 200;
    RecordingEffects fx;
    ScoreDeal(t, fx);
    EXPECT_EQ(t.rec.scores, Scores(7, 4, 5));
    EXPECT_EQ(t.rec.state, State::GameOver);
    EXPECT_EQ(fx.Last<effect::MainButton>().caption, Caption::ToSumUp);
    EXPECT_TRUE(fx.Last<effect::MainButton>().enabled);
    EXPECT_FALSE(t.rec.gameOver) << "offline the flag waits for the sum-up";
    EXPECT_TRUE(fx.Pauses().empty());

    fx.Clear();
    SumUpGame(t, fx);
    // With scores 7,4,5: (14−4−5)×10 = 50, (8−7−5)×10 = −40, (10−7−4)×10 = −10, so the total goes
    // from 200 to 190.
    EXPECT_EQ(t.rec.results, Scores(50, -40, -10));
    EXPECT_EQ(t.rec.localResult, -10);
    EXPECT_EQ(t.rec.totalAfter, 190);
    EXPECT_TRUE(t.rec.gameOver);
    EXPECT_EQ(fx.Sounds(), std::vector<std::string> {"WKoBads"});
    EXPECT_TRUE(fx.Has<effect::Results>());
    EXPECT_FALSE(fx.Last<effect::MainButton>().enabled);
    EXPECT_EQ(fx.Last<effect::SecondButton>().caption, Caption::ExitToMenu);
    EXPECT_TRUE(fx.Last<effect::SecondButton>().enabled);
    EXPECT_TRUE(fx.Announced().empty());
}

TEST(ScoreDeal, BothOpponentsCanPassSevenOnOneEuchre)
{
    // Maker 3 is euchred with 2 tricks, so both opponents gain 2 at once: 6→8 and 5→7.
    Table t = Played(3, 2, Scores(6, 5, 2));
    RecordingEffects fx;
    ScoreDeal(t, fx);
    EXPECT_EQ(t.rec.scores, Scores(8, 7, 2));
    EXPECT_EQ(t.rec.state, State::GameOver);
    SumUpGame(t, fx);
    // (16−7−2)×10 = 70, (14−8−2)×10 = 40, (4−8−7)×10 = −110, which sum to zero.
    EXPECT_EQ(t.rec.results, Scores(70, 40, -110));
    EXPECT_EQ(t.rec.results[1] + t.rec.results[2] + t.rec.results[3], 0);
}

TEST(SumUpGame, SoundFollowsTheSignOfTheLocalResult)
{
    struct Row {
        OneBased<int, 3> scores;
        std::vector<std::string> sounds;
    };
    // Local results: (14−3−2)×10 = 90 is good, (2−7−6)×10 = −110 is bad, and exactly zero plays no
    // sound.
    const Row rows[] = {
        {Scores(3, 2, 7), {"WKoGood"}},
        {Scores(7, 3, 5), {}}, // 2 x 5 - 7 - 3 = 0
        {Scores(7, 6, 1), {"WKoBads"}},
    };
    for (const Row& row : rows) {
        Table t = Played(1, 3, row.scores);
        // The state is set straight to GameOver, so only the given scores matter here and the
        // tricks in Played are ignored.
        t.rec.state = State::GameOver;
        RecordingEffects fx;
        SumUpGame(t, fx);
        EXPECT_EQ(fx.Sounds(), row.sounds) << "local score " << row.scores[3];
        EXPECT_EQ(t.rec.results[1] + t.rec.results[2] + t.rec.results[3], 0);
        EXPECT_EQ(t.rec.totalAfter, t.rec.totalBefore + t.rec.results[3]);
    }
}

TEST(SumUpGame, OnlineSeatOneSendsTheResults)
{
    struct Row {
        TableMode mode;
        int seat;
        bool sends;
    };
    // Only an online table at seat 1 announces the results. Seat 2 online, offline and LAN host
    // stay silent.
    const Row rows[] = {{TableMode::Online, 1, true}, {TableMode::Online, 2, false},
        {TableMode::Offline, 1, false}, {TableMode::LanHost, 1, false}};
    for (const Row& row : rows) {
        Table t = Played(1, 3, Scores(7, 2, 3), TableSetup {row.mode, row.seat, false});
        RecordingEffects fx;
        SumUpGame(t, fx);
        EXPECT_EQ(
            fx.Announced(), row.sends ? std::vector<Message> {Message::Results} : std::vector<Message> {})
            << "mode " << int(row.mode) << " seat " << row.seat;
    }
}

TEST(ScoreDeal, OpenCardsShowTheStartHandsAgain)
{
    // Without open cards the hands stay empty after the scoring. With them, each hand is refilled
    // from its start hand and sorted under spades with the trumps last.
    for (bool open : {false, true}) {
        Table t = Played(2, 3);
        t.setup.openCards = open;
        t.rec.startHands[1] = SlotsFrom("AS 9H KC JD QD");
        t.rec.startHands[2] = SlotsFrom("JS JC AH TD 9C");
        t.rec.startHands[3] = SlotsFrom("KS QS 9S TH QC");
        RecordingEffects fx;
        ScoreDeal(t, fx);
        EXPECT_EQ(fx.Has<effect::OpenHands>(), open);
        if (!open) {
            for (int p = 1; p <= 3; ++p)
                EXPECT_EQ(t.rec.hands[p].count, 0);
            continue;
        }
        // In the hand order under spades trump.
        EXPECT_EQ(Text(t.rec.hands[1]), "9H KC JD QD AS");
        EXPECT_EQ(Text(t.rec.hands[2]), "AH 9C TD JC JS");
        EXPECT_EQ(Text(t.rec.hands[3]), "TH QC 9S QS KS");
        // Maker 2 took 3 tricks from 0, so it gains 1 either way.
        EXPECT_EQ(t.rec.scores[2], 1) << "the scoring is the same";
    }
}

} // namespace
} // namespace corvane::test
