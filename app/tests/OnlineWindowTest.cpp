// Online games between three real main windows in one process, each with its own seat over real sockets
// to a real corvane-gameserver on the loopback: the deal by seat on every table, the turn clocks, the
// chat, the game to its end on all three, the message when a player leaves, and a seat whose own
// connection breaks getting back to its table.
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include "OnlineTestSupport.h"
#include "lan/CutNetwork.h"
#include "lan/OnlineSeat.h"
#include "lan/sockets/SocketNetwork.h"
#include "presentation/TForm1.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/ScratchProgram.h"

namespace corvane {
namespace {

// The real game server, stopped at the end.
struct GameServer {
    explicit GameServer(std::uint16_t base)
    {
        process.setProgram(QStringLiteral(CORVANE_GAMESERVER_PATH));
        process.setArguments({"--port-base", QString::number(base), "--tables", "2", "--seed", "11", "--away-seconds", "3"});
        ready = !testing::StartListening(process).isEmpty();
    }
    ~GameServer() { testing::StopProcess(process); }
    QProcess process;
    bool ready = false;
};

// One computer at the table: its folder, main window, seat and the person at it.
struct Computer {
    Computer(const std::string& tag, lan::Network& network, int seat, std::uint16_t port)
        : folder(tag)
        , seat(std::make_shared<lan::OnlineSeat>(network, seat, lan::SeatNames {"ann", "bob", "cid"}))
    {
        TForm1::Options options = folder.Options();
        options.seed = 7;
        options.network = &network;
        form = std::make_unique<TForm1>(options, prompts);
        player = std::make_unique<LocalSeatPlayer>(*form, LocalSeatPlayer::Pace {0, 1});
        player->SetActive(false);
        QObject::connect(form.get(), &TForm1::SessionStarted, form.get(), [this](GameSession* s) {
            QObject::connect(s, &GameSession::Ended, form.get(), [this](const GameEnd& end) { ends.push_back(end); });
        });
        form->show();
        EXPECT_TRUE(form->StartUp());
        form->EndTitleScreen();
        // As the tournament bridge does: the window sits down once the seat has joined.
        this->seat->SetOnlineEvents({.connected = [this] {
            QMetaObject::invokeMethod(form.get(), [this] { form->SitDownOnline(this->seat); }, Qt::QueuedConnection);
        }});
        // As long as the server keeps an away seat's place.
        this->seat->SetComeback(lan::Comeback::On, 3);
        this->seat->Connect("127.0.0.1", port);
    }

    ScratchProgram folder;
    testing::RecordingPrompts prompts;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<LocalSeatPlayer> player;
    std::shared_ptr<lan::OnlineSeat> seat;
    std::vector<GameEnd> ends; // how each game left the table
};

struct OnlineTableTest : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(server.ready) << "corvane-gameserver did not start"; }

    bool AllDealt() const
    {
        for (const auto* c : {&ann, &bob, &cid}) {
            const GameSession* s = c->form->session();
            if (!s || s->table().rec.dealCounter == 0 || s->presenter().Busy()) return false;
        }
        return true;
    }

    void StartPlaying()
    {
        for (Computer* c : {&ann, &bob, &cid}) c->player->SetActive(true);
        for (Computer* c : {&ann, &bob, &cid}) c->player->Step();
    }

    // Every table summed up the same game: each result is twice its own score less the others', tenfold.
    void ExpectTheSameGameSummedUp()
    {
        ASSERT_TRUE(WaitFor([this] { return AllAtTheMenu(); }, 180000));
        int sum = 0;
        for (const Computer* c : {&ann, &bob, &cid}) {
            EXPECT_TRUE(c->prompts.attention.isEmpty()) << c->prompts.attention.join(";").toStdString();
            ASSERT_EQ(c->ends.size(), 1u);
            EXPECT_EQ(c->ends[0].how, GameEnd::How::Completed);
            sum += c->ends[0].localResult;
        }
        EXPECT_EQ(sum, 0);
    }

