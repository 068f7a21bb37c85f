// The tournament operations against the real service: places taken, read back and left.
#include "LocalService.h"
#include "TestMember.h"
#include "online/ServiceOperations.h"
#include "online/TourOperations.h"

#include <gtest/gtest.h>

namespace corvane::online {
namespace {

// Each test gets its own LocalService, and SetUp registers ann and bob through the client; an
// ASSERT in SetUp stops the test when the service did not start or a registration failed.
class TourClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_GT(service_.Port(), 0) << "corvane-service did not start";
        for (const char* nick : {"ann", "bob"}) {
            const TQelUser user = testing::TestMember(nick);
            ASSERT_EQ(RegisterAccount(client_, user), Outcome::Done);
        }
    }

    static TQelClient Record(const std::string& nick)
    {
        TQelClient c;
        c.Nick = nick;
        c.Country = "Norway";
        c.City = "Oslo";
        c.Sex = "F";
        c.IP = "10.0.0.5";
        return c;
    }

    testing::LocalService service_;
    // Members initialize in declaration order, so service_ exists before this initializer calls
    // service_.Base().
    ServiceClient client_{ServiceAddresses::Under(service_.Base())};
};

TEST_F(TourClientTest, TakeReadAndLeavePlaces)
{
    // Tables and places are numbered from 1 here, while the array read back is zero-based: table
    // 7, place 1 is tables[6].places[0].
    ASSERT_EQ(ChangeTourPlace(client_, 7, 1, PlaceChange::Take, Record("ann"), "secret1"), Outcome::Done);
    ASSERT_EQ(ChangeTourPlace(client_, 7, 2, PlaceChange::Take, Record("bob"), "secret1"), Outcome::Done);
    // Another player's place is not taken over, and a wrong password changes nothing.
    EXPECT_EQ(ChangeTourPlace(client_, 7, 1, PlaceChange::Take, Record("bob"), "secret1"), Outcome::Taken);
    // bob's place survives the wrong password, and the read below still shows him at place 2.
    EXPECT_EQ(ChangeTourPlace(client_, 7, 2, PlaceChange::Leave, Record("bob"), "wrong1"), Outcome::Refused);

    std::array<TQelTable_3, 10> tables;
    ASSERT_TRUE(ReadTourTables(client_, tables));
    EXPECT_EQ(tables[6].places[0].Nick, "ann");
    EXPECT_EQ(tables[6].places[0].IP, "10.0.0.5");
    EXPECT_EQ(tables[6].places[1].Nick, "bob");
    // Table 7's third place and table 1's first place were never taken, so they read as free.
    EXPECT_TRUE(IsFreePlace(tables[6].places[2]));
    EXPECT_TRUE(IsFreePlace(tables[0].places[0]));

    TQelClient second;
    ASSERT_TRUE(ReadTourPlace(client_, 7, 2, second));
    EXPECT_EQ(second.Nick, "bob");

    // Leaving place a frees the places after it too.
    ASSERT_EQ(ChangeTourPlace(client_, 7, 1, PlaceChange::Leave, Record("ann"), "secret1"), Outcome::Done);
    // After ann leaves place 1, bob's place 2 reads as free too, although bob never left.
    ASSERT_TRUE(ReadTourTables(client_, tables));
    EXPECT_TRUE(IsFreePlace(tables[6].places[0]));
    EXPECT_TRUE(IsFreePlace(tables[6].places[1]));
}

// On a fresh service, ann's rating record exists with Kon 0, the tournament server reports off,
// and the top list is empty.
TEST_F(TourClientTest, RecordsServerAndTopTenBeforeAnyGame)
{
    TQelClient ann;
    ASSERT_TRUE(ReadTourRating(client_, "ann", ann));
    EXPECT_EQ(ann.Nick, "ann");
    EXPECT_EQ(ann.Kon, 0);
    TourServer server;
    ASSERT_TRUE(ReadTourServer(client_, server));
    EXPECT_FALSE(server.on);
    // rows starts with one element, so an empty result proves that ReadTourTop cleared the vector.
    std::vector<TourTopRow> rows {TourTopRow {}};
    ASSERT_TRUE(ReadTourTop(client_, TourOrder::Rating, rows));
    EXPECT_TRUE(rows.empty());
    // A player's own post asks for a place and stores nothing.
    EXPECT_GE(ReadTourPlaceOf(client_, TourOrder::Score, 500), 1);
}

// No service answers at this address, so every operation reports failure in its own way: false,
// Outcome::Failed or kNoTourPlace.
TEST(TourServiceDown, FailsAndKeepsThePlaceholders)
{
    ServiceClient client(ServiceAddresses::Under("http://127.0.0.1:1"));
    // The default-built tables hold free places, and the failed read must leave them free.
    std::array<TQelTable_3, 10> tables;
    EXPECT_FALSE(ReadTourTables(client, tables));
    EXPECT_TRUE(IsFreePlace(tables[0].places[0]));
    EXPECT_EQ(ChangeTourPlace(client, 1, 1, PlaceChange::Take, TQelClient {}, ""), Outcome::Failed);
    EXPECT_EQ(ReadTourPlaceOf(client, TourOrder::Games, 3), kNoTourPlace);
}

} // namespace
} // namespace corvane::online
