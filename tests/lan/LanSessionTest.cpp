// Whole LAN games of GameSessions joined by the real host and client classes, over the twin network
// and over loopback sockets.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "engine/Dealing.h"
#include "flow/LocalAutoPlay.h"
#include "lan/LanClient.h"
#include "lan/LanHost.h"
#include "lan/TwinNetwork.h"
#include "lan/sockets/SocketNetwork.h"
#include "presentation/GameSession.h"

namespace corvane::lan {
namespace {

// One computer of the table: its side, its session, and its local player played by the computer
// players' rules whenever the session is idle and it is its turn.
struct Computer {
    // Holds the LanHost or LanClient; the session's link is made from it.
    std::shared_ptr<LanSide> side;
    // Created on the first SitDown; later calls only restart it.
    std::unique_ptr<GameSession> session;
    // Counts lost-connection events; ExpectAgreement requires zero.
    int lost = 0;
    // Holds the reasons for remote decisions this session refused.
    QStringList remoteRefusals;

    void SitDown(const TableSetup& setup, std::uint64_t seed)
    {
        if (!session) {
            session = std::make_unique<GameSession>(LanSide::MakeLink(side), seed);
            TablePresenter& p = session->presenter();
            // Removes the table's pauses and ticks every millisecond, so whole games finish
            // quickly.
            p.SetPauseScale(0);
            p.SetTickInterval(1);
            // When the presenter goes idle during the local player's turn, the computer players'
            // choice is submitted on a zero-delay timer. That way it runs after the Idle handler
            // has returned instead of inside it.
            QObject::connect(&p, &TablePresenter::Idle, &p, [&p] {
                if (p.flow().table().rec.gameOver || !p.flow().LocalMustAct()) return;
                QTimer::singleShot(0, &p, [&p] { p.Submit(PlayLocalLikeComputer); });
            });
            // Captures this, so the Computer must not move after sitting down. The std::array in
            // Table keeps each one in place.
            QObject::connect(session.get(), &GameSession::RemoteRefused,
                [this](const QString& why) { remoteRefusals << why; });
        }
        // Every seat starts game number 1 with a total of 0.
        session->Start(setup, 1, 0);
    }
    bool over() const { return session && session->table().rec.gameOver; }
};

// A host and one or two clients on a network; the host begins once everyone has joined.
class Table {
public:
    // Port 0 is used with real sockets to let the system pick a free port.
    Table(Network& net, int clients, std::uint16_t port, std::uint64_t seed)
    {
        // The host takes computers_[0]; the clients take 1 and up.
        auto host = std::make_shared<LanHost>(net, "Alice");
        host_ = host.get();
        computers_[0].side = host;
        EXPECT_TRUE(host->Listen(port));
        // With one client, the host also seats a computer player of its own.
        const TableMode mode = clients == 1 ? TableMode::LanHostWithComputer : TableMode::LanHost;
        Events events;
        // Called on each join. The host begins and sits at seat 1 only once the expected number of
        // clients has joined.
        events.joined = [this, clients, mode, seed](int, const SeatNames&) {
            if (host_->clients() < clients) return;
            host_->Begin();
            computers_[0].SitDown(TableSetup {mode, 1, false}, seed);
        };
        events.lost = [this] { ++computers_[0].lost; };
        host->SetEvents(events);
        const char* names[] = {"Bob", "Cid"};
        for (int i = 1; i <= clients; ++i) {
            auto client = std::make_shared<LanClient>(net, names[i - 1]);
            LanClient* c = client.get();
            Computer& computer = computers_[static_cast<std::size_t>(i)];
            computer.side = client;
            Events clientEvents;
            // Each client sits at the seat the host gave it. It uses the with-computer mode when
            // the host seats a computer player.
            clientEvents.joined = [&computer, c](int seat, const SeatNames&) {
                const TableMode m = c->withComputer() ? TableMode::LanClientWithComputer : TableMode::LanClient;
                computer.SitDown(TableSetup {m, seat, false}, 1);
            };
            clientEvents.lost = [&computer] { ++computer.lost; };
            client->SetEvents(clientEvents);
            // Connects to the port the host actually listens on, or to the requested port when the
            // host reports 0.
            client->Connect("127.0.0.1", host->port() ? host->port() : port);
            clients_ = i;
            // Pumping after each connect lets that client's joining proceed before the next client
            // starts.
            Settle(net);
        }
    }