    bool AllAtTheMenu() const
    {
        return ann.form->currentScreen() == TForm1::Screen::Menu && bob.form->currentScreen() == TForm1::Screen::Menu
            && cid.form->currentScreen() == TForm1::Screen::Menu;
    }

    lan::SocketNetwork network {QHostAddress::LocalHost};
    lan::CutNetwork cidNetwork {network}; // to break cid's connection as a failing network would
    std::uint16_t base = testing::FreeTenPorts();
    GameServer server {base};
    Computer ann {"online-ann", network, 1, base};
    Computer bob {"online-bob", network, 2, base};
    Computer cid {"online-cid", cidNetwork, 3, base};
};

TEST_F(OnlineTableTest, DealtBySeatWithTheClockAndChat)
{
    ASSERT_TRUE(WaitFor([this] { return AllDealt(); }, 20000));
    const GameRecord& a = ann.form->session()->table().rec;
    const GameRecord& b = bob.form->session()->table().rec;
    const GameRecord& c = cid.form->session()->table().rec;
    // Seen from seat 2, seat 1 is the previous seat (position 2) and seat 3 the next (position 1).
    EXPECT_EQ(a.hands[3].slots, b.hands[2].slots);
    EXPECT_EQ(c.hands[3].slots, b.hands[1].slots);
    EXPECT_EQ(a.deck, c.deck);
    EXPECT_EQ(ann.form->session()->table().setup.mode, TableMode::Online);
    EXPECT_EQ(cid.form->session()->table().setup.seat, 3);

    // The clock runs at the same player on every table, drawn at that player's place.
    const auto* clocks = ann.form->table().findChild<TurnClockView*>(QStringLiteral("TurnClocks"));
    ASSERT_NE(clocks, nullptr);
    ASSERT_TRUE(WaitFor([&] { return clocks->position() != 0; }, 5000));
    const int firstBidderSeat = a.firstBidder == 3 ? 1 : a.firstBidder == 1 ? 2 : 3;
    EXPECT_EQ(clocks->position(), SeatToPosition(firstBidderSeat, 1));
    const auto* bobClocks = bob.form->table().findChild<TurnClockView*>(QStringLiteral("TurnClocks"));
    EXPECT_EQ(bobClocks->position(), SeatToPosition(firstBidderSeat, 2));

    QTest::keyClicks(bob.form->table().chat().Edit1(), QStringLiteral("hello"));
    QTest::keyClick(bob.form->table().chat().Edit1(), Qt::Key_Return);
    const auto heard = [&] {
        for (const auto& line : ann.form->table().chat().lines().lines())
            if (line && line->seat == 2 && line->text == "hello") return true;
        return false;
    };
    ASSERT_TRUE(WaitFor(heard, 5000));
    QTest::qWait(1100);
    const QImage shot = ann.form->grab().toImage();
    const QString out = QString::fromLocal8Bit(qgetenv("CORVANE_ONLINE_SHOT"));
    if (!out.isEmpty()) shot.save(out);
    EXPECT_FALSE(shot.isNull());
}

TEST_F(OnlineTableTest, AllThreePlayTheGameToItsEnd)
{
    ASSERT_TRUE(WaitFor([this] { return AllDealt(); }, 20000));
    StartPlaying();
    ExpectTheSameGameSummedUp();
}

TEST_F(OnlineTableTest, APlayerLeavingEndsTheGameForTheOthers)
{
    ASSERT_TRUE(WaitFor([this] { return AllDealt(); }, 20000));
    cid.form->QuitToMenu();
    ASSERT_TRUE(WaitFor([this] {
        return ann.form->currentScreen() == TForm1::Screen::Menu && bob.form->currentScreen() == TForm1::Screen::Menu;
    }, 20000));
    for (const Computer* c : {&ann, &bob}) {
        ASSERT_EQ(c->prompts.attention.size(), 1);
        EXPECT_EQ(c->prompts.attention[0], "Player cid interrupted the game!|You won!");
    }
}

