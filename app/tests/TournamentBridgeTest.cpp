// Three main windows take the places of one tournament table through the game's bridge and the real
// tournament window, against a real service and game server on the loopback: they sit down, play the game
// to its end, the window opens again with the game counted, and the top ten holds all three. After the game
// each keeps its record's change as the result of its history line, uploads its deals and hears its result.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "OnlineTestSupport.h"
#include "app/ResultsBridge.h"
#include "app/TournamentBridge.h"
#include "lan/sockets/SocketNetwork.h"
#include "online/ServiceOperations.h"
#include "online/TourOperations.h"
#include "online/rules/RatingRules.h"
#include "online/tests/TestMember.h"
#include "presentation/TForm1.h"
#include "storage/HistoryFile.h"
#include "storage/HistoryLine.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/ScratchProgram.h"
#include "windows/TFTour3.h"

namespace corvane {
namespace {

constexpr const char* kKey = "key-of-the-bridge-test-server-01";

// The service with game 81's server set to the game server on `base`, and that game server.
struct Tournament {
    explicit Tournament(std::uint16_t base)
    {
        const QString db = QStringLiteral("sqlite:") + folder.filePath(QStringLiteral("service.db"));
        QProcess admin;
        admin.start(QStringLiteral(CORVANE_SERVICE_PATH),
            {"admin", "--db", db, "tour-server", "81", "Y", "127.0.0.1", QString::number(base), "Test_hall"});
        admin.waitForStarted(10000);
        admin.write(QByteArray(kKey) + "\n");
        admin.closeWriteChannel();
        admin.waitForFinished(20000);
        service.setProgram(QStringLiteral(CORVANE_SERVICE_PATH));
        service.setArguments({"--port", "0", "--write-rate", "0", "--db", db});
        site = "http://127.0.0.1:" + testing::StartListening(service).toStdString();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CORVANE_GAMESERVER_KEY"), QString::fromLatin1(kKey));
        gameServer.setProcessEnvironment(env);
        gameServer.setProgram(QStringLiteral(CORVANE_GAMESERVER_PATH));
        gameServer.setArguments({"--port-base", QString::number(base), "--tables", "10", "--seed", "5", "--service",
            QString::fromStdString(site)});
        ready = site.size() > 17 && !testing::StartListening(gameServer).isEmpty();
    }
    ~Tournament()
    {
        testing::StopProcess(gameServer);
        testing::StopProcess(service);
    }
    QTemporaryDir folder;
    QProcess service;
    QProcess gameServer;
    std::string site;
    bool ready = false;
};

// One computer with its own club account, bridge and main window.
struct Computer {
    Computer(const std::string& nick, const std::string& site, lan::Network& network)
        : folder("bridge-" + nick)
        , client(online::ServiceAddresses::Under(site))
    {
        online::TQelUser user = online::testing::TestMember(nick);
        EXPECT_EQ(online::RegisterAccount(client, user), online::Outcome::Done);
        EXPECT_TRUE(online::LoginAccount(client, nick, "secret1", user));
        account.user = user;
        account.user.Pw = "secret1";
        account.state = online::AccountState::GlobalRating;
        bridge = std::make_unique<TournamentBridge>(client, account, prompts, network,
            TournamentBridge::Seams {[this] { return static_cast<QWidget*>(form.get()); }, {},
                [this](std::shared_ptr<lan::OnlineSeat> seat) { form->SitDownOnline(std::move(seat)); },
                folder.Options().programFolder, {}, {}});
        results = std::make_unique<ResultsBridge>(client, account, dialogPrompts,
            ResultsBridge::Seams {{}, [this](Sound s) { heard.push_back(s); }, {}, {}});
        TForm1::Options options = folder.Options();
        options.seed = 3;
        options.network = &network;
        options.tournament = bridge.get();
        options.results = results.get();
        form = std::make_unique<TForm1>(options, prompts);
        player = std::make_unique<LocalSeatPlayer>(*form, LocalSeatPlayer::Pace {0, 1});
        player->SetActive(false);
        form->show();
        EXPECT_TRUE(form->StartUp());
        form->EndTitleScreen();
    }

    // Opens the tournament window and, once it shows, does `act` in it.
    void InWindow(std::function<void(windows::TFTour3&)> act)
    {
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* w = qobject_cast<windows::TFTour3*>(QApplication::activeModalWidget())) {
                poll.stop();
                act(*w);
            }
        });
        poll.start();
        EXPECT_TRUE(bridge->Open(form->EditSettings()));
    }

    ScratchProgram folder;
    testing::RecordingPrompts prompts;
    DialogPrompts dialogPrompts {[] { return nullptr; }, [] { return 0; }, [] { return QFont(); }};
    std::vector<Sound> heard;
    online::ServiceClient client;
    online::ClubAccount account;
    std::unique_ptr<TournamentBridge> bridge;
    std::unique_ptr<ResultsBridge> results;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<LocalSeatPlayer> player;
};

