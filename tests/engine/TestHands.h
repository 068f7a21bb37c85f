// Hands, tables and tricks for the engine tests, written in the ASCII card notation ("QH KH AH 9D KD").
#pragma once

#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CardQueries.h"
#include "engine/Notation.h"
#include "engine/Table.h"

namespace corvane::test {

inline Slot SlotFrom(std::string_view text)
{
    const auto slot = ParseSlot(text);
    if (!slot) throw std::invalid_argument("bad card text: " + std::string(text));
    return *slot;
}

inline Card CardFrom(std::string_view text)
{
    return SlotFrom(text).card;
}

inline Byte SuitFrom(char letter)
{
    const auto suit = ParseSuit(letter);
    if (!suit) throw std::invalid_argument(std::string("bad suit letter: ") + letter);
    return *suit;
}

inline std::vector<std::string> Words(std::string_view text)
{
    std::istringstream in {std::string(text)};
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Up to six slots in the given order; the rest stay empty ("##", 99).
inline Slots6 SlotsFrom(std::string_view cards)
{
    Slots6 slots;
    slots.fill(kEmptySlot);
    const auto words = Words(cards);
    if (words.size() > 6) throw std::invalid_argument("more than six cards: " + std::string(cards));
    for (std::size_t i = 0; i < words.size(); ++i)
        slots[static_cast<int>(i) + 1] = SlotFrom(words[i]);
    return slots;
}

// A hand as held: the cards in the order given, or in the hand order when a trump is given.
inline Hand HandFrom(std::string_view cards, Byte trump = Suit::None)
{
    Hand h;
    h.slots = SlotsFrom(cards);
    h.count = static_cast<int>(Words(cards).size());
    if (IsSuit(trump)) SortHand(h, trump);
    return h;
}

// The cards of slots 1..n as text, "--" for an empty slot.
template <int N> std::string Text(const OneBased<Slot, N>& slots, int n = N)
{
    std::string s;
    for (int i = 1; i <= n; ++i) {
        if (i > 1) s += ' ';
        s += CardText(slots[i].card);
    }
    return s;
}

inline std::string Text(const Hand& h)
{
    return Text(h.slots, h.count);
}

inline std::string PlayedText(const GameRecord& rec)
{
    std::string s;
    for (int i = 1; i <= rec.playedCount; ++i)
        s += (i > 1 ? " " : "") + CardText(rec.played[i]);
    return s;
}

// A table right after the deal: hands sorted under the up-card's suit, first bidder on turn.
inline Table DealtTable(int firstBidder, std::string_view upCard,
    std::initializer_list<std::string_view> hands, TableSetup setup = {})
{
    Table t;
    t.setup = setup;
    GameRecord& rec = t.rec;
    rec.deck[24] = SlotFrom(upCard);
    rec.trump = rec.deck[24].card.suit;
    rec.firstBidder = firstBidder;
    rec.leader = firstBidder;
    rec.dealer = Previous(firstBidder);
    int p = 1;
    for (std::string_view h : hands)
        rec.hands[p++] = HandFrom(h, rec.trump);
    rec.state = static_cast<Byte>(firstBidder);
    rec.dealPhase = 2;
    return t;
}

// A table in trick play: trump fixed, the leader on turn, no card on the table yet.
inline Table PlayingTable(
    char trump, int maker, int leader, std::initializer_list<std::string_view> hands, TableSetup setup = {})
{
    Table t;
    t.setup = setup;
    GameRecord& rec = t.rec;
    rec.trump = SuitFrom(trump);
    rec.maker = maker;
    rec.firstBidder = leader;
    rec.leader = leader;
    rec.dealer = Previous(leader);
    int p = 1;
    for (std::string_view h : hands)
        rec.hands[p++] = HandFrom(h, rec.trump);
    rec.state = static_cast<Byte>(20 + leader);
    rec.dealPhase = 2;
    return t;
}

// Lays the cards of a trick in progress on the table, as if played from place 1 on.
inline void LayTrick(GameRecord& rec, std::string_view cards)
{
    const auto words = Words(cards);
    int k = 1;
    for (const std::string& w : words) {
        rec.table[k] = SlotFrom(w);
        ++k;
    }
    rec.nextPlace = k;
    if (!words.empty()) rec.ledSuit = TrumpViewOf(rec.table[1], rec.trump).card.suit;
}

// Fills the played list with cards of collected tricks, in trump view ("LH" for the left bower).
inline void SetPlayed(GameRecord& rec, std::string_view cards)
{
    rec.played.fill(kNoCard);
    rec.playedCount = 0;
    for (const std::string& w : Words(cards))
        rec.played[++rec.playedCount] = CardFrom(w);
}

} // namespace corvane::test
