// The real service on the loopback over SQLite and over a PostgreSQL server of the test's own: every reply
// is read back with the game's own reading rules.
#include "server/ConnectionPool.h"
#include "storage/Cp1251.h"
#include "support/PostgresServer.h"
#include "support/ReplyReader.h"
#include "support/RunningService.h"
#include "support/ServiceFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <thread>
#include <unistd.h>

using namespace corvane::server;
using namespace corvane::server::testing;

namespace {


TEST_P(Service, RegistersOnceAndAnswersWithTheStatusWords)
{
    const std::string created = Account(RegisterBody("Bob", "secret1"));
    EXPECT_TRUE(HoldsWord(created, "ok"));
    EXPECT_FALSE(HoldsWord(created, "is"));
    // The nick is taken whatever its case.
    const std::string taken = Account(RegisterBody("BOB", "other12"));
    EXPECT_TRUE(HoldsWord(taken, "is"));
    EXPECT_FALSE(HoldsWord(taken, "ok"));
    // A nick that breaks the rules is neither created nor taken.
    const std::string refused = Account(RegisterBody("B o", "secret1"));
    EXPECT_FALSE(HoldsWord(refused, "ok"));
    EXPECT_FALSE(HoldsWord(refused, "is"));
    EXPECT_EQ(ReadValue(Account("label1=0"), Dollar::Last), 1);
}

TEST_P(Service, LoginGivesTwelveFieldsAndRefusesAWrongPassword)
{
    // The city in Cyrillic, posted as raw code page 1251.
    ASSERT_EQ(Account(RegisterBody("Ann", "pass12", corvane::storage::Cp1251FromUtf8("Тверь"))), "ok\n");
    const std::string reply = Account("nick=Ann&pw=pass12&label0=0");
    EXPECT_FALSE(HoldsWord(reply, "no")) << reply;
    const auto fields = ReadRecord(reply, '$');
    ASSERT_EQ(fields.size(), 13u) << reply;
    EXPECT_EQ(corvane::storage::Utf8FromCp1251(fields[1]), "Тверь");
    EXPECT_EQ(fields[2], "Europe");
    EXPECT_EQ(fields[3], "1-001");
    EXPECT_EQ(fields[4], "M");
    EXPECT_EQ(fields[5], "m@mail.ru");
    EXPECT_EQ(fields[6].size(), 10u); // the service's own date, dd.mm.yyyy
    EXPECT_EQ(fields[7], "xxx");
    // Whatever balance the registration claimed, it starts at 0.
    EXPECT_EQ(fields[10], "0");
    EXPECT_NE(reply.back(), '0');

    for (const char* body : {"nick=Ann&pw=wrong1&label0=0", "nick=Nobody&pw=pass12&label0=0", "nick=Ann&label0=0"}) {
        const std::string refused = Account(body);
        EXPECT_TRUE(HoldsWord(refused, "no")) << body;
        EXPECT_FALSE(HoldsWord(refused, "$")) << body;
    }
}

TEST_P(Service, ChangesToAnAccountNeedItsPasswordOrSession)
{
    Register("Cat", "meow12");
    Register("Dog", "woof12");
    Grant("Cat", 25);
    // Neither a stranger nor the owner may add points to an account by posting them.
    EXPECT_FALSE(HoldsWord(Account("nick=Cat&labelqelsave=0&R04=-5"), "$"));
    EXPECT_FALSE(HoldsWord(Account("nick=Cat&labelqelsave=0&R04=100&pw=meow12"), "$"));
    EXPECT_EQ(Points("Cat"), 25);
    EXPECT_EQ(ReadValue(Account("nick=Cat&labelqelsave=0&R04=-5&pw=meow12"), Dollar::First), 20);
    // A session from the login does as well as the password.
    httplib::Client client("127.0.0.1", service_->Port());
    const auto login = client.Post("/qel/account.php", "nick=Cat&pw=meow12&label0=0", "application/x-www-form-urlencoded");
    ASSERT_TRUE(login);
    const std::string cookie = login->get_header_value("Set-Cookie").substr(0, login->get_header_value("Set-Cookie").find(';'));
    ASSERT_FALSE(cookie.empty());
    EXPECT_EQ(ReadValue(Account("nick=Cat&labelqelsave=0&R04=-5", cookie), Dollar::First), 15);
    // …but only for its own account.
    EXPECT_FALSE(HoldsWord(Account("nick=Dog&labelqelsave=0&R04=0", cookie), "$"));
    // A transfer moves the amount whole, and never past the balance.
    EXPECT_EQ(ReadValue(Account("nick=Cat&pw=meow12&labelqeltransfer=0&to=Dog&R04=10"), Dollar::First), 5);
    EXPECT_FALSE(HoldsWord(Account("nick=Cat&pw=meow12&labelqeltransfer=0&to=Dog&R04=6"), "$"));
    EXPECT_FALSE(HoldsWord(Account("nick=Cat&pw=meow12&labelqeltransfer=0&to=Ghost&R04=1"), "$"));
    EXPECT_EQ(Points("Cat"), 5);
    EXPECT_EQ(Points("Dog"), 10);
}

TEST_P(Service, ProfileRoundTripsInTildeFields)
{
    Register("Eve", "apple1");
    const std::string saved = Account("nick=Eve&labelinfosave=0&pw=apple1&namei=Eve&name2=Adams&about=I play cards"
                                      "&telephone=123&emailo=e@x&website=x.org&skype=eve&ok=#&vk=#&telegram=@eve"
                                      "&facebook=#&twitter=#&instagramm=#&youtube=#");
    EXPECT_TRUE(HoldsWord(saved, "$")) << saved;
    const std::string reply = Account("nick=Eve&labelinforead=0");
    const auto fields = ReadRecord(reply, '$', '~');
    ASSERT_EQ(fields.size(), 15u) << reply;
    EXPECT_EQ(fields[1], "Eve");
    EXPECT_EQ(fields[3], "I_play_cards");
    EXPECT_EQ(fields[6], "x.org");
    EXPECT_EQ(fields[10], "@eve");
    // Without the password nothing changes.
    Account("nick=Eve&labelinfosave=0&namei=Mallory");
    EXPECT_EQ(ReadRecord(Account("nick=Eve&labelinforead=0"), '$', '~')[1], "Eve");
}

TEST_P(Service, RawAndEncodedFormsDiffer)
{
    // Raw: the "&" of a city splits the value, so the rest is a field of its own and the city is "Rock".
    Register("Fox", "foxy12");
    Results("gid=801&nick=Fox&city=Rock&Roll&country=1-001&score=250&R7=M&R8=5.7f&R9=#&R10=#*");
    const auto rows = ReadRecords(Results("gid=801"), '*');
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][6], "Rock");
    EXPECT_EQ(rows[0][10], "#"); // the closing "*" of the body is not part of R10
    // Encoded: "%26" is an "&" inside the value; a nick cannot hold one, so the login is refused, not split.
    EXPECT_TRUE(HoldsWord(Account("nick=Fox%26pw%3Dx&pw=foxy12&label0=0"), "no"));
    EXPECT_FALSE(HoldsWord(Account("nick=Fox&pw=foxy12&label0=0"), "no"));
    // An encoded password with "%xx" escapes is decoded before it is checked.
    EXPECT_FALSE(HoldsWord(Account("nick=%46ox&pw=fox%79%312&label0=0"), "no"));
}

