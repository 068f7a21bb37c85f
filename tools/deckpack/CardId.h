// A card of the euchre deck as the pack names it: suit 1-4 (hearts, diamonds, clubs, spades), rank 1-6
// (nine, ten, jack, queen, king, ace).
#pragma once

#include <QString>
#include <array>

namespace deckart {

enum class Suit { Hearts = 1, Diamonds, Clubs, Spades };
enum class Rank { Nine = 1, Ten, Jack, Queen, King, Ace };

inline constexpr std::array<Suit, 4> kSuits {Suit::Hearts, Suit::Diamonds, Suit::Clubs, Suit::Spades};
inline constexpr std::array<Rank, 6> kRanks {Rank::Nine, Rank::Ten, Rank::Jack, Rank::Queen, Rank::King, Rank::Ace};

struct CardId {
    Suit suit;
    Rank rank;
};

// Small cards are drawn opaque to the edge (the table draws their outline); the larger ones have round,
// see-through corners and an outline of their own.
enum class CardFinish { Opaque, Rounded };

inline bool IsRed(Suit suit)
{
    return suit == Suit::Hearts || suit == Suit::Diamonds;
}

inline bool IsCourt(Rank rank)
{
    return rank == Rank::Jack || rank == Rank::Queen || rank == Rank::King;
}

} // namespace deckart
