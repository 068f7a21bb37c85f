/*
 * Checks the readers that turn the service's text replies into records: the login record, a game
 * record, world rows, statistics, a profile and top-ten rows. A reply carries its record between
 * "$" marks, and lists separate rows with "*". A field the reply leaves out keeps the record's
 * default, usually "#". A refusal only counts when it is found outside the record. Any garbled
 * reply must come back without breaking the reader and with at most ten list records.
 */
#include "online/rules/RecordReading.h"
#include "online/rules/ServiceAnswer.h"

#include <gtest/gtest.h>

namespace corvane::online {
namespace {

// The twelve space-separated words between the "$" marks are assigned in order; only some of the
// fields are checked here.
TEST(LoginReply, FillsTheTwelveFields)
{
    TQelUser user;
    ASSERT_TRUE(ReadLoginReply("$Moscow Europe Russia M m@mail.ru 01.02.2010 a b c 5 0 0$\n", user));
    EXPECT_EQ(user.City, "Moscow");
    EXPECT_EQ(user.Country1, "Europe");
    EXPECT_EQ(user.Country2, "Russia");
    EXPECT_EQ(user.Sex, "M");
    EXPECT_EQ(user.EMail, "m@mail.ru");
    EXPECT_EQ(user.DateR, "01.02.2010");
    EXPECT_EQ(user.R03, "c");
    EXPECT_EQ(user.R04, 5);
    EXPECT_EQ(user.R06, 0);
}

TEST(LoginReply, RefusalOnlyOutsideTheRecord)
{
    struct Case {
        const char* reply;
        bool ok;
    };
    // The first three replies put "no" or other words inside the record, in the city, e-mail and R
    // fields, and must still be read; replies with no whole record are refused.
    const Case cases[] = {
        {"$Reno Europe 1-001 M a@b.ru 01.02.2010 a b c 5 0 0$\n", true},
        {"$Moscow Europe 1-001 M ann@nowhere.org 01.02.2010 a b c 5 0 0$\n", true},
        {"$Snowdon Europe 1-001 M a@b.ru 01.02.2010 no no no 5 0 0$\n", true},
        {"no\n", false},
        {"no$Moscow$\n", false},
        {"", false},
        {"error: bad field\n", false},
    };
    for (const auto& c : cases) {
        TQelUser user;
        EXPECT_EQ(ReadLoginReply(c.reply, user), c.ok) << c.reply;
        if (!c.ok) {
            // A refused reply must not half-fill the record.
            EXPECT_EQ(user.City, "#") << "a refused login keeps the placeholders";
        }
    }
}

TEST(Records, DefaultsStayForMissingFields)
{
    TQelGame game;
    // Only the first three fields are given, so R2 and PlayNow keep their defaults.
    ASSERT_TRUE(ReadGameReply("$3 40 -69.95$\n", game));
    EXPECT_EQ(game.Kon, 3);
    EXPECT_EQ(game.Best, 40);
    EXPECT_DOUBLE_EQ(game.Rating, -69.95);
    EXPECT_EQ(game.R2, "#");
    EXPECT_EQ(game.PlayNow, 'N');

    // Rows split at "*"; the second row stops after the nick, so its later fields stay "#".
    const auto rows = ReadWorldRows("$1 5 120 ann 1-001 Oslo M 5.7f*$2 5 90 bob*\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Place, 1);
    EXPECT_EQ(rows[0].Score, 120);
    EXPECT_EQ(rows[0].R08, "5.7f");
    EXPECT_EQ(rows[0].R10, "#*");
    EXPECT_EQ(rows[1].City, "#");

    TQelStat stat;
    EXPECT_FALSE(ReadStatReply("no connect", stat));
    EXPECT_EQ(stat.Stat4, "#");

    TInfo14 info;
    // Profile fields split at "~" rather than at spaces, so About keeps "hi there" whole.
    ASSERT_TRUE(ReadProfileReply("$Ann~Lee~hi there$\n", info));
    EXPECT_EQ(info.About, "hi there");
    EXPECT_EQ(info.Telephone, "#");

    const auto top = ReadTopTenRows("$1 ann Oslo Europe 1-001 F 12,5*\n");
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].Sex, "F");
    // A comma is read as the decimal point: "12,5" gives 12.5.
    EXPECT_DOUBLE_EQ(top[0].Rating, 12.5);
}

// The long strings check that the ten-record cap holds however many marks a reply has.
TEST(Records, GarbledRepliesNeverBreakTheReader)
{
    const std::string garbled[] = {"", "$", "*", "~", "$$", "$*", "$~", "$~$", "*$", "$ ", " $", "$  $", "no",
                                   std::string(5000, '$'), std::string(5000, ' '), "$" + std::string(5000, '~')};
    const ReplyShape shapes[] = {ReplyShape::StatusWords,  ReplyShape::LoginRecord, ReplyShape::FirstValue,
                                 ReplyShape::LastValue,    ReplyShape::DollarRecord, ReplyShape::TildeRecord,
                                 ReplyShape::StarRecord,   ReplyShape::StarRecords,  ReplyShape::Ignored};
    // Every reply goes through every ReplyShape and every record reader; the results are not
    // checked, only that each call returns.
    for (const std::string& reply : garbled) {
        for (const ReplyShape shape : shapes) {
            const ServiceAnswer answer = ReadAnswer(shape, reply);
            EXPECT_LE(answer.records.size(), 10u);
        }
        TQelUser user;
        ReadLoginReply(reply, user);
        TInfo14 info;
        ReadProfileReply(reply, info);
        TQelGame game;
        ReadGameReply(reply, game);
        TQelStat stat;
        ReadStatReply(reply, stat);
        EXPECT_LE(ReadWorldRows(reply).size(), 10u);
        EXPECT_LE(ReadTopTenRows(reply).size(), 10u);
    }
}

} // namespace
} // namespace corvane::online