TEST_P(Service, AMalformedBodyChangesNothing)
{
    Register("Gus", "grape1");
    const std::string before = Account("nick=Gus&pw=grape1&label0=0");
    const std::string bodies[] = {
        RegisterBody("Hal", "hello1") + "&pw=second",                 // a second password smuggled in
        RegisterBody("Hal", "hello1") + "&city=" + std::string(300, 'x'), // a field far too long
        "nick=Gus&labelqelsave=0&R04=-1&pw=grape1&" + std::string(5000, 'x'), // too large a body
        "nick=Gus&pw=%zz&label0=0",                                    // a broken escape
        "=5&label1=0",                                                  // a field without a name
        "nothing=0",                                                    // no operation
    };
    for (const std::string& body : bodies) {
        const std::string reply = Account(body);
        EXPECT_FALSE(HoldsWord(reply, "ok")) << body.substr(0, 40);
        EXPECT_FALSE(HoldsWord(reply, "$")) << body.substr(0, 40);
    }
    EXPECT_EQ(ReadValue(Account("label1=0"), Dollar::Last), 1);
    EXPECT_EQ(Account("nick=Gus&pw=grape1&label0=0"), before);
}

TEST_P(Service, GameRecordAndRating)
{
    Register("Ivy", "ivy123");
    const auto empty = ReadRecord(Results("nick=Ivy&pw=ivy123&g801=0&best=0"), '$');
    ASSERT_EQ(empty.size(), 9u);
    EXPECT_EQ(empty[1], "0");
    EXPECT_EQ(empty[8], "#");
    // The first rated game's pre-charge, then its result.
    EXPECT_TRUE(HoldsWord(Results("nick=Ivy&pw=ivy123&kon=1&best=0&rating=-69.95&ses=0&konl=0&score=0&R1=0&R2=#"), "$"));
    EXPECT_TRUE(HoldsWord(Results("nick=Ivy&pw=ivy123&kon=1&best=0&rating=30.05&ses=0&konl=1&score=30&R1=0&R2=#"), "$"));
    const auto record = ReadRecord(Results("nick=Ivy&pw=ivy123&g801=0&best=0"), '$');
    ASSERT_EQ(record.size(), 9u);
    EXPECT_EQ(record[1], "1");
    EXPECT_EQ(record[3], "30.05");
    EXPECT_EQ(record[5], "1");
    EXPECT_EQ(record[6], "30");
    // Scores no cycle can reach, and a rating no record allows, are refused and change nothing.
    for (const char* body : {"nick=Ivy&pw=ivy123&kon=2&best=3601&rating=1&ses=0&konl=1&score=0&R1=0&R2=#",
                             "nick=Ivy&pw=ivy123&kon=2&best=0&rating=1&ses=0&konl=1&score=361&R1=0&R2=#",
                             "nick=Ivy&pw=ivy123&kon=2&best=0&rating=500&ses=0&konl=1&score=0&R1=0&R2=#",
                             "nick=Ivy&pw=wrong1&kon=2&best=0&rating=1&ses=0&konl=1&score=0&R1=0&R2=#"})
        EXPECT_FALSE(HoldsWord(Results(body), "$")) << body;
    EXPECT_EQ(ReadRecord(Results("nick=Ivy&pw=ivy123&g801=0&best=0"), '$')[6], "30");

    Register("Jay", "jay123");
    Results("nick=Jay&pw=jay123&kon=1&best=0&rating=50.05&ses=0&konl=1&score=50&R1=0&R2=#");
    // The rating save answers the place after the last "$".
    EXPECT_EQ(ReadValue(Results("nick=Ivy&pw=ivy123&rating=30.05"), Dollar::Last), 2);
    const auto top = ReadRecords(Results("nick=Ivy&pw=ivy123&kon=0"), '*');
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0][2], "Jay");
    EXPECT_EQ(top[0][7], "50.05");
    EXPECT_EQ(top[1][2], "Ivy");
}

