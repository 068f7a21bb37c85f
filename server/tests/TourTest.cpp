// The tournament's tables, places and records through the real service on the loopback, on SQLite and on
// PostgreSQL, read to the character.
#include "server/AdminCommands.h"
#include "support/ServiceFixture.h"

#include <atomic>
#include <thread>

using namespace corvane::server;
using namespace corvane::server::testing;

namespace {

// SetUp stores this key for game 81's server. Score saves and state changes below must carry it
// exactly.
constexpr const char* kServerKey = "k3y-of-the-game-server-7";
// This is the text a free place shows, in the same eight-field shape as a player record: nick,
// score, games, rating, country, city, sex, address.
const std::string kFree = "X 0 0 0 X X X X";

class Tour : public Service {
protected:
    // The base class connects the backend first. If it skipped the test or failed fatally, there
    // is no service to configure, so setup stops before the admin command.
    void SetUp() override
    {
        Service::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        AdminCommand command{url_, {}, AdminAction::TourServer, {"81", "Y", "10.0.0.5", "25700", "Main hall"},
                             kServerKey};
        // An empty result from the admin command means it succeeded.
        ASSERT_EQ(RunAdmin(command), "");
    }

    // Every tour operation posts to the same page; the optional cookie is passed through as a
    // session.
    std::string Post(const std::string& body, const std::string& cookie = {}) const
    {
        return service_->Post("/qel/tour.php", body, cookie);
    }
    // The game's place operation with the player's record under the place digit, and the password.
    std::string Place(int table, int place, int can, const std::string& nick, const std::string& pw,
                      const std::string& ip = {}) const
    {
        // Each field name carries the place digit, so place 2 posts "client3on2", "nick2",
        // "score2" and so on. "num" holds the table, and "can" is 1 to take the place, or 2 or 0
        // to leave it as the tests below use them.
        const std::string p = std::to_string(place);
        std::string body = "client3on" + p + "=0&gid=81&num=" + std::to_string(table) + "&can=" + std::to_string(can) +
                           "&nick" + p + "=" + nick + "&score" + p + "=0&kon" + p + "=0&rating" + p + "=0&country" +
                           p + "=1-001&city" + p + "=Moscow&sex" + p + "=M";
        if (!ip.empty()) body += "&ip" + p + "=" + ip;
        // An empty password is left out entirely, which lets a test post with neither password nor
        // session.
        if (!pw.empty()) body += "&pw=" + pw;
        return Post(body);
    }
    std::string Table(int table) const
    {
        const std::string reply = Post("readtable310=81&gid=81");
        // The trailing space keeps "$1 " from matching the record of table 10.
        const std::string start = "$" + std::to_string(table) + " ";
        const std::size_t at = reply.find(start);
        // A marker string rather than an exception, so a missing table shows up as a plain
        // comparison failure.
        if (at == std::string::npos) return "<no table>";
        return reply.substr(at, reply.find('*', at) - at + 1);
    }
    std::string SaveScore(const std::string& nick, const std::string& kind, const std::string& field, int value,
                          const std::string& key = kServerKey) const
    {
        // For example, SaveScore("Dan", "s", "score1", 60) posts
        // "places=0&score1=60&nick=Dan&key=" followed by the server key.
        return Post("place" + kind + "=0&" + field + "=" + std::to_string(value) + "&nick=" + nick + "&key=" + key);
    }
};

TEST_P(Tour, TablesListTenTablesOnTheServersPorts)
{
    const std::string reply = Post("readtable310=81&gid=81");
    const auto tables = ReadRecords(reply, '*');
    ASSERT_EQ(tables.size(), 10u) << reply;
    // Each table record has 31 fields: the empty index 0, then six table fields, then three places
    // of eight fields each.
    for (std::size_t t = 0; t < tables.size(); ++t) EXPECT_EQ(tables[t].size(), 31u) << t;
    // After table, address and port comes 3, the number of free places; it drops as places are
    // taken.
    EXPECT_EQ(Table(1), "$1 10.0.0.5 25700 3 0 # " + kFree + " " + kFree + " " + kFree + "*");
    // Table 7 is on base port + 6.
    EXPECT_EQ(tables[6][3], "25706");
    // The server record shows a space of its name as "_".
    EXPECT_EQ(Post("serverinforead=0&gid=81"), "$Y 10.0.0.5 25700 Main_hall*\n");
    // A game with no server set gets placeholders.
    EXPECT_EQ(Post("serverinforead=0&gid=82"), "$N 0.0.0.0 0 #*\n");
}

TEST_P(Tour, PlacesAreTakenWithThePasswordAndFreedByTheirHolder)
{
    Register("Ann", "ann123");
    Register("Bob", "bob123");
    Register("Cat", "cat123");
    // The first take with an explicit address succeeds, and taking one's own place again is also
    // "ok" rather than "is".
    EXPECT_EQ(Place(7, 1, 1, "Ann", "ann123", "10.0.0.9"), "ok\n");
    EXPECT_EQ(Place(7, 1, 1, "Ann", "ann123", "10.0.0.9"), "ok\n"); // taking one's own place again
    EXPECT_EQ(Place(7, 1, 1, "Bob", "bob123"), "is\n");
    EXPECT_EQ(Place(7, 2, 1, "Cat", ""), "no\n");       // no password, no session
    EXPECT_EQ(Place(7, 2, 1, "Cat", "wrong1"), "no\n");
    EXPECT_EQ(Place(7, 2, 1, "Bob", "bob123"), "ok\n"); // no address sent: the caller's
    const std::string ann = "Ann 0 0 0 1-001 Moscow M 10.0.0.9";
    const std::string bob = "Bob 0 0 0 1-001 Moscow M 127.0.0.1";
    // With two places held, the free count shows 1.
    EXPECT_EQ(Table(7), "$7 10.0.0.5 25706 1 0 # " + ann + " " + bob + " " + kFree + "*");
    // Reading a single place gives that place's record alone, or the free record if no one holds
    // it.
    EXPECT_EQ(Post("readclient2=0&gid=81&num=7"), "$" + bob + "*\n");
    EXPECT_EQ(Post("readclient3=0&gid=81&num=7"), "$" + kFree + "*\n");

    // Nobody frees another's place.
    EXPECT_EQ(Place(7, 2, 2, "Cat", "cat123"), "no\n");
    EXPECT_EQ(Place(7, 2, 0, "Bob", ""), "no\n");
    // Moving to another table leaves the old place.
    EXPECT_EQ(Place(3, 1, 1, "Bob", "bob123"), "ok\n");
    EXPECT_EQ(Table(7), "$7 10.0.0.5 25706 2 0 # " + ann + " " + kFree + " " + kFree + "*");
    EXPECT_EQ(Place(7, 2, 1, "Cat", "cat123"), "ok\n");
    // Place 1 leaving frees place 2 with it; the game's clean-up post for place 2 finds it free.
    EXPECT_EQ(Place(7, 1, 2, "Ann", "ann123"), "ok\n");
    EXPECT_EQ(Table(7), "$7 10.0.0.5 25706 3 0 # " + kFree + " " + kFree + " " + kFree + "*");
    // Leaving a place that is already free still answers "ok".
    EXPECT_EQ(Place(7, 2, 0, "Ann", "ann123"), "ok\n");
    EXPECT_EQ(Post("readclient1=0&gid=81&num=3"), "$Bob 0 0 0 1-001 Moscow M 127.0.0.1*\n");
}

TEST_P(Tour, OnePlaceGoesToOneOfManyAtOnce)
{
    constexpr int kPlayers = 6;
    for (int i = 0; i < kPlayers; ++i) Register("P" + std::to_string(i) + "x", "pass12");
    std::atomic<int> took = 0;
    std::atomic<int> taken = 0;
    std::vector<std::thread> players;
    // Six registered players post for place 3 of table 5 at the same moment. Exactly one may get
    // "ok" and the rest "is", on both backends.
    for (int i = 0; i < kPlayers; ++i)
        players.emplace_back([&, i] {
            const std::string reply = Place(5, 3, 1, "P" + std::to_string(i) + "x", "pass12");
            if (reply == "ok\n") ++took;
            if (reply == "is\n") ++taken;
        });
    for (std::thread& player : players) player.join();
    EXPECT_EQ(took.load(), 1);
    EXPECT_EQ(taken.load(), kPlayers - 1);
}

TEST_P(Tour, ScoresChangeOnlyWithTheGameServersKey)
{
    Register("Dan", "dan123");
    Register("Eve", "eve123");
    // A player may ask which place a value holds; nothing is stored.
    EXPECT_EQ(Post("places=0&score1=40"), "$1\n");
    EXPECT_EQ(Post("places=0&score1=40&nick=Dan"), "$1\n");
    EXPECT_EQ(Post("readrating3=0&nick=Dan"), "$Dan 0 0 0 1-001 Moscow M 0.0.0.0*\n");
    // A wrong or short key stores nothing.
    for (const char* key : {"k3y-of-the-game-server-8", "short", ""})
        EXPECT_EQ(SaveScore("Dan", "s", "score1", 500, key).find('$'), std::string::npos) << key;
    EXPECT_EQ(Post("readrating3=0&nick=Dan"), "$Dan 0 0 0 1-001 Moscow M 0.0.0.0*\n");

    EXPECT_EQ(SaveScore("Dan", "k", "kon1", 3), "$1\n");
    EXPECT_EQ(SaveScore("Dan", "s", "score1", 60), "$1\n");
    EXPECT_EQ(SaveScore("Dan", "r", "rating1", 20), "$1\n");
    EXPECT_EQ(SaveScore("Eve", "k", "kon1", 5), "$1\n");
    // Dan already has 60, so Eve's -30 ranks 2.
    EXPECT_EQ(SaveScore("Eve", "s", "score1", -30), "$2\n");
    EXPECT_EQ(SaveScore("Eve", "r", "rating1", 25), "$1\n");
    // The lowercase "dan" finds Dan's record, so the nick lookup ignores case.
    EXPECT_EQ(Post("readrating3=0&nick=dan"), "$Dan 60 3 20 1-001 Moscow M 0.0.0.0*\n");
    // A score of 0 falls between 60 and -30, so it ranks 2.
    EXPECT_EQ(Post("places=0&score1=0"), "$2\n");
    EXPECT_EQ(Post("top10s=0&nick=z"), "$1 Dan 60 3 20 1-001 Moscow M*$2 Eve -30 5 25 1-001 Moscow M*\n");
    // The rating list puts Eve (25) above Dan (20), and the games list puts Eve (5) above Dan (3),
    // whatever their scores.
    EXPECT_EQ(Post("top10r=0&nick=z"), "$1 Eve -30 5 25 1-001 Moscow M*$2 Dan 60 3 20 1-001 Moscow M*\n");
    EXPECT_EQ(Post("top10k=0&nick=z"), "$1 Eve -30 5 25 1-001 Moscow M*$2 Dan 60 3 20 1-001 Moscow M*\n");
    // The table's player record carries the service's numbers, not what the place post claimed.
    EXPECT_EQ(Place(2, 1, 1, "Eve", "eve123", "10.1.1.1"), "ok\n");
    // The place post claimed zeros, yet the record shows Eve's stored -30, 5 and 25.
    EXPECT_EQ(Post("readclient1=0&gid=81&num=2"), "$Eve -30 5 25 1-001 Moscow M 10.1.1.1*\n");
}

TEST_P(Tour, TheGameServerSetsItsOwnStateWithItsKeyOnly)
{
    const auto state = [this](const std::string& rest, const std::string& key) {
        return Post("serverstate=" + rest + "&gid=81&key=" + key);
    };
    // With the key, both state and address change, and the name set by the admin command stays.
    EXPECT_EQ(state("N&address=127.0.0.1&port=26000", kServerKey), "ok\n");
    EXPECT_EQ(Post("serverinforead=0&gid=81"), "$N 127.0.0.1 26000 Main_hall*\n");
    EXPECT_EQ(state("Y&address=127.0.0.1&port=26000", kServerKey), "ok\n");
    EXPECT_EQ(Post("serverinforead=0&gid=81"), "$Y 127.0.0.1 26000 Main_hall*\n");
    // Another key, a game without a server, or bent fields change nothing.
    const struct {
        const char* body;
        const char* why;
    } refused[] = {
        {"serverstate=N&gid=81&address=127.0.0.1&port=26000&key=k3y-of-the-game-server-8", "wrong key"},
        {"serverstate=N&gid=81&address=127.0.0.1&port=26000", "no key"},
        {"serverstate=N&gid=82&address=127.0.0.1&port=26000&key=k3y-of-the-game-server-7", "no server set"},
        {"serverstate=Q&gid=81&address=127.0.0.1&port=26000&key=k3y-of-the-game-server-7", "bad state"},
        {"serverstate=N&gid=81&address=<b>&port=26000&key=k3y-of-the-game-server-7", "bad address"},
        {"serverstate=N&gid=81&address=127.0.0.1&port=65530&key=k3y-of-the-game-server-7", "last table past 65535"},
    };
    // Any reply other than "ok" counts as refused. For the port case, 65530 plus 9 for the tenth
    // table is 65539.
    for (const auto& r : refused)
        EXPECT_NE(Post(r.body), "ok\n") << r.why;
    // After the refusals the state is still the last one the key set, and game 82 still shows
    // placeholders.
    EXPECT_EQ(Post("serverinforead=0&gid=81"), "$Y 127.0.0.1 26000 Main_hall*\n");
    EXPECT_EQ(Post("serverinforead=0&gid=82"), "$N 0.0.0.0 0 #*\n");
}

TEST_P(Tour, MalformedRequestsChangeNothing)
{
    Register("Fay", "fay123");
    const struct {
        const char* body;
        const char* why;
    } cases[] = {
        {"client3on4=0&gid=81&num=1&can=1&nick4=Fay&pw=fay123", "no place 4"},
        {"client3on1=0&gid=81&num=11&can=1&nick1=Fay&pw=fay123", "no table 11"},
        {"client3on1=0&gid=81&num=1&can=3&nick1=Fay&pw=fay123", "no change 3"},
        {"client3on1=0&gid=81&num=1&can=1&nick2=Fay&pw=fay123", "the nick under another digit"},
        {"client3on1=0&gid=-1&num=1&can=1&nick1=Fay&pw=fay123", "a negative game"},
        {"readclient0=0&gid=81&num=1", "no place 0"},
        {"top10x=0&nick=z", "no such table kind"},
        {"placex=0&score1=5", "no such value kind"},
        {"places=0&score1=5x", "not a number"},
        {"placek=0&kon1=-1&nick=Fay&key=k3y-of-the-game-server-7", "negative games"},
        {"readtable310=&gid=81", "no table set"},
        {"readrating3=0&nick=No%20body", "a nick with a space"},
        {"readrating3=0&nick=Ghost", "no such member"},
    };
    // Every malformed post must answer with no "$", "ok" or "is", so the game reads nothing from
    // it.
    for (const auto& c : cases) {
        const std::string reply = Post(c.body);
        EXPECT_EQ(reply.find('$'), std::string::npos) << c.why << ": " << reply;
        EXPECT_EQ(reply.find("ok"), std::string::npos) << c.why;
        EXPECT_EQ(reply.find("is"), std::string::npos) << c.why;
    }
    // Table 1 is still fully free and Fay's record is untouched.
    EXPECT_EQ(Table(1), "$1 10.0.0.5 25700 3 0 # " + kFree + " " + kFree + " " + kFree + "*");
    EXPECT_EQ(Post("readrating3=0&nick=Fay"), "$Fay 0 0 0 1-001 Moscow M 0.0.0.0*\n");
}

// Each tour test runs once on SQLite and once on PostgreSQL, named by BackendName.
INSTANTIATE_TEST_SUITE_P(Backends, Tour, ::testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

} // namespace
