// Rated games against the real service: the charge, the result, the cycle of 20 with the account top ten
// and its reward, and a service that is down.
#include "LocalService.h"
#include "LoopbackHttpServer.h"
#include "TestMember.h"
#include "online/RatedGames.h"
#include "online/ServiceOperations.h"
#include "online/rules/RatingRules.h"

#include <gtest/gtest.h>

#include <atomic>

namespace corvane::online {
namespace {

// Each test gets its own service and database, with "rita" registered and logged in. Her state is
// set to GlobalRating so that games_ may start rated games.
class RatedGamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Port stays 0 when the service never printed its listening line; every later call would
        // reach nothing.
        ASSERT_GT(service_.Port(), 0) << "corvane-service did not start";
        TQelUser user = testing::TestMember("rita");
        ASSERT_EQ(RegisterAccount(client_, user), Outcome::Done);
        ASSERT_TRUE(LoginAccount(client_, user.Nick, user.Pw, user));
        account_.user = user;
        account_.state = AccountState::GlobalRating;
    }

    TQelGame Stored()
    {
        TQelGame game;
        // Read from the service itself, not from account_, so the tests see what was really
        // stored; a failed read fails the test and returns a default record.
        EXPECT_TRUE(ReadGameRecord(client_, "rita", "secret1", kGameField, game));
        return game;
    }

    // Plays one rated game to its end.
    RatedFinish Play(int result)
    {
        // Finish leaves the state at LocalResults, so every game needs GlobalRating again before
        // Start.
        account_.state = AccountState::GlobalRating;
        EXPECT_TRUE(games_.Start());
        return games_.Finish(result, true);
    }

    testing::LocalService service_;
    ServiceClient client_{ServiceAddresses::Under(service_.Base())};
    ClubAccount account_;
    int refusals_ = 0;
    int repeats_ = 0;
    // The callbacks are a refusal counter, a pause that returns at once so retries cost no time,
    // and a repeat question that counts and always declines. games_ must be declared after client_
    // and account_, which it is built from.
    RatedGames games_{client_, account_,
                      {[this] { ++refusals_; }, [](std::chrono::milliseconds) {}, [this] {
                           ++repeats_;
                           return false;
                       }}};
};

TEST_F(RatedGamesTest, FirstGameIsChargedThenTakesItsResult)
{
    ASSERT_TRUE(games_.Start());
    // Start has already stored the charge: Kon 1 and rating 1/20 - 70 = -69.95.
    const TQelGame charged = Stored();
    EXPECT_EQ(charged.Kon, 1);
    EXPECT_NEAR(charged.Rating, -69.95, 1e-6);
    // The copy keeps the record from before the charge.
    EXPECT_EQ(account_.game.Kon, 0);

    const RatedFinish finish = games_.Finish(30, true);
    EXPECT_TRUE(finish.saved);
    EXPECT_FALSE(finish.cycleCompleted);
    const TQelGame ended = Stored();
    // Finish replaces the charge with the result: 1/20 + 30 = 30.05.
    EXPECT_NEAR(ended.Rating, 30.05, 1e-6);
    EXPECT_EQ(ended.KonL, 1);
    EXPECT_EQ(ended.Score, 30);
    EXPECT_EQ(account_.state, AccountState::LocalResults);
    EXPECT_EQ(refusals_, 0);
}

TEST_F(RatedGamesTest, OnlyStateThreePlaysForTheRating)
{
    account_.state = AccountState::LocalResults;
    EXPECT_FALSE(games_.Start());
    EXPECT_EQ(Stored().Kon, 0);
}

