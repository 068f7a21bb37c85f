// The game server and the real tournament service on the loopback: the server record goes Y and N with the
// game server, and the results the game server decides reach the players' tournament records.
#include <gtest/gtest.h>

#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "ChildProgram.h"
#include "LoopbackSeats.h"

namespace corvane::gameserver::testing {
namespace {

using namespace std::chrono_literals;

// One key goes both to the service, on standard input at 702, and to the game server, through the
// key file at 704.
constexpr const char* kKey = "k3y-of-the-game-server-7";
const std::array<std::string, 3> kNicks {"Ann", "Bob", "Cid"};

class ServiceReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder name includes the process id, so runs side by side do not share a database.
        folder_ = std::filesystem::temp_directory_path() / ("corvane-gameserver-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        db_ = "sqlite:" + (folder_ / "service.db").string();
        // The game's server record is set to this port before the game server binds it, so the
        // record and the real listener match.
        port_ = FreePorts(1);
        // The operator sets the game's server and its key, the key on standard input.
        const std::string admin = std::string(CORVANE_SERVICE_PATH) + " admin --db " + db_ + " tour-server 81 N 127.0.0.1 " +
                                  std::to_string(port_) + " Hall";
        FILE* in = popen(admin.c_str(), "w");
        ASSERT_NE(in, nullptr);
        fputs((std::string(kKey) + "\n").c_str(), in);
        // pclose returns the admin command's wait status, and 0 means it exited normally with
        // status 0.
        ASSERT_EQ(pclose(in), 0);
        std::ofstream(folder_ / "key") << kKey << "\n";

        // --port 0 lets the service choose its port. The chosen port is read back from its ready
        // line.
        service_ = std::make_unique<ChildProgram>(CORVANE_SERVICE_PATH, std::vector<std::string> {"--port", "0", "--db", db_});
        int servicePort = 0;
        ASSERT_EQ(std::sscanf(service_->firstLine().c_str(), "listening on %d", &servicePort), 1);
        base_ = "http://127.0.0.1:" + std::to_string(servicePort);
        client_ = std::make_unique<httplib::Client>(base_);
        for (int s = 1; s <= 3; ++s) {
            const std::string& nick = kNicks[s - 1];
            const std::string p = std::to_string(s);
            // Registers each player. Then, at 717, each player is entered into game 81 at seat s.
            // Both replies must be exactly "ok\n".
            ASSERT_EQ(Post("/qel/account.php", "nick=" + nick + "&pw=pw1234&city=Moscow&country1=Europe&country2=1-001"
                                               "&sex=M&email=m@mail.ru&dater=13.12.2026&R01=x&R02=x&R03=x&R04=500&R05=0&R06=0"),
                "ok\n");
            ASSERT_EQ(Tour("client3on" + p + "=0&gid=81&num=1&can=1&nick" + p + "=" + nick + "&score" + p +
                           "=0&kon" + p + "=0&rating" + p + "=0&country" + p + "=1-001&city" + p + "=Moscow&sex" + p +
                           "=M&pw=pw1234"),
                "ok\n");
        }
        // The game server gets the service address and the key file. Seed 4 makes the games
        // repeatable.
        gameServer_ = std::make_unique<ChildProgram>(CORVANE_GAMESERVER_PATH,
            std::vector<std::string> {"--port-base", std::to_string(port_), "--tables", "1", "--service", base_, "--seed",
                "4", "--key-file", (folder_ / "key").string()});
        // With one table the ready line names the same port as first and last.
        ASSERT_EQ(gameServer_->firstLine(), "listening on " + std::to_string(port_) + ".." + std::to_string(port_));
    }

    void TearDown() override
    {
        // The game server is reset first, so it is stopped by SIGTERM while the service can still
        // take its last report.
        gameServer_.reset();
        service_.reset();
        std::filesystem::remove_all(folder_);
    }

