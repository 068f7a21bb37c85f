/*
 * Shared parsing helpers for the probe commands. They split lines and lists, read numbers,
 * positions, suits, cards and key=value sets, and report bad input by throwing ProbeError through
 * Fail. The card parsers build on ParseAnySlot, each adding a rule for where the card appears: a
 * real card, a hand slot without the left bower, a table place that may be empty, or a played card
 * in trump view. RequireDistinct then checks the parsed cards together by their trump views.
 */
#include "ProbeArgs.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/CardQueries.h"
#include "engine/Notation.h"

namespace corvane::probe {

void Fail(std::string reason)
{
    throw ProbeError {std::move(reason)};
}

std::string Quoted(std::string_view word)
{
    // At most 24 characters are quoted and bytes outside printable ASCII become '?', so messages
    // stay readable. A 30-character word shows its first 24 characters followed by "...".
    constexpr std::size_t kLongest = 24;
    std::string text = "'";
    for (const char ch : word.substr(0, kLongest))
        text += ch >= 0x20 && ch < 0x7f ? ch : '?';
    if (word.size() > kLongest) text += "...";
    return text + "'";
}

std::vector<std::string_view> SplitWords(std::string_view line)
{
    std::vector<std::string_view> words;
    constexpr std::string_view kBlanks = " \t\r\v\f";
    // Splits on space, tab, CR, VT and FF, but not on '\n'. Runs of blanks give no empty words,
    // and an all-blank line gives none at all.
    std::size_t at = line.find_first_not_of(kBlanks);
    while (at != std::string_view::npos) {
        const std::size_t end = line.find_first_of(kBlanks, at);
        words.push_back(line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        at = end == std::string_view::npos ? end : line.find_first_not_of(kBlanks, end);
    }
    return words;
}

std::vector<std::string_view> SplitList(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    // Empty text gives no parts, but empty parts between separators are kept: "a,,b" gives three
    // parts and "a," gives "a" and "".
    if (text.empty()) return parts;
    std::size_t at = 0;
    for (;;) {
        const std::size_t end = text.find(separator, at);
        parts.push_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        if (end == std::string_view::npos) return parts;
        at = end + 1;
    }
}

void NeedArgs(Words words, std::size_t n)
{
    // n counts arguments after the command word, so the size must be exactly n+1; words must not
    // be empty, since words[0] names the command in the message.
    if (words.size() != n + 1)
        Fail(std::string(words[0]) + " needs " + std::to_string(n) + (n == 1 ? " argument" : " arguments"));
}

int ParseNumber(std::string_view word, int low, int high, std::string_view what)
{
    if (word.empty()) Fail("missing " + std::string(what));
    int value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, ec] = std::from_chars(word.data(), end, value);
    // The whole word must be a decimal int. "+3", " 3" and "3x" fail, and a value beyond int's
    // range gives an error code and fails too.
    if (ec != std::errc {} || stop != end) Fail("bad " + std::string(what) + " " + Quoted(word));
    // Both bounds are inclusive; ParsePosition passes 1 and 3, so it accepts 1, 2 or 3.
    if (value < low || value > high) Fail(std::string(what) + " out of range " + Quoted(word));
    return value;
}

int ParsePosition(std::string_view word)
{
    return ParseNumber(word, 1, 3, "position");
}

OneBased<int, 3> ParseTriple(std::string_view word, int low, int high, std::string_view what)
{
    const auto parts = SplitList(word, ',');
    // Exactly three comma parts, e.g. "1,2,2", which fill positions 1 to 3 in order, each bounded
    // by low and high.
    if (parts.size() != 3) Fail(std::string(what) + " needs three numbers " + Quoted(word));
    OneBased<int, 3> triple;
    for (int p = 1; p <= 3; ++p)
        triple[p] = ParseNumber(parts[p - 1], low, high, what);
    return triple;
}

std::string TripleText(const OneBased<int, 3>& triple)
{
    return std::to_string(triple[1]) + "," + std::to_string(triple[2]) + "," + std::to_string(triple[3]);
}

Byte ParseTrump(std::string_view word)
{
    // Only a single character reaches ParseSuit; "SS" or an empty word fails.
    const auto suit = word.size() == 1 ? ParseSuit(word[0]) : std::nullopt;
    if (!suit) Fail("bad suit " + Quoted(word));
    return *suit;
}

namespace {

// Any slot of the notation, or a failure naming the word.
Slot ParseAnySlot(std::string_view word)
{
    const auto slot = ParseSlot(word);
    if (!slot) Fail("bad card " + Quoted(word));
    return *slot;
}

} // namespace

Slot ParseCard(std::string_view word)
{
    const Slot s = ParseAnySlot(word);
    // ParseTablePlace differs from this only in letting kNoCard through.
    if (!IsRealCard(s.card)) Fail("not a card " + Quoted(word));
    return s;
}

Slot ParseHandSlot(std::string_view word)
{
    const Slot s = ParseAnySlot(word);
    // Only the left bower rank is refused here; unlike ParseCard, no IsRealCard check is made.
    if (s.card.rank == Rank::LeftBower) Fail("a hand holds the printed jack, not " + Quoted(word));
    return s;
}

Slot ParseTablePlace(std::string_view word)
{
    const Slot s = ParseAnySlot(word);
    if (s.card != kNoCard && !IsRealCard(s.card)) Fail("not a card " + Quoted(word));
    return s;
}

Card ParsePlayedCard(std::string_view word, Byte trump)
{
    const Slot s = ParseAnySlot(word);
    // A left bower is accepted only when written for the trump suit, and is kept as written.
    if (s.card.rank == Rank::LeftBower) {
        if (s.card.suit != trump) Fail("left bower of a suit that is not trump " + Quoted(word));
        return s.card;
    }
    if (!IsRealCard(s.card)) Fail("not a card " + Quoted(word));
    // Collected tricks are recorded in trump view, so a printed left bower is stored as one.
    return TrumpViewOf(s, trump).card;
}

Hand ParseHand(Words words)
{
    if (words.empty() || words.size() > 6) Fail("a hand holds 1 to 6 cards");
    Hand hand;
    // Slots are 1-based, and those past the count stay kEmptySlot; "AS KH" fills slots 1 and 2
    // with count 2.
    hand.slots.fill(kEmptySlot);
    for (std::size_t i = 0; i < words.size(); ++i)
        hand.slots[static_cast<int>(i) + 1] = ParseCard(words[i]);
    hand.count = static_cast<int>(words.size());
    return hand;
}

Slots6 ParseSlots(Words words)
{
    if (words.empty() || words.size() > 6) Fail("a hand has 1 to 6 slots");
    Slots6 slots;
    slots.fill(kEmptySlot);
    // Filled like ParseHand but through ParseHandSlot and with no count; slots past the given
    // words stay kEmptySlot.
    for (std::size_t i = 0; i < words.size(); ++i)
        slots[static_cast<int>(i) + 1] = ParseHandSlot(words[i]);
    return slots;
}

std::vector<Card> CardsOf(const Slots6& slots)
{
    std::vector<Card> cards;
    // Takes every slot of the array, including any past a hand's count.
    for (const Slot& s : slots)
        cards.push_back(s.card);
    return cards;
}

std::string HandText(const Hand& hand)
{
    std::string text;
    for (int i = 1; i <= hand.count; ++i)
        text += (i > 1 ? " " : "") + CardText(hand.slots[i].card);
    return text;
}

std::map<std::string_view, std::string_view> ParseKeyValues(
    Words words, std::span<const std::string_view> keys)
{
    std::map<std::string_view, std::string_view> values;
    for (const std::string_view word : words) {
        const std::size_t eq = word.find('=');
        if (eq == std::string_view::npos) Fail("expected key=value, got " + Quoted(word));
        const std::string_view key = word.substr(0, eq);
        // The value may be empty, as in "hand="; an unlisted key fails.
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) Fail("unknown key " + Quoted(key));
        if (!values.emplace(key, word.substr(eq + 1)).second) Fail("repeated key " + Quoted(key));
    }
    for (const std::string_view key : keys)
        if (!values.contains(key)) Fail("missing key " + Quoted(key));
    return values;
}

void RequireDistinct(const std::vector<Card>& cards, Byte trump)
{
    std::vector<Card> seen;
    for (const Card c : cards) {
        // kNoCard and kSetAside are skipped, so they may repeat freely.
        if (c == kNoCard || c == kSetAside) continue;
        // Cards are compared by their trump view, so two entries whose trump views coincide fail
        // as duplicates.
        const Card view = TrumpViewOf(Slot {c, RankValue(c.rank)}, trump).card;
        if (std::find(seen.begin(), seen.end(), view) != seen.end()) Fail("duplicate card " + CardText(c));
        seen.push_back(view);
    }
}

} // namespace corvane::probe