TEST_F(RatedGamesTest, TwentiethGameWritesTheAccountTopTenAndItsReward)
{
    // Nineteen games of 30 leave KonL at 19. The twentieth, worth 40, makes the cycle score 570 +
    // 40 = 610; as the table's only entry it takes place 1, which earns a reward of 25.
    for (int game = 1; game < kCycleGames; ++game) {
        const RatedFinish finish = Play(30);
        ASSERT_TRUE(finish.saved) << game;
        ASSERT_FALSE(finish.cycleCompleted) << game;
    }
    EXPECT_EQ(Stored().KonL, 19);
    const RatedFinish last = Play(40);
    EXPECT_TRUE(last.cycleCompleted);
    EXPECT_EQ(last.cycleScore, 19 * 30 + 40);
    EXPECT_EQ(last.place, 1);
    EXPECT_EQ(last.reward, 25);
    EXPECT_EQ(account_.user.R04, 25);
    EXPECT_EQ(ReadPoints(client_, "rita"), 25);

    const TQelGame stored = Stored();
    EXPECT_EQ(stored.KonL, 0);
    EXPECT_EQ(stored.Score, 0);
    EXPECT_EQ(stored.Sessions, 1);
    // The cycle closed, so KonL and Score reset, and Best takes 610; the rating becomes 20/20 +
    // 610/20 = 31.5.
    EXPECT_EQ(stored.Best, 610);
    EXPECT_EQ(stored.Kon, 20);
    EXPECT_NEAR(stored.Rating, 20 / 20.0 + 610 / 20.0, 1e-6);

    std::vector<TQelRecord> rows;
    ASSERT_TRUE(ReadWorldTop(client_, kAccountTable, rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Nick, "rita");
    EXPECT_EQ(rows[0].Score, 610);
    EXPECT_EQ(rows[0].Country, "Norway");
}

// A results service whose record reads answer and whose first `failures` saves fail.
class FailingSaves {
public:
    // A fake results service. A post without "ses=" is a record read and gets a fixed record; any
    // other post counts as a save, and the first `failures` saves get a 500.
    explicit FailingSaves(int failures)
        : failures_(failures)
    {
    }
    std::string Base() const { return http_.Base(); }
    int Saves() const { return saves_; }

private:
    void Answer(const httplib::Request& request, httplib::Response& response)
    {
        if (request.body.find("ses=") == std::string::npos) {
            // The tests read this back as Kon 3 and Score 40.
            response.set_content("$3 0 -10 0 2 40 0 #$\n", "text/html");
            return;
        }
        // saves_ goes up on failed tries too, so Saves counts every attempt.
        if (saves_++ < failures_) {
            response.status = 500;
            return;
        }
        response.set_content("$1$\n", "text/html");
    }

    int failures_;
    // Atomic because the handler runs on the server's thread while the test reads Saves.
    std::atomic<int> saves_ {0};
    // Last: it stops serving before what its handler uses is gone.
    testing::LoopbackHttpServer http_ {[this](httplib::Server& s) {
        s.Post("/qel/results.php", [this](const httplib::Request& q, httplib::Response& r) { Answer(q, r); });
    }};
};

TEST(RatedGamesCharge, ThreeTriesWithTheirPausesThenALocalGame)
{
    using std::chrono::milliseconds;
    struct Case {
        int failures;
        bool rated;
        int saves, refusals;
        std::vector<milliseconds> pauses;
    };
    // Each failed save adds one refusal; after the first and second it adds a pause of 2000 and
    // then 3000 ms. Three failures make Start give up after three tries and play a local game.
    const Case cases[] = {
        {0, true, 1, 0, {}},
        {1, true, 2, 1, {milliseconds(2000)}},
        {2, true, 3, 2, {milliseconds(2000), milliseconds(3000)}},
        {3, false, 3, 3, {milliseconds(2000), milliseconds(3000)}},
    };
    for (const Case& c : cases) {
        const FailingSaves service(c.failures);
        ServiceClient client(ServiceAddresses::Under(service.Base()));
        ClubAccount account;
        account.state = AccountState::GlobalRating;
        account.user.Nick = "rita";
        account.user.Pw = "secret1";
        int refusals = 0;
        std::vector<milliseconds> pauses;
        // No repeat callback is given, only an empty one.
        RatedGames games(client, account, {[&] { ++refusals; }, [&](milliseconds ms) { pauses.push_back(ms); }, {}});
        EXPECT_EQ(games.Start(), c.rated) << c.failures;
        EXPECT_EQ(service.Saves(), c.saves) << c.failures;
        EXPECT_EQ(refusals, c.refusals) << c.failures;
        EXPECT_EQ(pauses, c.pauses) << c.failures;
        // The copy keeps the record as read, before the charge.
        EXPECT_EQ(account.game.Kon, 3);
        EXPECT_EQ(account.game.Score, 40);
    }
}

TEST(RatedGamesDown, AServiceThatIsDownLeavesALocalGame)
{
    // Nothing listens on loopback port 1, so every request fails.
    ServiceClient client(ServiceAddresses::Under("http://127.0.0.1:1"));
    ClubAccount account;
    account.state = AccountState::GlobalRating;
    account.user.Nick = "rita";
    account.user.Pw = "secret1";
    int repeats = 0;
    // The repeat question says yes the first time (1 < 2) and no the second.
    RatedGames games(client, account, {[] {}, [](std::chrono::milliseconds) {}, [&] { return ++repeats < 2; }});
    EXPECT_FALSE(games.Start());
    const RatedFinish finish = games.Finish(30, true);
    EXPECT_FALSE(finish.saved);
    // Asked, repeated once, then given up.
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(account.state, AccountState::LocalResults);
}

} // namespace
} // namespace corvane::online
