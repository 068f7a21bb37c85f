// The real program on the loopback: its ready line and clean stop, whole games of three rule-playing seats
// over TCP, and a seat that is killed, falls silent, cheats or comes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "ChildProgram.h"
#include "LoopbackSeats.h"

namespace corvane::gameserver::testing {
namespace {

using namespace std::chrono_literals;

// Started on fresh ports again when a test running beside this one bound one of them first.
struct Server {
    // Up to five tries, each on newly picked free ports. A try counts only when the child's first
    // line starts with "listening on"; otherwise that child is stopped and the next try begins.
    // After five failures `port` keeps the last pick, so tests check the ready line or the port.
    explicit Server(std::vector<std::string> extra = {}, int tables = 1)
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            port = FreePorts(tables);
            std::vector<std::string> a {"--port-base", std::to_string(port), "--tables", std::to_string(tables)};
            a.insert(a.end(), extra.begin(), extra.end());
            process = std::make_unique<ChildProgram>(CORVANE_GAMESERVER_PATH, a);
            // rfind with position 0 can only match at the start, so this is a prefix test.
            if (process->firstLine().rfind("listening on", 0) == 0) return;
            process->Stop();
        }
    }
    int port = 0;
    std::unique_ptr<ChildProgram> process;
};

// Connects all three seats, serves them until every bot has ended, and requires each to have
// completed. Each seat's own view of the results is collected so the caller can compare them.
// Serving then continues until the server has closed all three connections.
std::array<SeatResults, 3> PlayOneGame(int port)
{
    LoopbackSeats seats(port);
    EXPECT_TRUE(seats.ConnectAll());
    EXPECT_TRUE(seats.RunUntil([&] { return seats.AllEnded(); }));
    std::array<SeatResults, 3> results;
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(seats.seat(s).bot->end(), BotEnd::Completed) << s;
        // The array is indexed by seat minus one, while each SeatResults is indexed by seat number
        // 1..3, as the sum at 513 shows.
        results[s - 1] = seats.seat(s).bot->results();
    }
    // The server hangs up once the game is over.
    EXPECT_TRUE(seats.RunUntil([&] {
        return seats.seat(1).closedByServer && seats.seat(2).closedByServer && seats.seat(3).closedByServer;
    }));
    return results;
}

TEST(GameServerProcess, PrintsItsPortsListensOnEachAndStopsOnSigterm)
{
    Server server({}, 3);
    ASSERT_NE(server.port, 0);
    // The ready line names the first and the last port: with three tables these are base and base
    // + 2.
    EXPECT_EQ(server.process->firstLine(),
        "listening on " + std::to_string(server.port) + ".." + std::to_string(server.port + 2));
    // Each table listens on its own port. Each LoopbackSeats closes its connection when it goes
    // out of scope at the end of the iteration.
    for (int t = 0; t < 3; ++t) {
        LoopbackSeats seats(server.port + t);
        EXPECT_TRUE(seats.Connect(1)) << "table " << t + 1;
    }
    // A SIGTERM stop must give exit status 0, that is a normal exit and not death by the signal,
    // which Stop would report as 128 + signal.
    EXPECT_EQ(server.process->Stop(), 0);
}

TEST(GameServerProcess, RefusesABadCommandLine)
{
    // The bad lines: no --port-base; a base of 65535 whose second table would need port 65536; a
    // base that is not a number. Each child prints no ready line and exits with status 2.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>> {
             {"--tables", "2"}, {"--port-base", "65535", "--tables", "2"}, {"--port-base", "x", "--tables", "1"}}) {
        ChildProgram process(CORVANE_GAMESERVER_PATH, bad);
        EXPECT_EQ(process.firstLine(), "");
        EXPECT_EQ(process.Stop(), 2);
    }
}

