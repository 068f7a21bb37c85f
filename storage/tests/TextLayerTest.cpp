/*
 * Checks the storage layer's text helpers one at a time. Most tests feed literal inputs to a
 * single function and compare the result with literal expected text or numbers. Case tables run in
 * loops, and each failure message carries its case. ReadFirstLines is tested through real files
 * written into a TempFolder, so its line-end handling across separate reads is exercised too.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "storage/ByteSums.h"
#include "storage/Cp1251.h"
#include "storage/FileBytes.h"
#include "storage/FixedFields.h"
#include "storage/LocalRating.h"
#include "storage/RatingText.h"
#include "storage/TextLines.h"

namespace corvane::storage {
namespace {

TEST(CodePage, CyrillicGoesBothWays)
{
    const std::string utf8 = "Игрок ёЁ µ";
    const std::string cp1251 = Cp1251FromUtf8(utf8);
    EXPECT_EQ(cp1251, "\xC8\xE3\xF0\xEE\xEA \xB8\xA8 \xB5");
    // Converting back has to give the original UTF-8, so these characters survive the round trip.
    EXPECT_EQ(Utf8FromCp1251(cp1251), utf8);
}

TEST(CodePage, WhatCannotBeConvertedBecomesOneQuestionMark)
{
    // Each character outside the code page becomes exactly one '?', whether its UTF-8 form takes
    // three bytes or four.
    EXPECT_EQ(Cp1251FromUtf8("a中b😀c"), "a?b?c");
    EXPECT_EQ(Cp1251FromUtf8("a\xC3(b"), "a?(b"); // broken sequence: the next byte survives
    EXPECT_EQ(Cp1251FromUtf8("end\xE2\x82"), "end??"); // cut off at the end: each byte is broken
    EXPECT_EQ(Utf8FromCp1251("a\x98z"), "a?z"); // the one byte the code page leaves undefined
}

TEST(TextLines, SplitsOnEveryKindOfLineEnd)
{
    const struct {
        std::string_view text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\rc", {"a", "b", "c"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"a\n\r", {"a", ""}},
    };
    // A lone CR, a lone LF and CR LF each end one line. A final line end adds no empty line, but
    // "\n\r" is two line ends, so "a\n\r" gives "a" and then an empty line.
    for (const auto& c : cases)
        EXPECT_EQ(SplitLines(c.text), c.lines) << testing::PrintToString(c.text);
    // Joining puts CR LF after every line, the last one included, so an empty middle line shows up
    // as two line ends in a row.
    EXPECT_EQ(JoinLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

TEST(FileBytes, FirstLinesTakeTheirLineEndsAndNothingAfter)
{
    const std::string longA(4095, 'a'); // its CR ends the first read, its LF starts the next
    // count is the number of lines asked for and longest is the length at which a line is cut. For
    // example, "ab\nabcdef\nx\n" with 3 and 3 keeps "ab\n", then cuts the second line to "abc" and
    // stops, giving "ab\nabc".
    const struct {
        std::string file;
        std::size_t count, longest;
        std::string read;
        const char* what;
    } cases[] = {
        {"a\r\nb\r\nc\r\n", 2, 10, "a\r\nb\r\n", "CR LF"},
        {"a\rb\nc", 2, 10, "a\rb\n", "lone CR and LF"},
        {"a\r\nb", 1, 10, "a\r\n", "the LF of the last line end is kept"},
        {"a\r\rb", 1, 10, "a\r", "a second CR is the next line"},
        {"a\nb", 5, 10, "a\nb", "fewer lines than asked"},
        {"", 3, 10, "", "empty"},
        {"abc\nd", 2, 3, "abc\nd", "a line of the longest length"},
        {"ab\nabcdef\nx\n", 3, 3, "ab\nabc", "a longer line is cut and ends the reading"},
        {"a\n" + std::string(100, 'x'), 1, 3, "a\n", "a long line after the last one asked is not read"},
        {longA + "\r\nb\n", 2, 5000, longA + "\r\nb\n", "a line end across two reads"},
    };
    test::TempFolder folder;
    const auto file = folder / "lines.txt";
    for (const auto& c : cases) {
        test::WriteAll(file, c.file);
        const FileRead read = ReadFirstLines(file, c.count, c.longest);
        EXPECT_EQ(read.status, ReadStatus::Read) << c.what;
        EXPECT_EQ(read.bytes, c.read) << c.what;
    }
    // A file that does not exist reports Missing. Passing the folder itself, which exists but
    // cannot be read as a file, reports Unreadable.
    EXPECT_EQ(ReadFirstLines(folder / "none.txt", 1, 10).status, ReadStatus::Missing);
    EXPECT_EQ(ReadFirstLines(folder.Path(), 1, 10).status, ReadStatus::Unreadable);
}

TEST(FixedFields, ReadBeyondTheEndSafely)
{
    // Positions count from one: position 3 with length 2 in "abcdef" is "cd". A length that runs
    // past the end is shortened, and a start past the end or at 0 gives an empty field.
    EXPECT_EQ(Field("abcdef", 3, 2), "cd");
    EXPECT_EQ(Field("abcdef", 5, 10), "ef");
    EXPECT_EQ(Field("abc", 4, 1), "");
    EXPECT_EQ(Field("abc", 0, 1), "");
    EXPECT_EQ(At("abc", 3), 'c');
    // Past the end, At returns '\0' instead of failing.
    EXPECT_EQ(At("abc", 4), '\0');
}

TEST(FixedFields, DecimalNumbersAreWholeOrNothing)
{
    EXPECT_EQ(ParseDecimal("     0"), 0);
    EXPECT_EQ(ParseDecimal("  -150"), -150);
    EXPECT_EQ(ParseDecimal("+7"), 7);
    // Leading spaces and one sign are accepted, but anything else in the text rejects the whole
    // number: a trailing space, a comma, hex, two signs or too many digits.
    for (const std::string_view bad : {"", "   ", "1 ", "1,5", "abc", "0x10", "99999999999", "- 1", "+-1"})
        EXPECT_FALSE(ParseDecimal(bad)) << bad;
}

TEST(ByteSums, CountPositionsFromOne)
{
    // The bytes are 1 to 6 at positions 1 to 6, so the even positions 2, 4 and 6 hold 2, 4 and 6,
    // and every third position (3 and 6) holds 3 and 6.
    const ByteSums sums = SumsOf("\x01\x02\x03\x04\x05\x06");
    EXPECT_EQ(sums.all, 21);
    EXPECT_EQ(sums.even, 2 + 4 + 6);
    EXPECT_EQ(sums.third, 3 + 6);
    EXPECT_EQ(SumsOf("\xFF").all, 255); // bytes are unsigned
}

TEST(RatingText, SixDecimals)
{
    const struct {
        double value;
        std::string_view text;
    } cases[] = {
        {0, "  0,000000"},
        {1.5, "  1,500000"},
        {-0.25, " -0,250000"},
        {99.99, " 99,990000"},
        {-99.99, "-99,990000"},
        {0.0000004, "  0,000000"},
        {-0.0000004, "  0,000000"}, // no "-0"
        {2.05, "  2,050000"},
    };
    // The text is always ten characters wide, right-aligned, with a comma as the decimal point. A
    // value that rounds to zero is printed without a minus sign.
    for (const auto& c : cases)
        EXPECT_EQ(SixDecimalText(c.value), c.text) << c.value;
}

TEST(RatingText, TwoDecimals)
{
    const struct {
        double value;
        std::size_t width;
        std::string_view text;
    } cases[] = {
        {0, 10, "      0,00"},
        {12.5, 5, "12,50"},
        {-0.07, 5, "-0,07"},
        {0.5, 4, "0,50"},
        {-0.25, 6, " -0,25"},
        {1234.567, 6, "1234,57"}, // a longer text stays whole; the caller fits it
        {0.125, 4, "0,12"}, // halves to even
        {0.135, 4, "0,14"},
    };
    // The text is padded on the left up to width. 0.125 is exact in binary, so it is a true half
    // and rounds to the even 0,12.
    for (const auto& c : cases)
        EXPECT_EQ(TwoDecimalText(c.value, c.width), c.text) << c.value;
}

TEST(RatingText, ReadingTakesTheFirstOtherCharacterAsThePoint)
{
    // Any single non-digit character after the digits is taken as the decimal point. A second such
    // character, or any trailing character, makes the whole text fail.
    EXPECT_EQ(ParseRating("  1,500000"), 1.5);
    EXPECT_EQ(ParseRating(" -0,250000"), -0.25);
    EXPECT_EQ(ParseRating("2.05"), 2.05);
    EXPECT_EQ(ParseRating("7"), 7);
    for (const std::string_view bad : {"", "   ", "######", "1,5,0", "1,5x", "-"})
        EXPECT_FALSE(ParseRating(bad)) << bad;
}

TEST(LocalRating, IsTheRoundedRunningMean)
{
    const struct {
        int games;
        int result;
        double rating;
        double expected;
    } cases[] = {
        {0, 60, 0, 3},
        {9, -40, 2.5, 2.05},
        {2, 10, 1, 0.833333},
        {0, 4000, 0, 99.99}, // held within the limits
        {0, -4000, 0, -99.99},
        {1, 0, 0.0000005, 0}, // 0.25 millionths round to 0
        {0, 0, 0, 0},
    };
    // Each case is the mean of games old ratings and the new result divided by 20, rounded to
    // millionths and held within plus or minus 99.99. For example, 9 games at 2.5 plus a result of
    // -40 (which counts as -2) give (22.5 - 2) / 10 = 2.05.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(LocalRating(c.games, c.result, c.rating), c.expected)
            << c.games << " " << c.result << " " << c.rating;
}

TEST(LocalRating, HalvesGoToEven)
{
    // 2^-6 and 3 * 2^-6 are exact: one game of rating x and a result of 0 give x / 2, whose
    // millionths end in exactly one half.
    EXPECT_DOUBLE_EQ(LocalRating(1, 0, 0.015625), 0.007812);
    // Half of 0.046875 is 0.0234375; the half goes to the even millionth, 0.023438, not 0.023437.
    EXPECT_DOUBLE_EQ(LocalRating(1, 0, 0.046875), 0.023438);
    // Six-decimal ratings are not exact in binary: an exact half in decimal must still go to even.
    EXPECT_DOUBLE_EQ(
        LocalRating(17, 290, -0.029411), 0.777778); // (17 * -29411 + 290 * 50000) / 18 = 777778.5
    // Half of 0.000005 is 2.5 millionths, which goes to the even 2 rather than 3.
    EXPECT_DOUBLE_EQ(LocalRating(1, 0, 0.000005), 0.000002);
}

} // namespace
} // namespace corvane::storage
