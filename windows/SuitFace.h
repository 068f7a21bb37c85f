// How the trump-choice window shows each suit: its order, symbol and face colour.
#pragma once

#include <array>

#include "engine/Card.h"

namespace corvane::windows {

inline constexpr std::array<Byte, 4> kTrumpChoiceOrder {
    Suit::Hearts, Suit::Diamonds, Suit::Clubs, Suit::Spades};

constexpr char16_t SuitSymbol(Byte suit)
{
    switch (suit) {
    case Suit::Hearts:
        return u'\u2665';
    case Suit::Diamonds:
        return u'\u2666';
    case Suit::Clubs:
        return u'\u2663';
    case Suit::Spades:
        return u'\u2660';
    default:
        return u' ';
    }
}

// Hearts and diamonds get red faces, clubs and spades blue ones.
constexpr bool HasRedFace(Byte suit)
{
    return suit == Suit::Hearts || suit == Suit::Diamonds;
}

} // namespace corvane::windows
