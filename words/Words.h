// The word tables: every interface text in ten languages, looked up by entry and language index.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "words/Entries.h"

namespace corvane::words {

inline constexpr int LanguageCount = 10;
// The listed table; the entries after it follow on from ListedCount + 1.
inline constexpr int ListedCount = 376;
inline constexpr int ExtraCount = 19;
inline constexpr int EntryCount = ListedCount + ExtraCount;

static_assert(static_cast<int>(W::AuthorCredit) == EntryCount, "the last entry closes the table");

namespace Language {
inline constexpr int English = 0;
inline constexpr int Russian = 1;
inline constexpr int German = 2;
inline constexpr int French = 3;
inline constexpr int Spanish = 4;
inline constexpr int Chinese = 5;
inline constexpr int Italian = 6;
inline constexpr int Czech = 7;
inline constexpr int Japanese = 8;
inline constexpr int Korean = 9;
} // namespace Language

// The language index actually used: the settings byte may hold values that name no language.
constexpr int UsableLanguage(int language)
{
    return language >= 0 && language < LanguageCount ? language : Language::English;
}

// The text of an entry; an entry outside the table gives an empty text.
std::u16string_view Text(W entry, int language);

// The heading of the menu's player list: row 1 for club view 1 (score), row 2 for club view 2 (rating).
std::u16string_view ClubListHeading(int row, int language);

// The program title, the main window's caption.
std::u16string_view Title(int language);

// Headings of the top-ten tables: one text whatever the language.
enum class FixedHeading {
    LocalGamesWithPc,
    NetGames,
    OnlineTournament,
    AccountRatingAllGames,
    AccountScoreGamesInCycle,
    WindowsScoreGamesInCycle,
    AndroidScoreGamesInCycle,
};
std::u16string_view Text(FixedHeading heading);

struct LanguageInfo {
    std::u16string_view name; // as the language list shows it
    std::string_view pictureSuffix; // appended to the names of pictures that carry text
    std::string_view flagPicture;
};

const std::array<LanguageInfo, LanguageCount>& Languages();
const LanguageInfo& Info(int language);

// A lookup bound to the program's language setting, read afresh at every call.
class WordLookup {
public:
    explicit WordLookup(const int* languageSetting)
        : language_(languageSetting)
    {
    }

    int Index() const { return UsableLanguage(*language_); }
    std::u16string_view operator()(W entry) const { return Text(entry, Index()); }
    std::u16string_view ClubListHeading(int row) const { return words::ClubListHeading(row, Index()); }
    std::u16string_view Title() const { return words::Title(Index()); }
    const LanguageInfo& Info() const { return words::Info(Index()); }

private:
    const int* language_;
};

// UTF-8 for output outside the interface; an unpaired surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

} // namespace corvane::words