TEST_P(Service, WorldTopTenKeepsTheBestRowOfEachPlayer)
{
    const auto write = [this](const std::string& nick, int score) {
        return Results("gid=801&nick=" + nick + "&city=Moscow&country=1-001&score=" + std::to_string(score) +
                       "&R7=M&R8=5.7f&R9=#&R10=#*");
    };
    EXPECT_EQ(ReadValue(write("Kim", 300), Dollar::First), 1);
    EXPECT_EQ(ReadValue(write("Lou", 500), Dollar::First), 1);
    EXPECT_EQ(ReadValue(write("Kim", 200), Dollar::First), 2); // not better: Kim keeps 300, place 2
    EXPECT_FALSE(HoldsWord(write("Max", 3601), "$"));            // beyond a cycle
    const std::string reply = Results("gid=801");
    const auto rows = ReadRecords(reply, '*');
    ASSERT_EQ(rows.size(), 2u) << reply;
    // Place, table, score, nick, country, city, R07 … R10.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"", "1", "801", "500", "Lou", "1-001", "Moscow", "M", "5.7f", "#", "#"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"", "2", "801", "300", "Kim", "1-001", "Moscow", "M", "5.7f", "#", "#"}));
    EXPECT_EQ(ReadValue(Results("rgid=801"), Dollar::First), 2);
    const auto own = ReadRecords(Results("gid=801&nick=Kim&city=Moscow"), '*');
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0][1], "2");
    // Another table is another list.
    EXPECT_TRUE(ReadRecords(Results("gid=901"), '*').empty());
}

