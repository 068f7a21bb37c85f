/*
 * Tests the parsing of tournament service replies with no network: table lists, one player, the
 * tournament server line and the top list. Each record runs from '$' to '*'. Tables are placed by
 * the number they carry, and damaged or missing records must leave placeholder values rather than
 * partial data. TableRecord builds well-formed table records, and the test cases feed hand-written
 * damaged ones.
 */
#include "online/rules/TourReading.h"

#include <gtest/gtest.h>

namespace corvane::online {
namespace {

// A place record that the parser reads as a free place.
constexpr const char* kFree = "X 0 0 0 X X X X";

// Builds one table record: the table number, the server IP, port 25700 + table - 1, two numbers,
// "#", then three places with the third always free. For example, TableRecord(7, kFree, bob) gives
// port 25706, a free first place and bob second.
std::string TableRecord(int table, const std::string& place1, const std::string& place2 = kFree)
{
    return "$" + std::to_string(table) + " 127.0.0.1 " + std::to_string(25700 + table - 1) + " 2 0 # " + place1 + " " +
           place2 + " " + kFree + "*";
}

// Only tables 1 and 7 appear, and they land at indices 0 and 6. The place fields read as nick,
// score, Kon, rating, country, city, sex and IP.
TEST(TourTables, FillsEachTableByItsNumberAndLeavesTheOthersFree)
{
    const std::string reply =
        TableRecord(1, "ann 120 7 17 Norway Oslo F 10.0.0.5") + TableRecord(7, kFree, "bob -40 3 -13 Chile Lima M 10.0.0.9") + "\n";
    const auto tables = ReadTourTables(reply);
    EXPECT_EQ(tables[0].server.IP, "127.0.0.1");
    EXPECT_EQ(tables[0].server.Port, 25700);
    // Free is the "2" that follows the port.
    EXPECT_EQ(tables[0].server.Free, 2);
    EXPECT_EQ(tables[0].places[0].Nick, "ann");
    EXPECT_EQ(tables[0].places[0].Score, 120);
    EXPECT_EQ(tables[0].places[0].Kon, 7);
    EXPECT_EQ(tables[0].places[0].Rating, 17);
    EXPECT_EQ(tables[0].places[0].Sex, "F");
    EXPECT_EQ(tables[0].places[0].IP, "10.0.0.5");
    EXPECT_TRUE(IsFreePlace(tables[0].places[1]));
    EXPECT_EQ(tables[6].server.Port, 25706);
    EXPECT_EQ(tables[6].places[1].Nick, "bob");
    EXPECT_EQ(tables[6].places[1].Score, -40);
    // Tables the reply lacks keep the placeholders.
    EXPECT_EQ(tables[3].server.IP, "0.0.0.0");
    EXPECT_EQ(tables[3].places[2].Sex, "M");
    EXPECT_TRUE(IsFreePlace(tables[3].places[2]));
}

// The replies are empty, truncated, or carry table number 0 or 11, a name instead of a number, an
// overflowing port or a score of 1e999. Each must parse without throwing, with every place free,
// or at most holding ann's nick.
TEST(TourTables, DamagedRepliesLeaveFreeTables)
{
    const char* const replies[] = {
        "", "no\n", "$", "$0 1.2.3.4 1 1 0 #*", "$11 1.2.3.4 1 1 0 #*", "$abc*", "$3 1.2.3.4 99999999999999999 x*$$$",
        "$3 1.2.3.4 5 3 0 # ann 1e999 7*",
    };
    for (const char* reply : replies) {
        const auto tables = ReadTourTables(reply);
        for (const auto& t : tables) {
            for (const auto& p : t.places) EXPECT_TRUE(IsFreePlace(p) || p.Nick == "ann") << reply;
        }
    }
}

TEST(TourClient, ReadsOnePlayerOrKeepsThePlaceholders)
{
    TQelClient c;
    // A rating of 17.6 is read as 17, so the fraction is dropped.
    ASSERT_TRUE(ReadTourClient("$ann 120 7 17.6 Norway Oslo F 0.0.0.0*\n", c));
    EXPECT_EQ(c.Nick, "ann");
    EXPECT_EQ(c.Rating, 17);
    EXPECT_EQ(c.City, "Oslo");
    TQelClient none;
    EXPECT_FALSE(ReadTourClient("error: bad field\n", none));
    EXPECT_EQ(none.Nick, "X");
    EXPECT_EQ(none.IP, "0.0.0.0");
}

// Underscores in the server name read as spaces. Only an uppercase "Y" turns the server on, so "y"
// reads as off.
TEST(TourServer, ShowsTheNameWithSpacesAndTheState)
{
    struct Case {
        const char* reply;
        bool on;
        const char* address;
        int base;
        const char* name;
    };
    const Case cases[] = {
        {"$Y 127.0.0.1 25700 Local_game_server*\n", true, "127.0.0.1", 25700, "Local game server"},
        {"$N 0.0.0.0 0 #*\n", false, "0.0.0.0", 0, "#"},
        {"$y 10.1.1.1 1 a*\n", false, "10.1.1.1", 1, "a"},
    };
    for (const auto& c : cases) {
        TourServer s;
        ASSERT_TRUE(ReadTourServer(c.reply, s)) << c.reply;
        EXPECT_EQ(s.on, c.on) << c.reply;
        EXPECT_EQ(s.address, c.address) << c.reply;
        EXPECT_EQ(s.basePort, c.base) << c.reply;
        EXPECT_EQ(s.name, c.name) << c.reply;
    }
    TourServer s;
    // An empty reply returns false and leaves the server off.
    EXPECT_FALSE(ReadTourServer("", s));
    EXPECT_FALSE(s.on);
}

// Twelve rows are sent and only the first ten are kept, each with the place number taken from its
// record's first field.
TEST(TourTop, ReadsUpToTenRowsWithTheirPlaces)
{
    std::string reply;
    for (int i = 1; i <= 12; ++i) reply += "$" + std::to_string(i) + " p" + std::to_string(i) + " 100 5 20 Norway Oslo M*";
    const auto rows = ReadTourTop(reply + "\n");
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0].place, 1);
    EXPECT_EQ(rows[0].player.Nick, "p1");
    EXPECT_EQ(rows[9].player.Nick, "p10");
    EXPECT_EQ(rows[9].player.Rating, 20);
    EXPECT_EQ(rows[9].player.Sex, "M");
}

} // namespace
} // namespace corvane::online
