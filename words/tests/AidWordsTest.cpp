/*
 * Checks the aid-word table. Each word must be non-empty in every language and carry the same
 * placeholders as its English text. The second-round hint and the suit words must follow the suit
 * index 1..4.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "words/AidWords.h"
#include "words/Words.h"

namespace corvane::words {
namespace {

// Collects the digit after each '%' into a set, so repeats and order do not matter. A '%' in the
// last position is never read.
std::set<char16_t> Placeholders(std::u16string_view text)
{
    std::set<char16_t> found;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == u'%' && text[i + 1] >= u'1' && text[i + 1] <= u'9') found.insert(text[i + 1]);
    return found;
}

} // namespace

// Every language has every text, with the same placeholders as the English one.
TEST(AidWords, EveryLanguageHasEveryTextWithItsPlaceholders)
{
    for (int w = 0; w < static_cast<int>(AidWord::Count); ++w) {
        const auto word = static_cast<AidWord>(w);
        const std::u16string_view english = Text(word, Language::English);
        EXPECT_FALSE(english.empty()) << w;
        for (int language = 0; language < LanguageCount; ++language) {
            const std::u16string_view text = Text(word, language);
            EXPECT_FALSE(text.empty()) << w << " in language " << language;
            EXPECT_EQ(Placeholders(text), Placeholders(english)) << w << " in language " << language;
        }
    }
    // Russian must differ from English, so a Russian table that only repeats the English texts
    // fails.
    EXPECT_NE(Text(AidWord::HintButton, Language::Russian), Text(AidWord::HintButton, Language::English));
    // Count is not a word, and its text is expected to be empty; 77 names no language and must
    // read English.
    EXPECT_TRUE(Text(AidWord::Count, Language::English).empty());
    EXPECT_EQ(Text(AidWord::HintButton, 77), Text(AidWord::HintButton, Language::English));
}

// The second-round hint names the suit by its index, and passes again for no suit.
TEST(AidWords, TheSecondRoundHintNamesTheSuitByItsIndex)
{
    EXPECT_EQ(SecondRoundHint(1, Language::English), u"Hint: name hearts");
    EXPECT_EQ(SecondRoundHint(3, Language::English), u"Hint: name clubs");
    EXPECT_EQ(SecondRoundHint(4, Language::Russian), u"Подсказка: назначить пики");
    // 0 and 5 lie just outside 1..4, and both fall to passing again.
    EXPECT_EQ(SecondRoundHint(0, Language::English), u"Hint: pass again");
    EXPECT_EQ(SecondRoundHint(5, Language::English), u"Hint: pass again");
    EXPECT_TRUE(SuitText(0, Language::English).empty());
    EXPECT_EQ(SuitText(2, Language::English), u"diamonds");
}

} // namespace corvane::words