TEST_P(Service, ChatMessagesAreNumberedByTheService)
{
    for (int i = 0; i < 3; ++i)
        service_->Post("/qel/chat.php", "gid=100&nick=Ned&city=Paris&country=1-010&score=1&R7=M&R8=5.7f&R9=Hello_" +
                                            std::to_string(i) + "&R10=12:00:00_13.12.2026_Corvane*");
    const auto rows = ReadRecords(service_->Post("/qel/chat.php", "gid=100"), '*');
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][3], "3"); // the newest first
    EXPECT_EQ(rows[0][9], "Hello_2");
    EXPECT_EQ(rows[0][10], "12:00:00_13.12.2026_Corvane");
    EXPECT_EQ(rows[2][3], "1");
}

TEST_P(Service, StatisticsAddUp)
{
    Results("gid=801&stat1=1&stat2=1");
    Results("gid=801&stat1=1&stat2=0");
    Results("gid=801&stat3=1&stat4=Oli");
    Results("gid=801&R1=1&R2=0&R3=40&R4=0&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0");
    Results("gid=801&R1=1&R2=1&R3=0&R4=20&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0");
    EXPECT_FALSE(HoldsWord(Results("gid=801&R1=1&R2=0&R3=999&R4=0&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0"), "$"));
    const std::string reply = service_->Post("/qel/stat.php", "gid=801");
    const auto fields = ReadRecord(reply, '*');
    // Starts, installations, likes, the last liker, the twelve deal counters, StatY, StatZ.
    const std::vector<std::string> expected{"", "2", "1", "1", "Oli", "2", "1", "40", "20", "0", "0",
                                            "0", "0", "0", "0", "0", "0", "0", "#"};
    EXPECT_EQ(fields, expected) << reply;
}

// Runs `count` posts at once, each on its own connection; returns how many were answered with a "$".
int PostAtOnce(int count, const std::function<std::string(int)>& post)
{
    std::vector<std::thread> writers;
    std::atomic<int> answered = 0;
    for (int i = 0; i < count; ++i)
        writers.emplace_back([i, &post, &answered] {
            const std::string reply = post(i);
            if (HoldsWord(reply, "$"))
                ++answered;
            else
                ADD_FAILURE() << reply;
        });
    for (std::thread& writer : writers) writer.join();
    return answered.load();
}

