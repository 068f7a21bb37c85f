// The club's results against the real service: the menu's statistics panel, the uploads after a game,
// the start-up statistics, the world top ten, the like, a rated game, and a service that is down.
#include "app/ResultsBridge.h"
#include "app/ServiceStatistics.h"
#include "online/ServiceOperations.h"
#include "online/rules/RatingRules.h"
#include "online/tests/LocalService.h"
#include "online/tests/TestMember.h"
#include "presentation/menu/StatisticsPanelRules.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

class ResultsBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_GT(service_.Port(), 0) << "corvane-service did not start"; }

    online::TQelStat Stat()
    {
        online::TQelStat stat;
        EXPECT_TRUE(online::ReadStatistics(client_, online::kGameIdentity, stat));
        return stat;
    }

    static FinishedGame Completed(int result, int gameNumber, TableMode mode = TableMode::Offline, int seat = 1)
    {
        FinishedGame game;
        game.seat = seat;
        game.end.how = GameEnd::How::Completed;
        game.end.localResult = result;
        game.end.gameNumber = gameNumber;
        game.mode = mode;
        return game;
    }

    online::testing::LocalService service_;
    online::ServiceClient client_{online::ServiceAddresses::Under(service_.Base())};
    online::ClubAccount account_;
    DialogPrompts prompts_{[] { return nullptr; }, [] { return 0; }, [] { return QFont(); }};
    std::vector<Sound> heard_;
    int accountShown_ = 0;
    ResultsBridge bridge_{client_, account_, prompts_,
        {[] { return nullptr; }, [this](Sound s) { heard_.push_back(s); }, [this] { ++accountShown_; },
            [](std::chrono::milliseconds) {}}};
    storage::Settings settings_;
};

TEST_F(ResultsBridgeTest, EveryGameUploadsItsDealsAndSoundsItsResult)
{
    bridge_.GameEnded(Completed(30, 3), settings_);
    bridge_.GameEnded(Completed(-40, 4), settings_);
    bridge_.GameEnded(Completed(50, 1, TableMode::LanHostWithComputer), settings_);
    bridge_.GameEnded(Completed(20, 1, TableMode::Online, 1), settings_);
    bridge_.GameEnded(Completed(20, 1, TableMode::Online, 2), settings_);
    FinishedGame left = Completed(90, 5);
    left.end.how = GameEnd::How::LeftEarly;
    bridge_.GameEnded(left, settings_);
    const online::TQelStat stat = Stat();
    EXPECT_EQ(stat.StatX[0], 2); // offline games
    EXPECT_EQ(stat.StatX[1], 0); // cycles
    EXPECT_EQ(stat.StatX[2], 30);
    EXPECT_EQ(stat.StatX[3], 40);
    EXPECT_EQ(stat.StatX[4], 1); // the LAN host's game
    EXPECT_EQ(stat.StatX[5], 1); // online seat 1's game
    EXPECT_EQ(heard_, (std::vector<Sound>{Sound::GoodResult, Sound::BadResult, Sound::GoodResult, Sound::GoodResult,
                          Sound::GoodResult}));
}

TEST_F(ResultsBridgeTest, StartUpCountsTheFirstStartOnce)
{
    settings_.installationCounted = false;
    bridge_.StartUp(settings_, "");
    EXPECT_TRUE(settings_.installationCounted);
    bridge_.StartUp(settings_, "web");
    bridge_.StartUp(settings_, "idd");
    const online::TQelStat stat = Stat();
    EXPECT_EQ(stat.Stat1, 2);
    EXPECT_EQ(stat.Stat2, 1);
}

