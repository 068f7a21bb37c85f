/*
 * Builds every interface text from per-language included files into two fixed-size arrays per
 * language, the listed table and the extra table. Texts are served by a 1-based entry number that
 * runs on from the first table into the second. Every lookup clamps the language with
 * UsableLanguage, so a stray index reads the English row. The file also holds the program title,
 * the fixed top-ten headings, and each language's name, picture suffix and flag picture. It ends
 * with a converter from UTF-16 to UTF-8 for output outside the interface.
 */
#include "words/Words.h"

#include <iterator>

namespace corvane::words {

namespace {

using Table = std::u16string_view[ListedCount];
using ExtraTable = std::u16string_view[ExtraCount];

// A file with too many lines fails to compile; one with too few leaves empty texts at the end.
constexpr Table kEnglish = {
#include "lang/0_English.inc"
};
constexpr Table kRussian = {
#include "lang/1_Russian.inc"
};
constexpr Table kGerman = {
#include "lang/2_German.inc"
};
constexpr Table kFrench = {
#include "lang/3_French.inc"
};
constexpr Table kSpanish = {
#include "lang/4_Spanish.inc"
};
constexpr Table kChinese = {
#include "lang/5_Chinese.inc"
};
constexpr Table kItalian = {
#include "lang/6_Italian.inc"
};
constexpr Table kCzech = {
#include "lang/7_Czech.inc"
};
constexpr Table kJapanese = {
#include "lang/8_Japanese.inc"
};
constexpr Table kKorean = {
#include "lang/9_Korean.inc"
};

constexpr ExtraTable kEnglishExtra = {
#include "lang/extra/0_English.inc"
};
constexpr ExtraTable kRussianExtra = {
#include "lang/extra/1_Russian.inc"
};
constexpr ExtraTable kGermanExtra = {
#include "lang/extra/2_German.inc"
};
constexpr ExtraTable kFrenchExtra = {
#include "lang/extra/3_French.inc"
};
constexpr ExtraTable kSpanishExtra = {
#include "lang/extra/4_Spanish.inc"
};
constexpr ExtraTable kChineseExtra = {
#include "lang/extra/5_Chinese.inc"
};
constexpr ExtraTable kItalianExtra = {
#include "lang/extra/6_Italian.inc"
};
constexpr ExtraTable kCzechExtra = {
#include "lang/extra/7_Czech.inc"
};
constexpr ExtraTable kJapaneseExtra = {
#include "lang/extra/8_Japanese.inc"
};
constexpr ExtraTable kKoreanExtra = {
#include "lang/extra/9_Korean.inc"
};

// Row i is language index i. This order, and the order of the extra tables, the titles and the
// language rows, must all follow the Language constants.
constexpr const Table* kTables[LanguageCount] = {
    &kEnglish,
    &kRussian,
    &kGerman,
    &kFrench,
    &kSpanish,
    &kChinese,
    &kItalian,
    &kCzech,
    &kJapanese,
    &kKorean,
};

constexpr const ExtraTable* kExtraTables[LanguageCount] = {
    &kEnglishExtra,
    &kRussianExtra,
    &kGermanExtra,
    &kFrenchExtra,
    &kSpanishExtra,
    &kChineseExtra,
    &kItalianExtra,
    &kCzechExtra,
    &kJapaneseExtra,
    &kKoreanExtra,
};

constexpr std::u16string_view kTitle[LanguageCount] = {
    u"Corvane",
    u"Корвейн",
    u"Corvane",
    u"Corvane",
    u"Corvane",
    u"科爾維恩",
    u"Corvane",
    u"Corvane",
    u"コルヴェイン",
    u"코르베인",
};

// Entries of ten texts like the others, filled only in the Russian slot, which is always read.
constexpr std::u16string_view kFixedHeadings[][LanguageCount] = {
    {{}, u"WINDOWS. LOCAL GAMES WITH PC"},
    {{}, u"WINDOWS. NET GAMES"},
    {{}, u"WINDOWS. ONLINE TOURNAMENT"},
    {{}, u"ACCOUNT. RATING. ALL GAMES"},
    {{}, u"ACCOUNT. SCORE. GAMES IN CYCLE"},
    {{}, u"WINDOWS. SCORE. GAMES IN CYCLE"},
    {{}, u"ANDROID. SCORE. GAMES IN CYCLE"},
};

constexpr std::array<LanguageInfo, LanguageCount> kLanguages = {{
    {u"English", "Eng", "FlagOEng"},
    {u"Русский", "Rus", "FlagORus"},
    {u"Deutsche", "Deu", "FlagODeu"},
    {u"Français", "Fra", "FlagOFra"},
    {u"Español", "Spa", "FlagOSpa"},
    {u"中文", "Chi", "FlagOChi"},
    {u"Italiano", "Ita", "FlagOIta"},
    {u"Čeština", "Cze", "FlagOCze"},
    // No pictures of their own: the English ones, with a flag of their own.
    {u"日本", "Eng", "FlagOJap"},
    {u"한국인", "Eng", "FlagOKor"},
}};

} // namespace

// Example: entry 1 reads slot 0 of the listed table, entry 377 (ListedCount + 1) reads slot 0 of
// the extra table, and entry 395 reads its last slot, 18. Entry 0 or 396 gives an empty text.
std::u16string_view Text(W entry, int language)
{
    const int n = static_cast<int>(entry);
    const int lang = UsableLanguage(language);
    if (n >= 1 && n <= ListedCount) return (*kTables[lang])[n - 1];
    if (n > ListedCount && n <= EntryCount) return (*kExtraTables[lang])[n - ListedCount - 1];
    return {};
}

// Any row other than 2, such as 0 or 3, gives the score heading.
std::u16string_view ClubListHeading(int row, int language)
{
    return Text(row == 2 ? W::ClubListHeadingRating : W::ClubListHeadingScore, language);
}

std::u16string_view Title(int language)
{
    return kTitle[UsableLanguage(language)];
}

std::u16string_view Text(FixedHeading heading)
{
    const auto i = static_cast<std::size_t>(heading);
    // The language plays no part here. A heading value past the end of the array gives an empty
    // text.
    return i < std::size(kFixedHeadings) ? kFixedHeadings[i][Language::Russian] : std::u16string_view {};
}

const std::array<LanguageInfo, LanguageCount>& Languages()
{
    return kLanguages;
}

const LanguageInfo& Info(int language)
{
    return kLanguages[UsableLanguage(language)];
}

std::string ToUtf8(std::u16string_view text)
{
    std::string out;
    // Each UTF-16 unit yields at least one byte, so the input length is a lower bound for the
    // output.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate followed by a low one is a single code point. D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600, which is written below as four bytes.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00
            && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace corvane::words