TEST(GameServerProcess, ThreeSeatsPlayAWholeGameAndTheSameSeedDealsTheSameGame)
{
    // Two tables, and the game is played on base + 1, so table 2's port is exercised too.
    Server server({"--seed", "42"}, 2);
    ASSERT_EQ(server.process->firstLine().rfind("listening on", 0), 0u);
    // Table 2 on base + 1.
    const auto first = PlayOneGame(server.port + 1);
    // All three bots must have reached the same results, and those results must sum to zero over
    // seats 1..3.
    EXPECT_EQ(first[0], first[1]);
    EXPECT_EQ(first[0], first[2]);
    EXPECT_EQ(first[0][1] + first[0][2] + first[0][3], 0);
    // A second server with the same seed must produce identical results. The first server is still
    // running, so `again` gets other ports from FreePorts.
    Server again({"--seed", "42"}, 2);
    EXPECT_EQ(PlayOneGame(again.port + 1), first);
    // Only the first server is stopped here. `again` is stopped by ChildProgram's destructor.
    EXPECT_EQ(server.process->Stop(), 0);
}

TEST(GameServerProcess, FramesSplitAndMergedOverReadsAreTakenWhole)
{
    Server server({"--seed", "3"});
    LoopbackSeats seats(server.port);
    ASSERT_TRUE(seats.Connect(1));
    ASSERT_TRUE(seats.Connect(2));
    // Two chat frames of seat 3, written as 13 bytes and then the other 27.
    LoopbackSeat& third = seats.seat(3);
    ASSERT_TRUE(seats.Connect(3));
    const std::string chat = Frame("shi", 3) + Frame("syou", 3);
    // The frames are sent only after the deal has begun (dealCounter above 0), so the chat arrives
    // during a running game.
    seats.RunUntil([&] { return third.bot->flow().table().rec.dealCounter > 0; }, 5s);
    ASSERT_TRUE(seats.Write(third, chat.substr(0, 13)));
    // The pause gives the server a chance to read the first 13 bytes on their own, so one frame
    // really is split across two reads.
    std::this_thread::sleep_for(20ms);
    ASSERT_TRUE(seats.Write(third, chat.substr(13)));
    // Seat 1 must get the second frame and seat 2 the first. Both frames are relayed whole to both
    // other seats.
    EXPECT_TRUE(seats.RunUntil([&] { return seats.seat(1).Got(Frame("syou", 3)) && seats.seat(2).Got(Frame("shi", 3)); }));
    EXPECT_TRUE(seats.RunUntil([&] { return seats.AllEnded(); }));
    EXPECT_EQ(seats.seat(1).bot->end(), BotEnd::Completed);
}

TEST(GameServerProcess, AKilledSeatEndsTheGameWithAbortWhenItDoesNotComeBack)
{
    // With --away-seconds 1 the server waits one second for the dropped seat before ending the
    // game.
    Server server({"--seed", "5", "--away-seconds", "1"});
    LoopbackSeats seats(server.port);
    ASSERT_TRUE(seats.ConnectAll());
    // More than 12 decision frames seen means the game is well under way when seat 2 is dropped.
    ASSERT_TRUE(seats.RunUntil([&] { return seats.decisionsSeen() > 12; }));
    seats.Drop(2);
    // Both staying seats must have read the end, not only the first to get it.
    EXPECT_TRUE(seats.RunUntil(
        [&] { return seats.seat(1).bot->end() != BotEnd::Playing && seats.seat(3).bot->end() != BotEnd::Playing; }, 5s));
    for (const int s : {1, 3}) {
        // WaitFrame carries the away seat and the waiting time set on the command line; compare
        // WaitFrame(3, 10) with --away-seconds 10 at 612.
        EXPECT_TRUE(seats.seat(s).Got(WaitFrame(2, 1))) << s;
        EXPECT_EQ(seats.seat(s).bot->end(), BotEnd::Aborted) << s;
        EXPECT_EQ(seats.seat(s).bot->endSeat(), 2) << s;
    }
}