TEST_F(ResultsBridgeTest, WorldTopTenWriteAndRead)
{
    windows::PersonalData ann;
    ann.nick = "ann";
    ann.city = "Oslo";
    ann.country = "1-030";
    ann.sex = "W";
    windows::PersonalData bob;
    bob.nick = "bob";
    EXPECT_EQ(bridge_.WriteWindowsTable(400, ann), 1);
    EXPECT_EQ(bridge_.WriteWindowsTable(700, bob), 1);

    const auto rows = bridge_.ReadTable(windows::WorldTable::WindowsCycle);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].nick, "bob");
    EXPECT_EQ((*rows)[1].place, 2);
    EXPECT_EQ((*rows)[1].sex, "F");
    EXPECT_EQ((*rows)[1].country, "1-030");
    EXPECT_EQ((*rows)[1].value, "400");
    const auto android = bridge_.ReadTable(windows::WorldTable::AndroidCycle);
    ASSERT_TRUE(android);
    EXPECT_TRUE(android->empty());

    // Beyond the ten, the player's own row follows them, found by his personal nick and city.
    for (int i = 0; i < 10; ++i) {
        windows::PersonalData other;
        other.nick = "p" + std::to_string(i);
        ASSERT_TRUE(bridge_.WriteWindowsTable(500 + i, other));
    }
    settings_.nick = "ann";
    settings_.city = "Oslo";
    int own = 0;
    const auto withOwn = bridge_.ReadWithOwn(windows::WorldTable::WindowsCycle, settings_, own);
    ASSERT_TRUE(withOwn);
    EXPECT_EQ(own, 12);
    ASSERT_EQ(withOwn->size(), 11u);
    EXPECT_EQ(withOwn->back().nick, "ann");
    EXPECT_EQ(withOwn->back().place, 12);
    settings_.nick = "bob";
    settings_.city = "Moscow";
    ASSERT_TRUE(bridge_.ReadWithOwn(windows::WorldTable::WindowsCycle, settings_, own));
    EXPECT_EQ(own, 1);

    // The menu's panel reads the same table.
    ServiceStatistics panel(client_);
    const auto top = panel.TopTen(online::kWindowsTable);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->front().nick, "bob");
    EXPECT_EQ(top->front().score, 700);
    const auto empty = panel.TopTen(online::kAndroidTable);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->front().nick, "#");
}

TEST_F(ResultsBridgeTest, LikeAndStatistics)
{
    ASSERT_TRUE(bridge_.SendLike("ann"));
    bridge_.GameEnded(Completed(30, 2), settings_);
    const auto stat = bridge_.ReadStatistics();
    ASSERT_TRUE(stat);
    EXPECT_EQ(stat->likes, 1);
    EXPECT_EQ(stat->lastLike, "ann");
    EXPECT_EQ(stat->counts[0], 1);

    ServiceStatistics panel(client_);
    const auto x = panel.StatX(online::kGameIdentity);
    ASSERT_TRUE(x);
    EXPECT_EQ((*x)[0], 1);
    EXPECT_EQ(panel.Counter(), 0);
}

TEST_F(ResultsBridgeTest, RatedGameThroughTheDesk)
{
    const online::TQelUser user = online::testing::TestMember("rita");
    ASSERT_EQ(online::RegisterAccount(client_, user), online::Outcome::Done);
    account_.user = user;

    // The statistics panel shows the Qels of a logged-in account only.
    EXPECT_EQ(bridge_.AccountNick(), std::nullopt);
    // Logged in with local results: no rated game, no account window.
    account_.state = online::AccountState::LocalResults;
    EXPECT_EQ(bridge_.AccountNick(), "rita");
    EXPECT_FALSE(bridge_.GameStart(settings_));
    EXPECT_EQ(accountShown_, 0);

    account_.state = online::AccountState::GlobalRating;
    ASSERT_TRUE(bridge_.GameStart(settings_));
    EXPECT_EQ(accountShown_, 1);
    FinishedGame game = Completed(30, 1);
    game.rated = true;
    bridge_.GameEnded(game, settings_);
    online::TQelGame stored;
    ASSERT_TRUE(online::ReadGameRecord(client_, "rita", "secret1", online::kGameField, stored));
    EXPECT_NEAR(stored.Rating, 30.05, 1e-6);
    EXPECT_EQ(account_.state, online::AccountState::LocalResults);

    // The rating top ten and the tournament's table read through the same window reader.
    const auto rating = bridge_.ReadTable(windows::WorldTable::AccountRating);
    ASSERT_TRUE(rating);
    ASSERT_EQ(rating->size(), 1u);
    EXPECT_EQ((*rating)[0].nick, "rita");
    EXPECT_EQ((*rating)[0].value, "30.05");
    EXPECT_EQ((*rating)[0].country, "1-030");
    EXPECT_EQ((*rating)[0].sex, "F");
    const auto tour = bridge_.ReadTable(windows::WorldTable::OnlineTournament);
    ASSERT_TRUE(tour);
    EXPECT_TRUE(tour->empty());

    ServiceStatistics panel(client_);
    EXPECT_EQ(panel.Counter(), 1);
    EXPECT_EQ(panel.Points("rita"), 0);
}

