// The texts of the expert players, the hints and the player's aids: a table of their own beside the
// listed one. English and Russian are complete; the other languages show the English texts.
#pragma once

#include <string>
#include <string_view>

namespace corvane::words {

enum class AidWord {
    ComputerPlayers, // the options group
    RulePlayers,
    ExpertPlayers,
    Aids, // the options group
    HintOption,
    LastTrickOption,
    LegalCardsOption,
    DealSummaryOption,
    FewerClicksOption,
    NotRanked, // why the top ten does not count these games
    HintButton,
    HintPlay,
    HintPass,
    HintName, // %1: the suit
    HintPassSecond,
    HintPutOut,
    HintCard,
    LastTrick,
    NoLastTrick,
    SummaryMade, // %1 the maker, %2 the trump, %3 his tricks
    SummaryMarch,
    SummaryEuchred,
    SummaryThrownIn,
    Hearts,
    Diamonds,
    Clubs,
    Spades,
    Count
};

std::u16string_view Text(AidWord word, int language);

// A suit's word by the suit's index 1..4 (hearts, diamonds, clubs, spades, as the engine numbers them);
// empty for any other index.
std::u16string_view SuitText(int suitIndex, int language);

// The hint of a second-round bid: "Hint: name clubs" for a suit's index 1..4, "Hint: pass again" for any
// other. The trump-choice window and the table's note both show it.
std::u16string SecondRoundHint(int suitIndex, int language);

} // namespace corvane::words