TEST_F(OnlineTableTest, APlayerAwayIsCountedDownUntilTheGameEnds)
{
    ASSERT_TRUE(WaitFor([this] { return AllDealt(); }, 20000));
    // Cid's connection breaks without a word: the server gives him a second to come back.
    cid.seat->Close();
    const auto* clocks = ann.form->table().findChild<TurnClockView*>(QStringLiteral("TurnClocks"));
    ASSERT_TRUE(WaitFor([&] { return clocks->position() == SeatToPosition(3, 1) && clocks->seconds() <= 1; }, 5000));
    ASSERT_TRUE(WaitFor([this] { return !ann.prompts.attention.isEmpty(); }, 10000));
    EXPECT_EQ(ann.prompts.attention[0], "Player cid interrupted the game!|You won!");
}

TEST_F(OnlineTableTest, ASeatWhoseConnectionBreaksComesBackAndTheGameGoesOn)
{
    ASSERT_TRUE(WaitFor([this] { return AllDealt(); }, 20000));
    cidNetwork.Cut();
    // Cid's own clock counts his way back; ann sees his place counted down.
    const auto* cidClocks = cid.form->table().findChild<TurnClockView*>(QStringLiteral("TurnClocks"));
    const auto* annClocks = ann.form->table().findChild<TurnClockView*>(QStringLiteral("TurnClocks"));
    ASSERT_TRUE(WaitFor([&] { return cidClocks->position() == 3 && cidClocks->seconds() <= 3; }, 2000));
    ASSERT_TRUE(WaitFor([&] { return annClocks->position() == SeatToPosition(3, 1); }, 2000));
    ASSERT_TRUE(WaitFor([this] { return cid.seat->connected(); }, 5000));
    StartPlaying();
    ExpectTheSameGameSummedUp();
}

TEST_F(OnlineTableTest, ASeatCutOffInPlayCatchesUpWithWhatWentOnMeanwhile)
{
    ASSERT_TRUE(WaitFor([this] { return AllDealt(); }, 20000));
    // Cid keeps deciding while away, the others while he has not yet been told of their decisions.
    StartPlaying();
    cidNetwork.Cut();
    ExpectTheSameGameSummedUp();
}

TEST_F(OnlineTableTest, TheServerGoingAwayEndsTheGameOnEveryTable)
{
    ASSERT_TRUE(WaitFor([this] { return AllDealt(); }, 20000));
    server.process.kill();
    ASSERT_TRUE(WaitFor([this] { return AllAtTheMenu(); }, 20000));
    for (const Computer* c : {&ann, &bob, &cid}) {
        ASSERT_EQ(c->prompts.attention.size(), 1);
        EXPECT_EQ(c->prompts.attention[0], "Lost connection with the server!|");
        ASSERT_EQ(c->ends.size(), 1u);
        EXPECT_EQ(c->ends[0].how, GameEnd::How::BrokenOff);
    }
}

TEST_F(OnlineTableTest, APlayerWhoseClockRunsOutLoses)
{
    ASSERT_TRUE(WaitFor([this] { return AllDealt(); }, 20000));
    // Ann never acts: once it is her turn her clock runs its 26 seconds out.
    for (Computer* c : {&bob, &cid}) {
        c->player->SetActive(true);
        c->player->Step();
    }
    ASSERT_TRUE(WaitFor([this] { return !ann.prompts.attention.isEmpty(); }, 60000));
    EXPECT_EQ(ann.prompts.attention[0], "Your time is up!|You lose!");
    for (const Computer* c : {&bob, &cid}) {
        ASSERT_TRUE(WaitFor([c] { return !c->prompts.attention.isEmpty(); }, 10000));
        EXPECT_EQ(c->prompts.attention[0], "Player ann time is up!|You won!");
    }
}

} // namespace
} // namespace corvane
