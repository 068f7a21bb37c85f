#include <gtest/gtest.h>

#include "presentation/table/ChatLines.h"

namespace corvane {
namespace {

// Ten pixels a character (a UTF-8 sequence counts once).
int TenEach(std::string_view utf8)
{
    int n = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return 10 * n;
}

TEST(ChatLines, LongTextsAreCutAtMostTwelveTimes)
{
    struct Case {
        const char* text;
        int limit;
        const char* stored;
    };
    const Case cases[] = {
        {"hello", 85, "hello"},
        {"12345678", 85, "12345678"}, // 80 fits
        {"123456789", 85, "12345678..."},
        {"abcdefghijklmno", 85, "abcdefgh..."},
        // Twenty characters into 30 pixels: twelve come off and no more.
        {"abcdefghijklmnopqrst", 30, "abcdefgh..."},
        {"Привет, как дела", 60, "Привет..."}, // whole letters come off
        {"", 85, ""},
    };
    for (const Case& c : cases) {
        ChatLines lines;
        lines.Add(2, c.text, c.limit, TenEach);
        ASSERT_TRUE(lines.lines()[0]) << c.text;
        EXPECT_EQ(lines.lines()[0]->text, c.stored) << c.text;
    }
}

TEST(ChatLines, FourLinesThenTheOldestGoes)
{
    ChatLines lines;
    for (int i = 1; i <= 4; ++i)
        lines.Add(i, std::to_string(i), 85, TenEach);
    EXPECT_EQ(lines.lines()[0], (ChatLine {1, "1"}));
    EXPECT_EQ(lines.lines()[3], (ChatLine {4, "4"}));
    lines.Add(3, "5", 85, TenEach);
    EXPECT_EQ(lines.lines()[0], (ChatLine {2, "2"}));
    EXPECT_EQ(lines.lines()[2], (ChatLine {4, "4"}));
    EXPECT_EQ(lines.lines()[3], (ChatLine {3, "5"}));
    lines.Clear();
    EXPECT_FALSE(lines.lines()[0]);
}

TEST(ChatLines, SeatColours)
{
    EXPECT_EQ(SeatColour(1), (ChatColour {128, 0, 0}));
    EXPECT_EQ(SeatColour(2), (ChatColour {0, 0, 128}));
    EXPECT_EQ(SeatColour(3), (ChatColour {0, 128, 0}));
    EXPECT_EQ(SeatColour(4), (ChatColour {128, 128, 0}));
    EXPECT_EQ(SeatColour(0), (ChatColour {}));
}

TEST(RevealCode, TogglesOnTheWholeCodeOnly)
{
    const auto type = [](RevealCode& code, std::u32string_view keys) {
        int toggles = 0;
        for (const char32_t k : keys)
            toggles += code.Key(k) ? 1 : 0;
        return toggles;
    };
    RevealCode code;
    EXPECT_EQ(type(code, U"71948"), 1);
    EXPECT_TRUE(code.revealed());
    EXPECT_EQ(type(code, U"71948"), 1); // the collection was cleared: again toggles back
    EXPECT_FALSE(code.revealed());

    EXPECT_EQ(type(code, U"171948"), 0); // read as a whole, 171948 is not the code
    code.FocusChanged();
    EXPECT_EQ(type(code, U"0071948"), 1); // leading zeros read as the same number
    EXPECT_EQ(type(code, U"7194x8"), 0);
    code.FocusChanged();
    EXPECT_EQ(type(code, U"7194"), 0);
    code.FocusChanged(); // losing focus halfway forgets the digits
    EXPECT_EQ(type(code, U"8"), 0);
    EXPECT_TRUE(code.revealed());
    code.NewGame();
    EXPECT_FALSE(code.revealed());
    EXPECT_EQ(type(code, U"99999999999999971948"), 0); // a long number never overflows into the code
}

} // namespace
} // namespace corvane