    std::string Post(const std::string& path, const std::string& body) const
    {
        const auto reply = client_->Post(path.c_str(), body, "application/x-www-form-urlencoded");
        // A failed request yields a text no reply can equal, so the comparisons fail and print it.
        return reply ? reply->body : "<no reply>";
    }
    std::string Tour(const std::string& body) const { return Post("/qel/tour.php", body); }
    std::string Record(const std::string& nick) const { return Tour("readrating1=0&nick=" + nick); }
    // Waits for the service to show what the game server tells it on its own thread.
    bool Eventually(const std::function<bool()>& check) const
    {
        // Up to 100 checks 50 ms apart, about five seconds, then one last check.
        for (int i = 0; i < 100; ++i) {
            if (check()) return true;
            std::this_thread::sleep_for(50ms);
        }
        return check();
    }

    std::filesystem::path folder_;
    std::string db_;
    std::string base_;
    int port_ = 0;
    std::unique_ptr<ChildProgram> service_;
    std::unique_ptr<ChildProgram> gameServer_;
    std::unique_ptr<httplib::Client> client_;
};

// Builds the exact record line the service returns for a player registered as in SetUp: nick,
// score, game count, rating, then the registered country, city and sex.
std::string RecordOf(const std::string& nick, long long score, long long kon, long long rating)
{
    return "$" + nick + " " + std::to_string(score) + " " + std::to_string(kon) + " " + std::to_string(rating) +
           " 1-001 Moscow M 0.0.0.0*\n";
}

TEST_F(ServiceReport, TheServerRecordFollowsTheGameServerAndResultsReachTheRecords)
{
    // The record reads Y once the game server is up; it may take a while, hence Eventually.
    const std::string on = "$Y 127.0.0.1 " + std::to_string(port_) + " Hall*\n";
    EXPECT_TRUE(Eventually([&] { return Tour("serverinforead=0&gid=81") == on; })) << Tour("serverinforead=0&gid=81");

    // A whole game: every seat's result, as the server decided it.
    SeatResults first {};
    {
        LoopbackSeats seats(port_);
        ASSERT_TRUE(seats.ConnectAll());
        ASSERT_TRUE(seats.RunUntil([&] { return seats.AllEnded(); }));
        first = seats.seat(1).bot->results();
    }
    for (int s = 1; s <= 3; ++s) {
        // After one game, score and rating both equal that game's result and the count is 1.
        const std::string expected = RecordOf(kNicks[s - 1], first[s], 1, first[s]);
        EXPECT_TRUE(Eventually([&] { return Record(kNicks[s - 1]) == expected; })) << Record(kNicks[s - 1]);
    }

    // Bob leaves the next game early: he forfeits it, whatever the cards said.
    {
        LoopbackSeats seats(port_);
        ASSERT_TRUE(seats.ConnectAll());
        ASSERT_TRUE(seats.RunUntil([&] { return seats.decisionsSeen() > 6; }));
        ASSERT_TRUE(seats.Write(seats.seat(2), Frame("disA", 2)));
        ASSERT_TRUE(seats.RunUntil([&] { return seats.seat(1).bot->end() == BotEnd::Aborted; }));
    }
    // The forfeit costs the leaver 140, and the other two get 70 each, so the sum stays zero.
    const SeatResults forfeit {70, -140, 70};
    for (int s = 1; s <= 3; ++s) {
        const long long score = first[s] + forfeit[s];
        // After two games the count is 2 and the rating is score / 2 with integer division, which
        // truncates toward zero: a score of 320 gives 160, and -131 gives -65.
        const std::string expected = RecordOf(kNicks[s - 1], score, 2, score / 2);
        EXPECT_TRUE(Eventually([&] { return Record(kNicks[s - 1]) == expected; })) << Record(kNicks[s - 1]);
    }

    EXPECT_EQ(gameServer_->Stop(), 0);
    // No Eventually here: the record must already read N when the game server has exited.
    EXPECT_EQ(Tour("serverinforead=0&gid=81"), "$N 127.0.0.1 " + std::to_string(port_) + " Hall*\n");
}

} // namespace
} // namespace corvane::gameserver::testing
