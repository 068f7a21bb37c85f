// Records of real self-played deals at the moments the computer players decide, for timing the
// decisions on the positions they actually meet.
#pragma once

#include <vector>

#include "engine/GameRecord.h"

namespace corvane::bench {

struct Position {
    GameRecord rec;
    int position = 0; // who decides
};

struct Positions {
    std::vector<Position> cardPlays; // a computer player is about to play a card
    std::vector<Position> dealerFirstBids; // the dealer is about to bid in the first round
    std::vector<Hand> dealtHands; // hands as dealt, before the deal sorts them
    std::vector<Byte> dealtTrumps; // the up-card's suit of each dealt hand
};

// Plays deals until each list holds at least `count` entries.
Positions CollectPositions(std::size_t count);

} // namespace corvane::bench