TEST(GameServerProcess, ASilentSeatLosesByTheServersClock)
{
    // A one-second turn and no grace, so the silent seat's clock runs out about a second after its
    // turn comes.
    Server server({"--seed", "8", "--turn-seconds", "1", "--clock-grace", "0"});
    LoopbackSeats seats(server.port);
    ASSERT_TRUE(seats.ConnectAll());
    // A silent seat still reads and its bot still decides, but the answers are dropped, so the
    // server never hears from seat 3.
    seats.seat(3).silent = true;
    EXPECT_TRUE(seats.RunUntil(
        [&] { return seats.seat(1).bot->end() != BotEnd::Playing && seats.seat(2).bot->end() != BotEnd::Playing; }, 5s));
    for (const int s : {1, 2}) {
        EXPECT_EQ(seats.seat(s).bot->end(), BotEnd::TimedOut) << s;
        EXPECT_EQ(seats.seat(s).bot->endSeat(), 3) << s;
    }
}

TEST(GameServerProcess, AnIllegalFrameIsRefusedAndItsSenderRemoved)
{
    Server server({"--seed", "9"});
    LoopbackSeats seats(server.port);
    ASSERT_TRUE(seats.ConnectAll());
    for (int s = 1; s <= 3; ++s) {
        // With every seat silent, no legal move changes the game before seat 2's bad frame
        // arrives.
        seats.seat(s).silent = true;
    }
    ASSERT_TRUE(seats.RunUntil([&] { return seats.seat(2).bot->flow().table().rec.dealCounter > 0; }, 5s));
    // Nobody plays a card before the bidding.
    ASSERT_TRUE(seats.Write(seats.seat(2), GameFrame(Message::PlayCard, 1, 2)));
    EXPECT_TRUE(seats.RunUntil([&] { return seats.seat(2).closedByServer; }, 5s));
    // The sender alone gets the refusal and is disconnected. The others get an abort naming seat 2
    // (582), and the refused card is never relayed (583).
    EXPECT_TRUE(seats.seat(2).Got(RefusedFrame(2)));
    EXPECT_TRUE(seats.RunUntil([&] { return seats.seat(1).Got(AbortFrame(2)) && seats.seat(3).Got(AbortFrame(2)); }, 5s));
    EXPECT_FALSE(seats.seat(1).Got(GameFrame(Message::PlayCard, 1, 2)));
}

TEST(GameServerProcess, AChatFloodIsCutToTheAllowanceAndTheGameGoesOn)
{
    Server server({"--seed", "4"});
    LoopbackSeats seats(server.port);
    ASSERT_TRUE(seats.ConnectAll());
    ASSERT_TRUE(seats.RunUntil([&] { return seats.seat(2).bot->flow().table().rec.dealCounter > 0; }, 5s));
    std::string burst;
    // 5000 chat frames go out in a single write, far more than the allowance takes at once.
    for (int i = 0; i < 5000; ++i)
        burst += Frame("sflood", 1);
    ASSERT_TRUE(seats.Write(seats.seat(1), burst));
    EXPECT_TRUE(seats.RunUntil([&] { return seats.AllEnded(); }));
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(seats.seat(s).bot->end(), BotEnd::Completed) << s;
    // The burst of ten, and what the rate let through while the game went on.
    const auto floods = std::count(seats.seat(2).received.begin(), seats.seat(2).received.end(), Frame("sflood", 1));
    EXPECT_GE(floods, 10);
    // The upper bound is loose: it only shows the flood was cut to a small share of the 5000 sent.
    EXPECT_LT(floods, 100);
}

