/*
 * Checks the low-level reply reading that the record readers build on. ReadValue takes one number
 * after the first or last "$". ReadRecord and ReadRecords split records at single spaces, and
 * lists stop at ten records. The tests also cover case-sensitive status words and the
 * text-to-number helpers ReadReal, RealText and ReadInt.
 */
#include "online/rules/Numbers.h"
#include "online/rules/ReplyReading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace corvane::online {
namespace {

struct ValueCase {
    std::string reply;
    Dollar dollar;
    std::optional<long long> value;
};

TEST(ReplyReading, SingleValues)
{
    // Traced: "$25" with First yields 2, because the reply's last character is taken as its
    // closing mark. "$25\n" yields 25, since there the newline is that closing character. A number
    // too large for long long gives nullopt rather than a wrapped value.
    const std::vector<ValueCase> cases = {
        {"$25$", Dollar::First, 25},
        {"$25", Dollar::First, 2},          // the last character closes the reply
        {"$7$12$", Dollar::First, 7},
        {"$7$12$", Dollar::Last, 12},
        {"$7$12$\n", Dollar::Last, 12},
        {"$8\n", Dollar::Last, 8},
        {"$25\n", Dollar::First, 25},
        {"25", Dollar::First, std::nullopt}, // no "$"
        {"", Dollar::Last, std::nullopt},
        {"$", Dollar::First, std::nullopt},
        {"$$", Dollar::First, std::nullopt},
        {"$x5$", Dollar::First, std::nullopt},
        {"ok $40 tail", Dollar::First, 40},
        {"$99999999999999999999999$", Dollar::First, std::nullopt}, // garbled, not a wrapped number
    };
    for (const auto& c : cases) EXPECT_EQ(ReadValue(c.reply, c.dollar), c.value) << c.reply;
}

TEST(ReplyReading, RecordsSplitAtSingleSpaces)
{
    using Fields = std::vector<std::string>;
    // Field 0 holds the text before the opening "$", empty here, so the real fields start at index
    // 1.
    EXPECT_EQ(ReadRecord("$a b c$", '$'), (Fields{"", "a", "b", "c"}));
    // Two spaces in a row give an empty field between them.
    EXPECT_EQ(ReadRecord("$a  b*", '*'), (Fields{"", "a", "", "b"}));
    // Without the closing mark the record stops before the reply's last character.
    EXPECT_EQ(ReadRecord("$a bc", '$'), (Fields{"", "a", "b"}));
    EXPECT_EQ(ReadRecord("ok$x*\n", '*'), (Fields{"", "x"}));
    EXPECT_TRUE(ReadRecord("nothing", '$').empty());
    // An index past the end gives nullopt instead of failing.
    EXPECT_EQ(FieldAt(Fields{"", "a"}, 2), std::nullopt);
}

TEST(ReplyReading, ListsStopAfterTenRecords)
{
    std::string reply;
    // Twelve records are built; ReadRecords keeps only 1 to 10.
    for (int i = 1; i <= 12; ++i) reply += "$" + std::to_string(i) + " n*";
    reply += "\n";
    const auto records = ReadRecords(reply, '*');
    ASSERT_EQ(records.size(), 10u);
    EXPECT_EQ(records.front()[1], "1");
    EXPECT_EQ(records.back()[1], "10");
    EXPECT_TRUE(ReadRecords("\n", '*').empty());
}

TEST(ReplyReading, StatusWordsAsWritten)
{
    EXPECT_TRUE(HasStatusWord("ok\n", "ok"));
    EXPECT_TRUE(HasStatusWord("nick is taken", "is"));
    // Matching is case-sensitive, and a reply shorter than the word never matches.
    EXPECT_FALSE(HasStatusWord("OK", "ok"));
    EXPECT_FALSE(HasStatusWord("o", "ok"));
}

TEST(Numbers, RealsReadAndSent)
{
    EXPECT_DOUBLE_EQ(ReadReal("-69.95"), -69.95);
    EXPECT_DOUBLE_EQ(ReadReal("30,05"), 30.05);
    // "1.5x7" gives 1.57: after the first non-digit the rest are read as decimals.
    EXPECT_DOUBLE_EQ(ReadReal("1.5x7"), 1.57); // only the first other character is the point
    EXPECT_DOUBLE_EQ(ReadReal(""), 0);
    EXPECT_DOUBLE_EQ(ReadReal("#"), 0);
    // Values this small are written as "0", whatever their sign; 1e7 is written out in full, with
    // no exponent.
    EXPECT_EQ(RealText(1.0E-6), "0");
    EXPECT_EQ(RealText(-1.0E-6), "0");
    EXPECT_EQ(RealText(-69.95), "-69.95");
    EXPECT_EQ(RealText(1e7), "10000000");
    EXPECT_EQ(RealText(0.00001), "0.00001");
    EXPECT_EQ(ReadInt("12"), 12);
    EXPECT_EQ(ReadInt("#"), 0);
    // A value outside int's range reads as 0, like "#".
    EXPECT_EQ(ReadInt("99999999999"), 0);
}

} // namespace
} // namespace corvane::online
