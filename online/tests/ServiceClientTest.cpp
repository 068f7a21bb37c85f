// The client against the real service: accounts, points, profile, world top ten and statistics.
#include "LocalService.h"
#include "SampleMember.h"
#include "online/ServiceOperations.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

namespace corvane::online {
namespace {

// Every test gets a fresh service and database, with client_ aimed at it.
class ServiceClientTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_GT(service_.Port(), 0) << "corvane-service did not start"; }

    static TQelUser Member(const std::string& nick, const std::string& city, const std::string& email)
    {
        return testing::SampleMember(nick, city, email);
    }

    testing::LocalService service_;
    ServiceClient client_{ServiceAddresses::Under(service_.Base())};
};

TEST_F(ServiceClientTest, RegisterThenTheNickIsTaken)
{
    EXPECT_EQ(RegisterAccount(client_, Member("ann", "Oslo", "ann@mail.ru")), Outcome::Done);
    EXPECT_EQ(RegisterAccount(client_, Member("ann", "Bergen", "other@mail.ru")), Outcome::Taken);
    // Only the first registration counted, so the counter reads 1.
    EXPECT_EQ(ReadCounter(client_), 1);
}

TEST_F(ServiceClientTest, LoginFillsTheAccountEvenWithNoInItsFields)
{
    // City and e-mail both hold "no": the refusal is only looked for outside the record.
    ASSERT_EQ(RegisterAccount(client_, Member("snow", "Reno", "snow@nowhere.org")), Outcome::Done);
    TQelUser user;
    ASSERT_TRUE(LoginAccount(client_, "snow", "secret1", user));
    EXPECT_EQ(user.City, "Reno");
    EXPECT_EQ(user.EMail, "snow@nowhere.org");
    EXPECT_EQ(user.Country2, "1-001");
    EXPECT_EQ(user.DateR, "13.12.2026");

    TQelUser refused;
    // A wrong password is refused, and the record keeps its "#" placeholder.
    EXPECT_FALSE(LoginAccount(client_, "snow", "wrong99", refused));
    EXPECT_EQ(refused.City, "#");
    // An unknown nick is refused the same way.
    EXPECT_FALSE(LoginAccount(client_, "nobody", "secret1", refused));
}

TEST_F(ServiceClientTest, PointsProfileAndTransfers)
{
    ASSERT_EQ(RegisterAccount(client_, Member("ann", "Oslo", "ann@mail.ru")), Outcome::Done);
    ASSERT_EQ(RegisterAccount(client_, Member("bob", "Oslo", "bob@mail.ru")), Outcome::Done);
    EXPECT_EQ(ReadPoints(client_, "ann"), 0);
    // Nothing to give, and the service never raises a balance from a post.
    EXPECT_EQ(TransferPoints(client_, "ann", "secret1", "bob", 5), kNoValue);
    EXPECT_EQ(SpendPoints(client_, "ann", "secret1", -5), kNoValue);
    EXPECT_EQ(ReadPoints(client_, "bob"), 0);

    TInfo14 info;
    info.Name1 = "Ann";
    info.About = "plays at night";
    info.Skype = "ann.s";
    ASSERT_TRUE(SaveProfile(client_, "ann", "secret1", info));
    // The wrong password makes the service refuse the save, so the profile saved just before
    // stays.
    EXPECT_FALSE(SaveProfile(client_, "ann", "wrong99", TInfo14{}));
    TInfo14 read;
    ASSERT_TRUE(ReadProfile(client_, "ann", read));
    EXPECT_EQ(read.Name1, "Ann");
    EXPECT_EQ(read.Skype, "ann.s");
    // A field never set comes back as "#"; About is only checked as present.
    EXPECT_EQ(read.Telephone, "#");
    EXPECT_NE(read.About, "#");
}

