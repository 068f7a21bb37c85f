// Reading the words of a probe command: numbers, positions, suits, cards and lists, each checked.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameRecord.h"

namespace corvane::probe {

// A malformed command; the probe answers "error: " + reason and reads on.
struct ProbeError {
    std::string reason;
};

[[noreturn]] void Fail(std::string reason);

// The text of a word for an error message: short and printable.
std::string Quoted(std::string_view word);

// Words separated by blanks, tabs or carriage returns.
std::vector<std::string_view> SplitWords(std::string_view line);

// Parts of a list such as "9H,TD"; an empty text is an empty list.
std::vector<std::string_view> SplitList(std::string_view text, char separator);

using Words = std::span<const std::string_view>;

// Fails unless a command has exactly n words after its name.
void NeedArgs(Words words, std::size_t n);

// A whole decimal number within low..high; `what` names it in the error.
int ParseNumber(std::string_view word, int low, int high, std::string_view what);

int ParsePosition(std::string_view word);
// Three numbers within low..high separated by commas, one per position.
OneBased<int, 3> ParseTriple(std::string_view word, int low, int high, std::string_view what);
std::string TripleText(const OneBased<int, 3>& triple);
Byte ParseTrump(std::string_view word);

// A card as it sits in a hand, on the table or in the deck: never a left bower in trump view.
Slot ParseCard(std::string_view word);
// A hand slot of a working copy: a card, "--" or "xx".
Slot ParseHandSlot(std::string_view word);
// A table place: a card or "--".
Slot ParseTablePlace(std::string_view word);
// An entry of the played-cards list under trump: a card or "L" + trump, kept in trump view.
Card ParsePlayedCard(std::string_view word, Byte trump);

// Cards at hand indices 1..n in the order given, n from 1 to 6; the count is set, nothing is sorted.
Hand ParseHand(Words words);
// One to six hand slots in the order given; the slots not given are empty.
Slots6 ParseSlots(Words words);
std::vector<Card> CardsOf(const Slots6& slots);
// The cards of a hand from index 1 to its count, separated by blanks.
std::string HandText(const Hand& hand);

// Words of the form key=value: each of `keys` exactly once and no other.
std::map<std::string_view, std::string_view> ParseKeyValues(
    Words words, std::span<const std::string_view> keys);

// Fails when a card occurs twice; cards are compared in their trump view, empty slots ignored.
void RequireDistinct(const std::vector<Card>& cards, Byte trump);

} // namespace corvane::probe