TEST_F(ResultsBridgeTest, TheMenuPanelShowsTheServiceFigures)
{
    windows::PersonalData ann;
    ann.nick = "ann";
    ASSERT_TRUE(bridge_.WriteWindowsTable(412, ann));
    bridge_.GameEnded(Completed(30, 2), settings_);
    ASSERT_EQ(online::RegisterAccount(client_, online::testing::TestMember("rita")), online::Outcome::Done);
    ServiceStatistics source(client_);
    const std::optional<PanelAccount> rita = PanelAccount {"rita"};
    struct Case {
        int kind;
        const char* value;
        const char* hint;
    };
    const Case cases[] = {
        {2, "1", "Games played with PC"},
        {3, "412", "Best Windows Player: ann"},
        {4, "00", "Best Android Player: No"},
        {6, "0", "Qels"},
        {7, "1", "Club members: "},
    };
    for (const Case& c : cases) {
        const PanelContent content = ReadPanel(c.kind, source, rita, 0);
        EXPECT_EQ(content.value, c.value) << c.kind;
        EXPECT_EQ(content.hint.rfind(c.hint, 0), 0u) << c.kind << " " << content.hint;
    }

    online::ServiceClient down(online::ServiceAddresses::Under("http://127.0.0.1:1"));
    ServiceStatistics none(down);
    for (const int kind : {1, 2, 3, 4, 5, 6, 7}) {
        const PanelContent content = ReadPanel(kind, none, rita, 0);
        EXPECT_EQ(content.value, "00") << kind;
        EXPECT_NE(content.hint.find("NO CONNECT"), std::string::npos) << kind << " " << content.hint;
    }
}

TEST(ResultsBridgeDown, NoConnectAndTheGameGoesOn)
{
    online::ServiceClient client(online::ServiceAddresses::Under("http://127.0.0.1:1"));
    online::ClubAccount account;
    account.state = online::AccountState::GlobalRating;
    account.user.Nick = "rita";
    DialogPrompts prompts([] { return nullptr; }, [] { return 0; }, [] { return QFont(); });
    ResultsBridge bridge(client, account, prompts, {});
    storage::Settings settings;
    settings.installationCounted = false;
    // A game that cannot be charged is played as a local one.
    EXPECT_FALSE(bridge.GameStart(settings));
    FinishedGame game;
    game.end.how = GameEnd::How::Completed;
    game.end.localResult = 30;
    game.end.gameNumber = 3;
    bridge.GameEnded(game, settings);
    bridge.StartUp(settings, "");
    EXPECT_FALSE(settings.installationCounted);
    EXPECT_FALSE(bridge.ReadTable(windows::WorldTable::WindowsCycle));
    EXPECT_FALSE(bridge.ReadTable(windows::WorldTable::AccountRating));
    EXPECT_FALSE(bridge.ReadStatistics());
    EXPECT_FALSE(bridge.SendLike("ann"));

    ServiceStatistics panel(client);
    EXPECT_FALSE(panel.StatX(online::kGameIdentity));
    EXPECT_FALSE(panel.TopTen(online::kWindowsTable));
    EXPECT_FALSE(panel.Counter());
    EXPECT_FALSE(panel.Points("rita"));
}

} // namespace
} // namespace corvane
