#pragma once

#include "Suits.h"

#include <QImage>
#include <array>

namespace imagegen {

enum class Rank { Nine, Ten, Jack, Queen, King, Ace };

inline constexpr std::array<Rank, 6> allRanks {
    Rank::Nine, Rank::Ten, Rank::Jack, Rank::Queen, Rank::King, Rank::Ace};

// The rank part of a face name ("09", "10", "2J", "3Q", "4K", "5A").
QString rankCode(Rank rank);

// One face, small (69 x 94, square corners) or large (146 x 198, transparent rounded corners).
QImage drawFace(Suit suit, Rank rank, bool large);

} // namespace imagegen