TEST_P(Service, ConcurrentWritersLoseNoUpdate)
{
    Register("Pam", "pam123");
    Register("Quin", "quin12");
    Grant("Pam", 200);
    Grant("Quin", 200);
    // The first requests pay the hash; the others find the logins remembered.
    EXPECT_TRUE(HoldsWord(Account("nick=Pam&pw=pam123&label0=0"), "$"));
    EXPECT_TRUE(HoldsWord(Account("nick=Quin&pw=quin12&label0=0"), "$"));
    // 150 transfers one way and 50 the other, all at once.
    EXPECT_EQ(PostAtOnce(200,
                         [this](int i) {
                             return i % 4 == 0 ? Account("nick=Quin&pw=quin12&labelqeltransfer=0&to=Pam&R04=1")
                                               : Account("nick=Pam&pw=pam123&labelqeltransfer=0&to=Quin&R04=1");
                         }),
              200);
    EXPECT_EQ(Points("Pam"), 100);
    EXPECT_EQ(Points("Quin"), 300);
    // 200 deal counts of one game at once.
    EXPECT_EQ(PostAtOnce(200,
                         [this](int) {
                             return Results("gid=801&R1=1&R2=0&R3=10&R4=0&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0");
                         }),
              200);
    const auto stats = ReadRecord(service_->Post("/qel/stat.php", "gid=801"), '*');
    ASSERT_GE(stats.size(), 8u);
    EXPECT_EQ(stats[5], "200");
    EXPECT_EQ(stats[7], "2000");
}

TEST_P(Service, PagesAndDownloads)
{
    const auto ip = service_->Get("/get_ip.php");
    ASSERT_TRUE(ip);
    EXPECT_EQ(ip->body, "127.0.0.1");
    const auto news = service_->Get("/qel/news.php");
    ASSERT_TRUE(news);
    EXPECT_NE(news->body.find("QelNews00000"), std::string::npos);
    const auto file = service_->Get("/downloads/progr/cards/QelRadio.rad");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->status, 200);
    EXPECT_EQ(file->body, "stations");
    for (const char* path : {"/downloads/progr/cards/../corvane-outside.txt",
                             "/downloads/progr/cards/%2e%2e/corvane-outside.txt",
                             "/downloads/progr/cards/..%2fcorvane-outside.txt",
                             "/downloads/progr/cards/%2Fetc%2Fpasswd", "/downloads/progr/cards/missing.dll"}) {
        const auto refused = service_->Get(path);
        ASSERT_TRUE(refused) << path;
        EXPECT_NE(refused->status, 200) << path;
        EXPECT_EQ(refused->body.find("private"), std::string::npos) << path;
    }
}

// Writes and logins beyond an address's rate are refused without touching the database; reads go on.
TEST(ServiceLimits, WritesBeyondTheRateAreRefused)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("corvane-limits-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        const RunningService service(DbUrl{DbKind::Sqlite, (folder / "service.db").string()}, {}, 0.01, 3);
        EXPECT_EQ(service.Post("/qel/account.php", RegisterBody("Rex", "rex123")), "ok\n");
        EXPECT_FALSE(HoldsWord(service.Post("/qel/account.php", "nick=Rex&pw=rex123&label0=0"), "no"));
        EXPECT_TRUE(HoldsWord(service.Post("/qel/results.php", "gid=801&stat1=1&stat2=1"), "$"));
        const std::string refusedWrite = service.Post("/qel/results.php", "gid=801&stat1=1&stat2=1");
        EXPECT_FALSE(HoldsWord(refusedWrite, "$"));
        EXPECT_TRUE(HoldsWord(service.Post("/qel/account.php", "nick=Rex&pw=rex123&label0=0"), "no"));
        const std::string refusedRegister = service.Post("/qel/account.php", RegisterBody("Sam", "sam123"));
        EXPECT_FALSE(HoldsWord(refusedRegister, "ok"));
        EXPECT_FALSE(HoldsWord(refusedRegister, "is"));
        // Reads are not counted: the one write that passed is there, the refused ones are not.
        EXPECT_EQ(ReadRecord(service.Post("/qel/stat.php", "gid=801"), '*')[1], "1");
        EXPECT_EQ(ReadValue(service.Post("/qel/account.php", "label1=0"), Dollar::Last), 1);
    }
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Backends, Service, ::testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

} // namespace