TEST(TournamentBridge, ThreeWindowsTakeOneTablePlayAndAreCounted)
{
    const std::uint16_t base = testing::FreeTenPorts();
    ASSERT_NE(base, 0);
    Tournament tournament(base);
    ASSERT_TRUE(tournament.ready) << "the service or the game server did not start";
    lan::SocketNetwork network {QHostAddress::LocalHost};
    Computer ann("ann", tournament.site, network);
    Computer bob("bob", tournament.site, network);
    Computer cid("cid", tournament.site, network);

    // Each takes a place of table 2 with a click; the window closes once its seat has joined.
    const char* const buttons[] = {"ButtonT02a", "ButtonT02b", "ButtonT02c"};
    int i = 0;
    for (Computer* c : {&ann, &bob, &cid}) {
        const QString name = QString::fromLatin1(buttons[i++]);
        c->InWindow([name](windows::TFTour3& w) {
            EXPECT_TRUE(w.ServerText()->text().startsWith("Server On"));
            w.findChild<QPushButton*>(name)->click();
        });
        ASSERT_EQ(c->form->currentScreen(), TForm1::Screen::Table) << name.toStdString();
        EXPECT_TRUE(c->prompts.attention.isEmpty()) << c->prompts.attention.join(";").toStdString();
    }
    ASSERT_TRUE(WaitFor([&] {
        for (const Computer* c : {&ann, &bob, &cid})
            if (!c->form->session() || c->form->session()->table().rec.dealCounter == 0) return false;
        return true;
    }, 20000));
    // The nicks of the table, read again at the deal, and the pictures stored for the bid bars.
    EXPECT_TRUE(std::filesystem::exists(ann.folder.Options().programFolder / "History" / "cid.bmp"));
    // Over each bid bar the player's picture, 100 x 100.
    ASSERT_TRUE(WaitFor([&] { return !ann.form->table().bar(1).PictureBalloon().isEmpty(); }, 5000));
    for (int p = 1; p <= 3; ++p) EXPECT_TRUE(ann.form->table().bar(p).PictureBalloon().contains("width=\"100\"")) << p;
    EXPECT_TRUE(ann.form->table().bar(1).picture().endsWith("/bob.bmp"));

    // After the game every window opens the tournament window again; it shows the game counted.
    QStringList cards;
    QTimer closer;
    closer.setInterval(50);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* w = qobject_cast<windows::TFTour3*>(QApplication::activeModalWidget())) {
            cards << w->Card()->text();
            w->reject();
        }
    });
    closer.start();
    for (Computer* c : {&ann, &bob, &cid}) {
        c->player->SetActive(true);
        c->player->Step();
    }
    QElapsedTimer played;
    played.start();
    ASSERT_TRUE(WaitFor([&] { return cards.size() == 3; }, 180000));
    std::fprintf(stderr, "game played in %lld ms\n", static_cast<long long>(played.elapsed()));
    // The game server saves the results on a thread of its own: the top ten holds all three soon after.
    std::vector<online::TourTopRow> top;
    EXPECT_TRUE(WaitFor([&] { return online::ReadTourTop(ann.client, online::TourOrder::Games, top) && top.size() == 3; }, 10000));
    for (const auto& row : top) EXPECT_EQ(row.player.Kon, 1) << row.player.Nick;
    for (const Computer* c : {&ann, &bob, &cid})
        EXPECT_TRUE(c->prompts.attention.isEmpty()) << c->prompts.attention.join(";").toStdString();
    // Each kept the game in its history as a tournament game, the names from its own seat round the table,
    // with its record's change as the result (the first game: the record's score) and its sound.
    const std::pair<Computer*, const char*> names[] = {{&ann, "ann/cid/bob"}, {&bob, "bob/ann/cid"}, {&cid, "cid/bob/ann"}};
    for (const auto& [c, round] : names) {
        const storage::HistoryContent history = storage::LoadHistoryFile(c->folder.path() / "History", 1);
        ASSERT_TRUE(history.valid) << round;
        ASSERT_EQ(history.gameLines.size(), 1u) << round;
        const std::string& line = history.gameLines[0];
        EXPECT_NE(line.find(storage::TypeMark(storage::GameKind::Tourney)), std::string::npos) << line;
        EXPECT_NE(line.find(round), std::string::npos) << line;
        online::TQelClient record;
        ASSERT_TRUE(online::ReadTourRating(c->client, c->account.user.Nick, record));
        EXPECT_EQ(record.Kon, 1);
        EXPECT_EQ(std::stoi(line.substr(66, 3)), 1) << line;
        EXPECT_EQ(std::stoi(line.substr(69, 10)), record.Score) << line;
        const std::vector<Sound> sound = record.Score > 0 ? std::vector {Sound::GoodResult}
            : record.Score < 0                            ? std::vector {Sound::BadResult}
                                                          : std::vector<Sound> {};
        EXPECT_EQ(c->heard, sound) << round;
    }
    // Only online seat 1's game is counted as one in the deals upload; online games count nothing else.
    online::TQelStat stat;
    ASSERT_TRUE(online::ReadStatistics(ann.client, online::kGameIdentity, stat));
    EXPECT_EQ(stat.StatX[5], 1);
    for (std::size_t r : {0u, 1u, 2u, 3u, 4u}) EXPECT_EQ(stat.StatX[r], 0) << "R" << r + 1;
}

} // namespace
} // namespace corvane
