/*
 * Tests that ToUtf8 turns UTF-16 text into UTF-8, covering one- to four-byte encodings and showing
 * that each unpaired surrogate becomes one replacement character while the code units around it
 * convert normally.
 */
#include <gtest/gtest.h>

#include "words/Words.h"

using namespace corvane::words;

namespace {

TEST(ToUtf8, EncodesEveryLength)
{
    struct Case {
        std::u16string_view text;
        std::string_view utf8;
    };
    // Cases run from empty input and ASCII through two-, three- and four-byte sequences, with
    // control characters passed through unchanged.
    const Case cases[] = {
        {u"", ""},
        {u"Mr.X", "Mr.X"},
        {u"Опции", "\xD0\x9E\xD0\xBF\xD1\x86\xD0\xB8\xD0\xB8"},
        {u"Č", "\xC4\x8C"},
        {u"選項", "\xE9\x81\xB8\xE9\xA0\x85"},
        {u"\u07FF\u0800\uFFFF", "\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},
        {u"\U0001F0A1", "\xF0\x9F\x82\xA1"}, // a surrogate pair
        {u"a\n\rb", "a\n\rb"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToUtf8(c.text), c.utf8);
}

TEST(ToUtf8, UnpairedSurrogatesBecomeReplacementCharacters)
{
    const std::string replacement = "\xEF\xBF\xBD";
    // The trailing 0 ends each string when the array is read as null-terminated text.
    const char16_t high[] = {0xD83C, u'x', 0};
    const char16_t low[] = {u'x', 0xDCA1, 0};
    // A high surrogate with no unit after it has nothing to pair with.
    const char16_t highAtEnd[] = {u'x', 0xD83C, 0};
    // A low surrogate followed by a high one is in the wrong order, so each yields its own
    // replacement.
    const char16_t swapped[] = {0xDCA1, 0xD83C, 0};
    EXPECT_EQ(ToUtf8(high), replacement + "x");
    EXPECT_EQ(ToUtf8(low), "x" + replacement);
    EXPECT_EQ(ToUtf8(highAtEnd), "x" + replacement);
    EXPECT_EQ(ToUtf8(swapped), replacement + replacement);
}

} // namespace