    // Runs the event loop until every seat's record says game over.
    bool Play(Network& net, int limitMs = 60000)
    {
        QElapsedTimer t;
        t.start();
        // The 60-second limit keeps a stalled game from hanging the test.
        while (!AllOver() && t.elapsed() < limitMs) {
            Settle(net);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return AllOver();
    }

    bool AllOver() const
    {
        // Checks only the seats in use.
        for (int i = 0; i <= clients_; ++i)
            if (!computers_[static_cast<std::size_t>(i)].over()) return false;
        return true;
    }

    // Seat s's scores as each computer sees them.
    int Score(int computer, int seat) const
    {
        const Computer& c = computers_[static_cast<std::size_t>(computer)];
        // Records are kept by position as seen from each computer's own seat, so the seat is
        // converted first.
        return c.session->table().rec.scores[SeatToPosition(seat, c.side->seat())];
    }

    Computer& at(int i) { return computers_[static_cast<std::size_t>(i)]; }
    int clients() const { return clients_; }

private:
    static void Settle(Network& net)
    {
        // TwinNetwork delivers data only when pumped. Sockets deliver through the Qt event loop
        // alone.
        if (auto* twin = dynamic_cast<TwinNetwork*>(&net)) twin->Pump();
        QCoreApplication::processEvents();
    }

    LanHost* host_ = nullptr;
    std::array<Computer, 3> computers_;
    int clients_ = 0;
};

void ExpectAgreement(Table& table)
{
    // More than one deal must have been played.
    EXPECT_GT(table.at(0).session->table().rec.dealCounter, 1);
    EXPECT_EQ(table.at(0).session->table().rec.dealCounter, table.at(1).session->table().rec.dealCounter);
    // Every client must see each seat's score as the host sees it.
    for (int c = 1; c <= table.clients(); ++c)
        for (int seat = 1; seat <= 3; ++seat)
            EXPECT_EQ(table.Score(c, seat), table.Score(0, seat)) << "computer " << c << " seat " << seat;
    for (int c = 0; c <= table.clients(); ++c) {
        EXPECT_EQ(table.at(c).lost, 0) << c;
        EXPECT_TRUE(table.at(c).remoteRefusals.isEmpty()) << c << " " << table.at(c).remoteRefusals.join(",").toStdString();
    }
}

TEST(LanSessions, ThreeComputersOverTheTwinNetworkPlayTheSameGame)
{
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        TwinNetwork net;
        Table table(net, 2, 25666, seed);
        ASSERT_TRUE(table.Play(net)) << seed;
        ExpectAgreement(table);
    }
}

TEST(LanSessions, AHostWithItsComputerPlayerAndOneClientOverSplitReads)
{
    TwinNetwork net;
    // Delivers data in pieces of at most 5, so messages arrive over split reads.
    net.SetChunkSize(5);
    Table table(net, 1, 25666, 9);
    ASSERT_TRUE(table.Play(net));
    ExpectAgreement(table);
}

TEST(LanSessions, ThreeComputersOverLoopbackSockets)
{
    SocketNetwork net(QHostAddress::LocalHost);
    // Port 0 lets the system choose the host's port.
    Table table(net, 2, 0, 5);
    ASSERT_TRUE(table.Play(net));
    ExpectAgreement(table);
}

// A decision that does not fit the receiver's state is refused and reported, so the program can end
// the game for everyone instead of drifting apart.
TEST(LanSessions, ADecisionThatDoesNotFitIsReported)
{
    TwinNetwork net;
    auto host = std::make_shared<LanHost>(net, "Alice");
    ASSERT_TRUE(host->Listen(25666));
    // The host's messages are sent by hand through its link; no session plays for it.
    const auto hostLink = LanSide::MakeLink(host); // the host's session, played by hand
    Computer client;
    auto side = std::make_shared<LanClient>(net, "Bob");
    client.side = side;
    Events events;
    events.joined = [&client](int seat, const SeatNames&) {
        client.SitDown(TableSetup {TableMode::LanClientWithComputer, seat, false}, 1);
    };
    side->SetEvents(events);
    side->Connect("127.0.0.1", 25666);
    net.Pump();
    host->Begin();
    Rng rng(4);
    // The deal is sent first, so the client applies it and then receives the out-of-place Collect.
    hostLink->Send(Announcement {.message = Message::DealDeck, .deck = Shuffle(rng)});
    // Nobody has bid yet: a collected trick cannot be applied.
    hostLink->Send(Announcement {.message = Message::Collect});
    QElapsedTimer t;
    t.start();
    while (client.remoteRefusals.isEmpty() && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Exactly one refusal must be reported, for the Collect.
    ASSERT_EQ(client.remoteRefusals.size(), 1);
    EXPECT_EQ(client.session->table().rec.dealCounter, 1) << "the deal itself was applied";
}

TEST(SocketNetwork, ConnectingToAClosedPortReportsClosed)
{
    SocketNetwork net(QHostAddress::LocalHost);
    std::uint16_t port = 0;
    {
        // The probe's listener closes at the end of this block, which leaves a port that was just
        // free and is now closed.
        const auto probe = net.Listen(0);
        ASSERT_TRUE(probe);
        port = probe->port();
    }
    LanClient client(net, "Bob");
    int failed = 0;
    Events events;
    events.joinFailed = [&failed] { ++failed; };
    client.SetEvents(events);
    client.Connect("127.0.0.1", port);
    QElapsedTimer t;
    t.start();
    while (failed == 0 && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The failure is reported once.
    EXPECT_EQ(failed, 1);
}

} // namespace
} // namespace corvane::lan

int main(int argc, char** argv)
{
    // Created before the tests run, because sessions, timers and sockets need a Qt application
    // object.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
