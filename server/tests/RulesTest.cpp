// The rules under the operations: field rules, reply shapes read back with the game's reading rules,
// refusals that never read as status words, file names that stay in their folder.
#include "server/AccountOps.h"
#include "server/FieldRules.h"
#include "server/FilePath.h"
#include "server/Operation.h"
#include "server/PostgresConnection.h"
#include "server/Refusal.h"
#include "server/ReplyText.h"
#include "server/WorldTopOps.h"
#include "server/WriteLimiter.h"
#include "support/ReplyReader.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace corvane::server;
using namespace corvane::server::testing;

namespace {

// The bounds are probed in pairs. A nick of 2 or 12 ASCII letters passes, while 1 or 13 letters
// fail, and so do Cyrillic letters, a space or a "$". A city takes Cyrillic but not a space. A
// password needs at least four characters. An email needs text on both sides of "@". A country
// code is refused for "7-001" and for an underscore in place of the dash.
TEST(FieldRules, FollowTheAccountRules)
{
    EXPECT_TRUE(ValidNick("Bo"));
    EXPECT_FALSE(ValidNick("B"));
    EXPECT_TRUE(ValidNick("abcdefghijkl"));
    EXPECT_FALSE(ValidNick("abcdefghijklm"));
    EXPECT_FALSE(ValidNick("Боб"));
    EXPECT_FALSE(ValidNick("Bo b"));
    EXPECT_FALSE(ValidNick("Bo$b"));
    EXPECT_TRUE(ValidCity("Москва"));
    EXPECT_FALSE(ValidCity("New York"));
    EXPECT_TRUE(ValidPassword("abcd"));
    EXPECT_FALSE(ValidPassword("abc"));
    EXPECT_TRUE(ValidEmail("a@b"));
    EXPECT_FALSE(ValidEmail("@ab"));
    EXPECT_FALSE(ValidEmail("ab@"));
    EXPECT_FALSE(ValidEmail("ab"));
    EXPECT_TRUE(ValidCountryCode("1-001"));
    EXPECT_FALSE(ValidCountryCode("7-001"));
    EXPECT_FALSE(ValidCountryCode("1_001"));
}

TEST(Refusals, NeverHoldAStatusWord)
{
    // Every refusal kind is listed here, so a newly added kind is only covered once it joins this
    // list.
    for (const Refusal refusal : {Refusal::BadBody, Refusal::UnknownOperation, Refusal::BadField,
                                  Refusal::WrongPassword, Refusal::NoSuchAccount, Refusal::NotEnoughPoints,
                                  Refusal::OutOfRange, Refusal::Busy, Refusal::TooMany}) {
        const std::string reply = RefusalReply(refusal);
        // No refusal may carry "ok", "is" or "no", nor a "$", so a refusal can never be read as
        // success, a taken nick, a wrong password or a value.
        for (const char* word : {"ok", "is", "no", "$"}) EXPECT_FALSE(HoldsWord(reply, word)) << reply;
    }
    // Each status reply holds its own word and not the others checked: "no" without "$", "ok"
    // without "is", "is" without "ok".
    EXPECT_TRUE(HoldsWord(NoWordReply(), "no"));
    EXPECT_FALSE(HoldsWord(NoWordReply(), "$"));
    EXPECT_TRUE(HoldsWord(RegisteredReply(), "ok"));
    EXPECT_FALSE(HoldsWord(RegisteredReply(), "is"));
    EXPECT_TRUE(HoldsWord(NickTakenReply(), "is"));
    EXPECT_FALSE(HoldsWord(NickTakenReply(), "ok"));
}

TEST(ReplyText, ValuesReadTheSameFromTheFirstAndTheLastDollar)
{
    // A single-value reply must give the same number whether the reader splits at the first or the
    // last "$", from 0 up to a seven-digit value.
    for (const std::int64_t value : {0, 7, 25, 1234567}) {
        const std::string reply = ValueReply(value);
        EXPECT_EQ(ReadValue(reply, Dollar::First), value);
        EXPECT_EQ(ReadValue(reply, Dollar::Last), value);
    }
}

TEST(ReplyText, FieldsCannotSplitOrCloseARecord)
{
    // The fields hold a space, an empty string, "$", the record mark "*", "~" and a tab. The
    // trailing newline is the one the service adds after a record.
    const std::string reply = RecordReply({"New York", "", "a$b", "x*y", "t~u", "tab\there"}, '*') + "\n";
    const auto fields = ReadRecord(reply, '*');
    ASSERT_EQ(fields.size(), 7u); // index 0 and six fields
    // Each character that could split or end a record comes back as "_", and the empty field comes
    // back as "#".
    EXPECT_EQ(fields[1], "New_York");
    EXPECT_EQ(fields[2], "#");
    EXPECT_EQ(fields[3], "a_b");
    EXPECT_EQ(fields[4], "x_y");
    EXPECT_EQ(fields[5], "t_u");
    EXPECT_EQ(fields[6], "tab_here");
}

TEST(ReplyText, RealsArePlainDecimals)
{
    EXPECT_EQ(ReplyReal(-69.95), "-69.95");
    EXPECT_EQ(ReplyReal(30.05), "30.05");
    // A value far below the shown precision prints as "0", and 1e12 prints every digit, so the
    // reader never meets exponent notation.
    EXPECT_EQ(ReplyReal(0.000001), "0");
    EXPECT_EQ(ReplyReal(1e12), "1000000000000");
}

TEST(Operations, AreToldApartByTheirMarkers)
{
    // Default limits are used throughout. Each body is split first, and the operation is then
    // picked by which field names it carries on that endpoint.
    const FormLimits limits;
    const struct {
        Endpoint endpoint;
        const char* body;
        Operation operation;
    } cases[] = {
        {Endpoint::Account, "nick=a&pw=b&label0=0", Operation::Login},
        {Endpoint::Account, "label1=0", Operation::CounterRead},
        {Endpoint::Account, "nick=a&pw=b&city=c&email=d", Operation::Register},
        {Endpoint::Results, "nick=a&pw=b&kon=1&best=0&rating=1&ses=0&konl=0&score=0&R1=0&R2=x",
         Operation::GameResultSave},
        {Endpoint::Results, "nick=a&pw=b&g801=0&best=0", Operation::GameRecordRead},
        {Endpoint::Results, "nick=a&pw=b&kon=0", Operation::RatingTopTen},
        {Endpoint::Results, "nick=a&pw=b&rating=1.5", Operation::RatingSave},
        {Endpoint::Results, "gid=801", Operation::WorldRead},
        {Endpoint::Results, "rgid=801", Operation::WorldPlace},
        {Endpoint::Results, "gid=801&nick=a&city=b", Operation::WorldCheck},
        {Endpoint::Results, "gid=801&nick=a&city=b&country=c&score=1", Operation::WorldWrite},
        {Endpoint::Results, "gid=801&stat1=1&stat2=0", Operation::StatCounts},
        {Endpoint::Stat, "gid=801", Operation::StatRead},
        {Endpoint::Chat, "gid=100", Operation::WorldRead},
        {Endpoint::Tour, "readtable310=81&gid=81", Operation::TourTables},
        {Endpoint::Tour, "serverinforead=0&gid=81", Operation::TourServer},
        {Endpoint::Tour, "serverstate=Y&gid=81&key=k&address=127.0.0.1&port=25700", Operation::TourServerState},
        // The place post carries "score1" and "rating1" too, the score save's value fields.
        {Endpoint::Tour, "client3on1=0&gid=81&num=1&can=1&nick1=a&score1=0&rating1=0&kon1=0", Operation::TourPlace},
        {Endpoint::Tour, "readclient2=0&gid=81&num=1", Operation::TourClient},
        {Endpoint::Tour, "readrating3=0&nick=a", Operation::TourRating},
        {Endpoint::Tour, "top10s=0&nick=z", Operation::TourTopTen},
        {Endpoint::Tour, "places=0&score1=5", Operation::TourScore},
    };
    for (const auto& c : cases) {
        const FormBody form = FormBody::Split(c.body, limits);
        EXPECT_EQ(IdentifyOperation(c.endpoint, form), c.operation) << c.body;
    }
    // A body with no known marker yields an empty optional rather than a fallback operation; on
    // the tour endpoint "gid" alone is not enough.
    EXPECT_FALSE(IdentifyOperation(Endpoint::Account, FormBody::Split("x=1", limits)).has_value());
    EXPECT_FALSE(IdentifyOperation(Endpoint::Tour, FormBody::Split("gid=81", limits)).has_value());
}

TEST(PostgresStatements, NumberTheirPlaceholdersOutsideLiterals)
{
    EXPECT_EQ(NumberedPlaceholders("SELECT a FROM t WHERE b = ? AND c = ?"), "SELECT a FROM t WHERE b = $1 AND c = $2");
    // A "?" inside single quotes is left alone and not counted, so the first "?" outside quotes is
    // still $1.
    EXPECT_EQ(NumberedPlaceholders("SELECT '?' FROM t WHERE b = ?"), "SELECT '?' FROM t WHERE b = $1");
    EXPECT_EQ(NumberedPlaceholders("SELECT 1"), "SELECT 1");
}

TEST(Rewards, FollowThePlace)
{
    // Place 1 earns 25, places 2 through 10 earn 10, and place 0 or anything past 10 earns
    // nothing.
    EXPECT_EQ(PlaceReward(1), 25);
    EXPECT_EQ(PlaceReward(2), 10);
    EXPECT_EQ(PlaceReward(10), 10);
    EXPECT_EQ(PlaceReward(11), 0);
    EXPECT_EQ(PlaceReward(0), 0);
}

TEST(WriteLimiter, RefillsAtItsRateUpToItsBurst)
{
    WriteLimiter limiter(2.0, 3.0); // two a second, three at once
    const auto start = WriteLimiter::Clock::now();
    // Turns a seconds offset from the fixed start into a point on the limiter's clock, so the test
    // moves time without sleeping.
    const auto at = [start](double seconds) {
        return start + std::chrono::duration_cast<WriteLimiter::Clock::duration>(std::chrono::duration<double>(seconds));
    };
    // Trace with rate 2 and burst 3: at 0 s three calls pass and the fourth is refused. At 0.4 s
    // only 0.8 of a token has come back, so the call is refused; at 0.5 s a whole token has, so
    // one call passes. At 100 s the refill stops at 3, so three calls pass and the fourth is
    // refused.
    const struct {
        double seconds;
        const char* address;
        bool allowed;
    } steps[] = {
        {0.0, "10.0.0.1", true},  {0.0, "10.0.0.1", true},  {0.0, "10.0.0.1", true},
        {0.0, "10.0.0.1", false}, {0.0, "10.0.0.2", true},  // another address has its own bucket
        {0.4, "10.0.0.1", false}, {0.5, "10.0.0.1", true},  {0.5, "10.0.0.1", false},
        {100.0, "10.0.0.1", true}, {100.0, "10.0.0.1", true}, {100.0, "10.0.0.1", true}, {100.0, "10.0.0.1", false},
    };
    // All steps run on one limiter in order, so each result depends on the steps before it.
    for (const auto& step : steps)
        EXPECT_EQ(limiter.Allow(step.address, at(step.seconds)), step.allowed) << step.seconds << " " << step.address;
    // A rate of 0 refuses nothing, even for 1000 calls at the same instant.
    WriteLimiter unlimited(0.0, 1.0);
    for (int i = 0; i < 1000; ++i) EXPECT_TRUE(unlimited.Allow("10.0.0.1", start));
}

class FileInFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder name carries the process id, so two runs at once get separate folders.
        root_ = std::filesystem::temp_directory_path() / ("corvane-files-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "pub");
        std::ofstream(root_ / "pub" / "QelRadio.rad") << "x";
        std::ofstream(root_ / "secret.txt") << "y";
        // "away.txt" has a plain name inside "pub" but points at a file outside it.
        std::filesystem::create_symlink(root_ / "secret.txt", root_ / "pub" / "away.txt");
    }
    // Removes the whole tree, the symlink included, so the next run starts empty.
    void TearDown() override { std::filesystem::remove_all(root_); }
    std::filesystem::path root_;
};

TEST_F(FileInFolderTest, ServesOnlyPlainNamesInsideTheFolder)
{
    EXPECT_TRUE(FileInFolder(root_ / "pub", "QelRadio.rad").has_value());
    // Every entry fails: the empty name, dot names, ".." in raw or percent-encoded text, absolute
    // and drive-style names, a backslash, a hidden name, a missing file, and the symlink that
    // leads outside.
    for (const char* name : {"", ".", "..", "../secret.txt", "..%2Fsecret.txt", "/etc/passwd", "a/../QelRadio.rad",
                             "away.txt", ".hidden", "missing.dll", "C:secret", "a\\b"})
        EXPECT_FALSE(FileInFolder(root_ / "pub", name).has_value()) << name;
    // An empty folder path gives nothing, even for a name that exists in "pub".
    EXPECT_FALSE(FileInFolder({}, "QelRadio.rad").has_value());
}

} // namespace
