/*
 * Holds the English and Russian texts of the computer-player choices, the aid options, the hints,
 * the last-trick summaries and the four suit names. Both tables are indexed by AidWord and sized
 * by AidWord::Count, so each must list its texts in the enum's order. Text picks a table by
 * UsableLanguage, SuitText maps a suit number onto the four suit entries, and SecondRoundHint
 * fills the naming hint with that suit.
 */
#include "AidWords.h"

#include <array>

#include "Words.h"

namespace corvane::words {

namespace {

using AidTable = std::array<std::u16string_view, static_cast<std::size_t>(AidWord::Count)>;

// Entries follow AidWord's order; %1, %2 and %3 are markers filled in by whoever formats the text,
// and any entry left out of the initializer is an empty view.
constexpr AidTable kEnglish = {
    u"Computer players",
    u"rule players",
    u"expert players",
    u"Aids",
    u"hint button (H)",
    u"last trick (L or a click on the trick)",
    u"mark the cards that follow suit",
    u"summary at the end of each deal",
    u"fewer clicks",
    u"Games with hints or expert players do not enter the top ten.",
    u"Hint",
    u"Hint: to play",
    u"Hint: pass",
    u"Hint: name %1",
    u"Hint: pass again",
    u"Hint: put out the marked card",
    u"Hint: play the marked card",
    u"Last trick",
    u"No trick yet",
    u"%1 made %2 and took %3 tricks: 1 point",
    u"%1 made %2 and took all 5 tricks: march, 3 points",
    u"%1 made %2 and took %3 tricks: euchred, 2 points to each opponent",
    u"Everyone passed twice: the deal is thrown in",
    u"hearts",
    u"diamonds",
    u"clubs",
    u"spades",
};

constexpr AidTable kRussian = {
    u"Компьютерные игроки",
    u"игроки по правилам",
    u"игроки-эксперты",
    u"Подсказки",
    u"подсказка (H)",
    u"последняя взятка (L или щелчок по взятке)",
    u"отмечать карты, которыми можно ходить",
    u"итог в конце каждой сдачи",
    u"меньше щелчков",
    u"Игры с подсказками или с игроками-экспертами не попадают в десятку лучших.",
    u"Подсказка",
    u"Подсказка: играть",
    u"Подсказка: пас",
    u"Подсказка: назначить %1",
    u"Подсказка: снова пас",
    u"Подсказка: снести отмеченную карту",
    u"Подсказка: сыграть отмеченную карту",
    u"Последняя взятка",
    u"Взяток ещё не было",
    u"%1 назначил козырь (%2), взяток: %3 — 1 очко",
    u"%1 назначил козырь (%2) и взял все 5 взяток: марш, 3 очка",
    u"%1 назначил козырь (%2), взяток: %3 — не добрал, соперникам по 2 очка",
    u"Все спасовали дважды: сдача отменена",
    u"черви",
    u"бубны",
    u"трефы",
    u"пики",
};

} // namespace

std::u16string_view Text(AidWord word, int language)
{
    const auto i = static_cast<std::size_t>(word);
    // A value at or past Count gives an empty view instead of reading past the tables.
    if (i >= kEnglish.size()) return {};
    // Every language but the one UsableLanguage calls Russian gets the English text.
    return UsableLanguage(language) == Language::Russian ? kRussian[i] : kEnglish[i];
}

std::u16string_view SuitText(int suitIndex, int language)
{
    // The suit words stand in the engine's suit order.
    if (suitIndex < 1 || suitIndex > 4) return {};
    // Suit 1 is Hearts and each later suit the next entry; suit 3 is Hearts + 2, "clubs".
    return Text(static_cast<AidWord>(static_cast<int>(AidWord::Hearts) + suitIndex - 1), language);
}

std::u16string SecondRoundHint(int suitIndex, int language)
{
    const std::u16string_view suit = SuitText(suitIndex, language);
    // An unknown suit gives the pass-again hint instead of the naming hint.
    if (suit.empty()) return std::u16string(Text(AidWord::HintPassSecond, language));
    std::u16string line(Text(AidWord::HintName, language));
    constexpr std::u16string_view kPlace = u"%1";
    // Every %1 is replaced, and the search resumes past the inserted suit, so a %1 inside a suit
    // word is never replaced again; suit 2 turns "Hint: name %1" into "Hint: name diamonds".
    for (std::size_t at = line.find(kPlace); at != std::u16string::npos; at = line.find(kPlace, at + suit.size()))
        line.replace(at, kPlace.size(), suit);
    return line;
}

} // namespace corvane::words
