// A deck in a known order for the tests: the nines, then the tens, … of hearts, diamonds, clubs, spades.
#pragma once

#include "engine/GameRecord.h"

namespace corvane::lan::test {

inline Deck OrderedDeck()
{
    Deck deck;
    static constexpr Byte kRanks[] = {Rank::Nine, Rank::Ten, Rank::Jack, Rank::Queen, Rank::King, Rank::Ace};
    static constexpr Byte kSuits[] = {Suit::Hearts, Suit::Diamonds, Suit::Clubs, Suit::Spades};
    int i = 1;
    for (const Byte r : kRanks)
        for (const Byte s : kSuits) deck[i++] = SlotOf(Card {r, s});
    return deck;
}

} // namespace corvane::lan::test
