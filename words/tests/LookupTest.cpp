/*
 * Tests the lookup functions and WordLookup. It covers out-of-range languages and entries, the
 * bound lookup following its setting between calls, and the club-list heading for each row. It
 * also covers the fixed headings, the titles and the language information rows.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "words/Words.h"

using namespace corvane::words;

namespace {

TEST(Lookup, LanguagesOutsideTheTableFallBackToEnglish)
{
    // -1 and 10 lie just outside 0..9, and 255 is the largest byte value, so both sides of the
    // range are covered.
    for (const int language : {-1, 10, 20, 255, 1000}) {
        SCOPED_TRACE(language);
        for (int n = 1; n <= EntryCount; ++n)
            ASSERT_EQ(Text(static_cast<W>(n), language), Text(static_cast<W>(n), Language::English)) << n;
        EXPECT_EQ(Title(language), Title(Language::English));
        EXPECT_EQ(ClubListHeading(2, language), ClubListHeading(2, Language::English));
        EXPECT_EQ(Info(language).pictureSuffix, "Eng");
    }
}

TEST(Lookup, EntriesOutsideTheTableAreEmpty)
{
    // 0 lies before entry 1 and EntryCount + 1 lies after the last entry; -1 is cast into the enum
    // as well.
    for (const int n : {0, -1, EntryCount + 1})
        EXPECT_TRUE(Text(static_cast<W>(n), Language::English).empty()) << n;
}

TEST(Lookup, BoundLookupFollowsTheSettingAtOnce)
{
    int setting = Language::English;
    // WordLookup keeps only the pointer, so setting must outlive it. Each later assignment takes
    // effect at the next call with no rebuild.
    const WordLookup text(&setting);
    EXPECT_EQ(text(W::Options), u"Options");

    setting = Language::German;
    EXPECT_EQ(text(W::Options), u"Optionen");
    EXPECT_EQ(text.Index(), Language::German);
    EXPECT_EQ(text.ClubListHeading(1), ClubListHeading(1, Language::German));

    setting = Language::Korean;
    EXPECT_EQ(text(W::ExitToMenu), u"메뉴로 나가기");
    EXPECT_EQ(text.Title(), Title(Language::Korean));
    EXPECT_EQ(text.Info().flagPicture, "FlagOKor");

    // Index clamps each stray value, so the texts come back in English.
    for (const int stray : {10, 255, -1}) {
        setting = stray;
        EXPECT_EQ(text.Index(), Language::English);
        EXPECT_EQ(text(W::Options), u"Options");
    }
}

TEST(Lookup, ClubListHeadingHasARowPerClubView)
{
    // Both headings are padded with spaces at each end and differ only in their last column.
    EXPECT_EQ(ClubListHeading(1, Language::English), u" The members of club    Games    Score ");
    EXPECT_EQ(ClubListHeading(2, Language::English), u" The members of club    Games   Rating ");
    for (int language = 0; language < LanguageCount; ++language) {
        EXPECT_EQ(ClubListHeading(1, language), Text(W::ClubListHeadingScore, language));
        EXPECT_EQ(ClubListHeading(2, language), Text(W::ClubListHeadingRating, language));
    }
}

TEST(Lookup, TopTenHeadingsReadTheSameInEveryLanguage)
{
    EXPECT_EQ(Text(FixedHeading::LocalGamesWithPc), u"WINDOWS. LOCAL GAMES WITH PC");
    EXPECT_EQ(Text(FixedHeading::NetGames), u"WINDOWS. NET GAMES");
    EXPECT_EQ(Text(FixedHeading::OnlineTournament), u"WINDOWS. ONLINE TOURNAMENT");
    EXPECT_EQ(Text(FixedHeading::AccountRatingAllGames), u"ACCOUNT. RATING. ALL GAMES");
    EXPECT_EQ(Text(FixedHeading::AndroidScoreGamesInCycle), u"ANDROID. SCORE. GAMES IN CYCLE");
}

TEST(Lookup, TitleIsTransliteratedForNonLatinScripts)
{
    for (int language = 0; language < LanguageCount; ++language) {
        SCOPED_TRACE(language);
        const std::u16string_view title = Title(language);
        // Russian, Chinese, Japanese and Korean get a transliterated title; the other six
        // languages keep the Latin one.
        const bool latin = language != Language::Russian && language != Language::Chinese
            && language != Language::Japanese && language != Language::Korean;
        if (latin) {
            EXPECT_EQ(title, u"Corvane");
        } else {
            ASSERT_FALSE(title.empty());
            // Every code unit must be at or above 0x80, so no ASCII character may appear in a
            // transliteration.
            for (const char16_t c : title)
                EXPECT_GE(c, 0x80) << "Latin letter left in a transliteration";
        }
    }
}

TEST(Languages, NamesPicturesAndFlagsInTableOrder)
{
    struct Row {
        std::u16string_view name;
        std::string_view suffix;
        std::string_view flag;
    };
    // These rows are written out separately from kLanguages, so a reordered or edited row there
    // fails here.
    const Row expected[LanguageCount] = {
        {u"English", "Eng", "FlagOEng"},
        {u"Русский", "Rus", "FlagORus"},
        {u"Deutsche", "Deu", "FlagODeu"},
        {u"Français", "Fra", "FlagOFra"},
        {u"Español", "Spa", "FlagOSpa"},
        {u"中文", "Chi", "FlagOChi"},
        {u"Italiano", "Ita", "FlagOIta"},
        {u"Čeština", "Cze", "FlagOCze"},
        {u"日本", "Eng", "FlagOJap"},
        {u"한국인", "Eng", "FlagOKor"},
    };
    // Every index is in range, so Info reads row i without clamping, the same row that
    // Languages()[i] gives.
    for (int i = 0; i < LanguageCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Languages()[i].name, expected[i].name);
        EXPECT_EQ(Info(i).pictureSuffix, expected[i].suffix);
        EXPECT_EQ(Info(i).flagPicture, expected[i].flag);
    }
}

} // namespace
