// Card codes: two one-byte characters of the Cyrillic code page 1251, rank then suit.
#pragma once

#include <array>
#include <cstdint>

namespace corvane {

using Byte = std::uint8_t;

namespace Rank {
inline constexpr Byte Nine = 0x39; // "9"
inline constexpr Byte Ten = 0x31; // "1"
inline constexpr Byte Jack = 0xC2; // "В"
inline constexpr Byte Queen = 0xC4; // "Д"
inline constexpr Byte King = 0xCA; // "К"
inline constexpr Byte Ace = 0xD2; // "Т"
inline constexpr Byte LeftBower = 0x53; // "S": only in trump-view copies and the played list
inline constexpr Byte SetAside = 0x22; // '"': a card set aside while trying a discard
inline constexpr Byte None = 0x23; // "#"
} // namespace Rank

namespace Suit {
inline constexpr Byte Hearts = 0xF7; // "ч"
inline constexpr Byte Diamonds = 0xE1; // "б"
inline constexpr Byte Clubs = 0xEA; // "к"
inline constexpr Byte Spades = 0xEF; // "п"
inline constexpr Byte None = 0x23; // "#"
} // namespace Suit

// Rank values stored beside a card; 7 and 8 only appear in trump view.
namespace Value {
inline constexpr Byte Nine = 1;
inline constexpr Byte Ten = 2;
inline constexpr Byte Jack = 3;
inline constexpr Byte Queen = 4;
inline constexpr Byte King = 5;
inline constexpr Byte Ace = 6;
inline constexpr Byte LeftBower = 7;
inline constexpr Byte RightBower = 8;
inline constexpr Byte Gone = 99; // the slot's card has just left
inline constexpr Byte Sorted = 0; // empty slot after a re-sort
} // namespace Value

struct Card {
    Byte rank = Rank::None;
    Byte suit = Suit::None;

    constexpr bool operator==(const Card&) const = default;
};

inline constexpr Card kNoCard {Rank::None, Suit::None}; // "##"
inline constexpr Card kSetAside {Rank::SetAside, Suit::None}; // '"#'

// Suits by index 1..4 in the order hearts, diamonds, clubs, spades.
inline constexpr std::array<Byte, 5> kSuitByIndex {
    Suit::None, Suit::Hearts, Suit::Diamonds, Suit::Clubs, Suit::Spades};
// Ranks by rank value 1..6.
inline constexpr std::array<Byte, 7> kRankByValue {
    Rank::None, Rank::Nine, Rank::Ten, Rank::Jack, Rank::Queen, Rank::King, Rank::Ace};

constexpr int SuitIndex(Byte suit)
{
    switch (suit) {
    case Suit::Hearts:
        return 1;
    case Suit::Diamonds:
        return 2;
    case Suit::Clubs:
        return 3;
    case Suit::Spades:
        return 4;
    default:
        return 0;
    }
}

constexpr bool IsSuit(Byte suit)
{
    return SuitIndex(suit) != 0;
}

// The other suit of the same colour.
constexpr Byte Partner(Byte suit)
{
    switch (suit) {
    case Suit::Hearts:
        return Suit::Diamonds;
    case Suit::Diamonds:
        return Suit::Hearts;
    case Suit::Clubs:
        return Suit::Spades;
    case Suit::Spades:
        return Suit::Clubs;
    default:
        return Suit::None;
    }
}

// The fixed rank value of a printed rank; 0 for anything else.
constexpr Byte RankValue(Byte rank)
{
    switch (rank) {
    case Rank::Nine:
        return Value::Nine;
    case Rank::Ten:
        return Value::Ten;
    case Rank::Jack:
        return Value::Jack;
    case Rank::Queen:
        return Value::Queen;
    case Rank::King:
        return Value::King;
    case Rank::Ace:
        return Value::Ace;
    default:
        return 0;
    }
}

constexpr bool IsRealCard(Card c)
{
    return RankValue(c.rank) != 0 && IsSuit(c.suit);
}

// Card number 1..24 of the shuffle: rank index (v-1)/4, suit index (v-1)%4.
constexpr Card CardOfNumber(int v)
{
    return Card {kRankByValue[(v - 1) / 4 + 1], kSuitByIndex[(v - 1) % 4 + 1]};
}

// A card with its rank value, as held in hands, the deck and on the table.
struct Slot {
    Card card = kNoCard;
    Byte value = Value::Gone;

    constexpr bool operator==(const Slot&) const = default;
};

inline constexpr Slot kEmptySlot {kNoCard, Value::Gone};

constexpr Slot SlotOf(Card c)
{
    return Slot {c, RankValue(c.rank)};
}

} // namespace corvane