TEST_F(ServiceClientTest, WorldTopTenWriteReadAndCheck)
{
    TQelRecord row;
    row.Nick = "ann";
    row.City = "Oslo";
    row.Country = "1-001";
    row.Score = 120;
    row.R07 = "F";
    row.R08 = "5.7f";
    row.R09 = "#";
    row.R10 = "#";
    // Table 5, with an empty extra argument; the service answers 1 when the row is stored.
    EXPECT_EQ(WriteWorldTop(client_, 5, "", row), 1);
    row.Nick = "bob";
    row.Score = 200;
    EXPECT_EQ(WriteWorldTop(client_, 5, "", row), 1);

    std::vector<TQelRecord> rows;
    ASSERT_TRUE(ReadWorldTop(client_, 5, rows));
    ASSERT_EQ(rows.size(), 2u);
    // Rows come back ordered by score, so bob with 200 takes place 1 and ann place 2.
    EXPECT_EQ(rows[0].Nick, "bob");
    EXPECT_EQ(rows[1].Place, 2);
    EXPECT_EQ(rows[1].Score, 120);
    EXPECT_EQ(rows[1].R08, "5.7f");
    // With two rows stored, ReadWorldPlace reads 2.
    EXPECT_EQ(ReadWorldPlace(client_, 5), 2);

    std::vector<TQelRecord> mine;
    ASSERT_TRUE(CheckWorldTop(client_, 5, "ann", "Oslo", mine));
    ASSERT_FALSE(mine.empty());
    EXPECT_EQ(mine[0].Nick, "ann");
}

TEST_F(ServiceClientTest, StatisticsCountAndRead)
{
    ASSERT_TRUE(CountStatistics(client_, 5, 1, 1));
    ASSERT_TRUE(CountStatistics(client_, 5, 1, 0));
    // Twelve deal counters go into StatX at the same positions.
    ASSERT_TRUE(CountDeals(client_, 5, {1, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    // A count the service cannot hold is refused, not reported as stored.
    EXPECT_FALSE(CountDeals(client_, 5, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    TQelStat stat;
    ASSERT_TRUE(ReadStatistics(client_, 5, stat));
    EXPECT_EQ(stat.GID, 5);
    // The two CountStatistics calls leave Stat1 at 2 and Stat2 at 1.
    EXPECT_EQ(stat.Stat1, 2);
    EXPECT_EQ(stat.Stat2, 1);
    EXPECT_EQ(stat.StatX[0], 1);
    EXPECT_EQ(stat.StatX[2], 30);
    EXPECT_EQ(stat.StatX[11], 1);
}

// Port 1 refuses at once, so each call fails fast; the whole sequence must end within 3 seconds.
// Failed reads leave placeholders: "#" for City and Stat4, "00.00.0000" for DateR.
TEST(ServiceDown, FailsAtOnceAndKeepsThePlaceholders)
{
    ServiceClient client(ServiceAddresses::Under("http://127.0.0.1:1"));
    QElapsedTimer clock;
    clock.start();
    TQelUser user;
    EXPECT_FALSE(LoginAccount(client, "ann", "secret1", user));
    EXPECT_EQ(user.City, "#");
    EXPECT_EQ(user.DateR, "00.00.0000");
    TQelStat stat;
    EXPECT_FALSE(ReadStatistics(client, 5, stat));
    EXPECT_EQ(stat.Stat4, "#");
    std::vector<TQelRecord> rows;
    EXPECT_FALSE(ReadWorldTop(client, 5, rows));
    EXPECT_EQ(ReadPoints(client, "ann"), kNoValue);
    EXPECT_EQ(RegisterAccount(client, TQelUser{}), Outcome::Failed);
    EXPECT_LT(clock.elapsed(), 3000);

    ServiceClient nowhere(ServiceAddresses::Under("not an address"));
    // An address that cannot be parsed gives kNoValue, the same as a service that is down.
    EXPECT_EQ(ReadCounter(nowhere), kNoValue);
}

} // namespace
} // namespace corvane::online