TEST(GameServerProcess, ASeatThatReconnectsInTimeGetsTheGameBack)
{
    Server server({"--seed", "12", "--away-seconds", "10"});
    LoopbackSeats seats(server.port);
    ASSERT_TRUE(seats.ConnectAll());
    ASSERT_TRUE(seats.RunUntil([&] { return seats.decisionsSeen() > 40; }));
    seats.Drop(3);
    // Reconnecting only after seat 1 has seen the wait frame makes sure the server has already
    // taken seat 3 as away.
    ASSERT_TRUE(seats.RunUntil([&] { return seats.seat(1).Got(WaitFrame(3, 10)); }, 5s));
    // The resuming bot starts with nothing but its seat. It can finish the game with the same
    // results as the others only if the server brings it up to date.
    ASSERT_TRUE(seats.Connect(3, RuleBotSeat::Start::Resuming));
    EXPECT_TRUE(seats.RunUntil([&] { return seats.AllEnded(); }));
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(seats.seat(s).bot->end(), BotEnd::Completed) << s;
        EXPECT_EQ(seats.seat(s).bot->results(), seats.seat(1).bot->results()) << s;
    }
}

} // namespace
} // namespace corvane::gameserver::testing

namespace corvane::gameserver::testing {
namespace {

TEST(GameServerProcess, AConnectionThatNamesNoSeatIsClosedAndHoldsNoSeat)
{
    // With --connect-seconds 1 a connection that sends no connect frame is closed after about one
    // second. poll waits up to five.
    Server server({"--seed", "2", "--connect-seconds", "1"});
    const int idle = LoopbackSeats::Open(server.port);
    ASSERT_GE(idle, 0);
    pollfd waiting {idle, POLLIN, 0};
    ASSERT_EQ(poll(&waiting, 1, 5000), 1);
    char byte = 0;
    // recv returning 0 means the server closed the connection in order, not that data arrived.
    EXPECT_EQ(recv(idle, &byte, 1, 0), 0) << "the server should have closed it";
    close(idle);
    // The seat it came for is still free: a whole game is played at the table.
    const auto results = PlayOneGame(server.port);
    // Seats 1 and 3 agree on the results, so the game ran to its end at this table.
    EXPECT_EQ(results[0], results[2]);
}

TEST(GameServerProcess, ASeatThatReadsNothingIsTakenAsLostWhileTheOthersGoOn)
{
    // The chat rate is set to 0, which for a ChatAllowance means no limit, so the whole flood is
    // relayed toward seat 3.
    Server server({"--seed", "6", "--away-seconds", "1", "--chat-per-second", "0"});
    LoopbackSeats seats(server.port);
    ASSERT_TRUE(seats.ConnectAll());
    for (int s = 1; s <= 3; ++s) {
        seats.seat(s).silent = true;
    }
    ASSERT_TRUE(seats.RunUntil([&] { return seats.seat(3).bot->flow().table().rec.dealCounter > 0; }, 5s));
    // A deaf seat's socket leaves the poll set, so its receive buffer fills up while the server
    // keeps writing to it.
    seats.seat(3).deaf = true;
    // Seat 1 chats far more than seat 3's connection holds; seat 2 keeps reading.
    std::string burst;
    for (int i = 0; i < 1000; ++i)
        burst += Frame("sflood", 1);
    // Up to 400 bursts of 1000 frames, with 2 ms of serving in between so seat 2 keeps reading.
    // The loop stops once seat 2 learns that seat 3 is away.
    for (int round = 0; round < 400 && !seats.seat(2).Got(WaitFrame(3, 1)); ++round) {
        ASSERT_TRUE(seats.Write(seats.seat(1), burst));
        // The condition is always false, so each call serves for the full 2 ms.
        seats.RunUntil([] { return false; }, 2ms);
    }
    // After the one away second the game ends with an abort naming seat 3.
    EXPECT_TRUE(seats.RunUntil([&] { return seats.seat(2).bot->end() == BotEnd::Aborted; }, 5s));
    EXPECT_TRUE(seats.seat(2).Got(WaitFrame(3, 1)));
    EXPECT_EQ(seats.seat(2).bot->endSeat(), 3);
}

} // namespace
} // namespace corvane::gameserver::testing
