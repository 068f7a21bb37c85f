// The rating formulas, the cycle of 20, the rewards and the uploads of a finished game.
#include "online/rules/GameUploads.h"
#include "online/rules/RatingRules.h"

#include <gtest/gtest.h>

namespace corvane::online {
namespace {

// PreCharged on an empty record counts the game up front: Kon 1 and rating 1/20 - 70 = -69.95.
TEST(RatedGame, FirstGameIsChargedThenTakesItsResult)
{
    const TQelGame charged = PreCharged(TQelGame{});
    EXPECT_EQ(charged.Kon, 1);
    EXPECT_NEAR(charged.Rating, -69.95, 1e-9);
    // AfterRatedGame does not count the game again; it swaps the -70 charge for the result, giving
    // 1/20 + 30 = 30.05.
    const RatedEnd end = AfterRatedGame(charged, 30);
    EXPECT_NEAR(end.record.Rating, 30.05, 1e-9);
    EXPECT_EQ(end.record.Kon, 1);
    EXPECT_EQ(end.record.KonL, 1);
    EXPECT_EQ(end.record.Score, 30);
    EXPECT_FALSE(end.cycleCompleted);
}

TEST(RatedGame, RatingIsGamesOver20PlusTheAverageResult)
{
    // Results 30, -40, 100: after each the rating is Kon/20 + sum/Kon; while charged, the game counts -70.
    struct Step {
        int result;
        double charged;
        double ended;
    };
    // The second step traced: charged, (30 - 70)/2 + 2/20 = -19.9; ended, (30 - 40)/2 + 2/20 =
    // -4.9.
    const Step steps[] = {
        {30, 1 / 20.0 - 70, 1 / 20.0 + 30},
        {-40, 2 / 20.0 + (30 - 70) / 2.0, 2 / 20.0 + (30 - 40) / 2.0},
        {100, 3 / 20.0 + (30 - 40 - 70) / 3.0, 3 / 20.0 + (30 - 40 + 100) / 3.0},
    };
    TQelGame record;
    for (const Step& step : steps) {
        // Charge and then end, in the same order as a real rated game.
        record = PreCharged(record);
        EXPECT_NEAR(record.Rating, step.charged, 1e-9) << record.Kon;
        record = AfterRatedGame(record, step.result).record;
        EXPECT_NEAR(record.Rating, step.ended, 1e-9) << record.Kon;
    }
}

TEST(RatedGame, TheChargeKeepsTheCycleAsItStands)
{
    TQelGame stored;
    stored.Kon = 7;
    stored.KonL = 6;
    stored.Score = 120;
    stored.Best = 300;
    // The charge changes only Kon and Rating, so an unfinished game never enters the cycle's
    // count, score or best.
    const TQelGame charged = PreCharged(stored);
    EXPECT_EQ(charged.KonL, 6);
    EXPECT_EQ(charged.Score, 120);
    EXPECT_EQ(charged.Best, 300);
}

TEST(RatedGame, CycleOfTwenty)
{
    struct Case {
        int konl, score, best, sessions, result;
        bool completed;
        int newKonl, newScore, newBest, newSessions, cycleScore;
    };
    // The cycle completes when KonL reaches 20 with this game. The cycle score is the stored score
    // plus the result. On completion KonL and Score reset to 0 and Sessions goes up by one. Best
    // takes the cycle score if it is higher or if Sessions was 0: case four has -300 - 20 = -320
    // as its first best.
    const Case cases[] = {
        {18, 200, 500, 1, 20, false, 19, 220, 500, 1, 220},
        {19, 600, 500, 1, 40, true, 0, 0, 640, 2, 640},  // a new best
        {19, 300, 500, 1, -20, true, 0, 0, 500, 2, 280}, // the best stays
        {19, -300, 0, 0, -20, true, 0, 0, -320, 1, -320}, // a first cycle sets the best even below zero
    };
    for (const Case& c : cases) {
        TQelGame read;
        read.Kon = 40;
        read.KonL = c.konl;
        read.Score = c.score;
        read.Best = c.best;
        read.Sessions = c.sessions;
        const RatedEnd end = AfterRatedGame(read, c.result);
        EXPECT_EQ(end.cycleCompleted, c.completed) << c.konl << " " << c.score;
        EXPECT_EQ(end.record.KonL, c.newKonl);
        EXPECT_EQ(end.record.Score, c.newScore);
        EXPECT_EQ(end.record.Best, c.newBest);
        EXPECT_EQ(end.record.Sessions, c.newSessions);
        EXPECT_EQ(end.cycleScore, c.cycleScore);
    }
}

TEST(RatedGame, PlaceRewards)
{
    // Place 1 earns 25, places 2 to 10 earn 10, and any other place, zero and negatives included,
    // earns nothing.
    const std::pair<long long, int> cases[] = {{1, 25}, {2, 10}, {10, 10}, {11, 0}, {0, 0}, {-1, 0}};
    for (const auto& [place, qels] : cases) EXPECT_EQ(PlaceReward(place), qels) << place;
}

TEST(RatedGame, WorldTopRowCarriesThePlayerAndTheVersion)
{
    const TQelRecord row = WorldTopRow("Ann", "Riga", "LV", 140, "F");
    EXPECT_EQ(row.Nick, "Ann");
    EXPECT_EQ(row.City, "Riga");
    EXPECT_EQ(row.Country, "LV");
    EXPECT_EQ(row.Score, 140);
    EXPECT_EQ(row.R07, "F");
    // R08 carries kProgramVersion, the same slot that the world rows read elsewhere show as
    // "5.7f".
    EXPECT_EQ(row.R08, kProgramVersion);
    EXPECT_EQ(row.R09, "#");
    EXPECT_EQ(row.R10, "#");
}

TEST(GameUploads, DealCountsByHowThePlayerSat)
{
    using A = std::array<int, 12>;
    struct Case {
        PlayedAs as;
        int result;
        bool cycle;
        A counts;
    };
    // Twelve counters. An offline game adds 1 at index 0, plus 1 at index 1 if it ended a cycle. A
    // win goes to index 2 and a loss, as its size, to index 3; 0 goes to neither. A LAN host adds
    // only index 4 and online seat 1 only index 5. A LAN client or any other online seat adds
    // nothing.
    const Case cases[] = {
        {PlayedAs::Offline, 30, false, A{1, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {PlayedAs::Offline, -40, true, A{1, 1, 0, 40, 0, 0, 0, 0, 0, 0, 0, 0}},
        {PlayedAs::Offline, 0, false, A{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {PlayedAs::LanHost, 50, false, A{0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {PlayedAs::LanClient, 50, true, A{}},
        {PlayedAs::OnlineSeat1, -10, false, A{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
        {PlayedAs::OnlineOther, -10, false, A{}},
    };
    for (const Case& c : cases) EXPECT_EQ(DealCounts(c.as, c.result, c.cycle), c.counts) << static_cast<int>(c.as);
}

TEST(GameUploads, SoundUnlessACycleEnded)
{
    EXPECT_EQ(SoundAfter(10, false), ResultSound::Good);
    EXPECT_EQ(SoundAfter(-10, false), ResultSound::Bad);
    EXPECT_EQ(SoundAfter(0, false), ResultSound::None);
    // A cycle that just ended silences the usual sound even for a win.
    EXPECT_EQ(SoundAfter(10, true), ResultSound::None);
}

TEST(GameUploads, WorldTopTenWindowEveryTwentiethLocalOfflineGame)
{
    struct Case {
        PlayedAs as;
        bool rated;
        int game;
        bool opens;
    };
    // The world-top window opens only for unrated offline games whose count is a positive multiple
    // of 20; game 0 does not open it.
    const Case cases[] = {
        {PlayedAs::Offline, false, 20, true}, {PlayedAs::Offline, false, 19, false},
        {PlayedAs::Offline, false, 40, true}, {PlayedAs::Offline, true, 20, false},
        {PlayedAs::LanHost, false, 20, false}, {PlayedAs::Offline, false, 0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(OpensWorldWrite(c.as, c.rated, c.game), c.opens) << c.game;
}

TEST(GameUploads, StartupStatistics)
{
    EXPECT_EQ(FirstStartCount(false), 1);
    // A false argument counts one start and true counts none; of the three tags shown only "idd"
    // sends no startup statistics.
    EXPECT_EQ(FirstStartCount(true), 0);
    EXPECT_TRUE(SendsStartupStatistics(""));
    EXPECT_TRUE(SendsStartupStatistics("web"));
    EXPECT_FALSE(SendsStartupStatistics("idd"));
}

} // namespace
} // namespace corvane::online
