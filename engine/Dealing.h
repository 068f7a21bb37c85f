// Shuffling, dealing, and who bids first.
#pragma once

#include "Effects.h"
#include "Random.h"
#include "Table.h"

namespace corvane {

// A new random order of the 24 cards: uniform draws of 1..24, numbers drawn before rejected.
Deck Shuffle(Rng& rng);

// Deals deck indices 1-5, 6-10, 11-15 to positions 1, 2, 3.
void FillHandsFromDeck(GameRecord& rec);

// First bidder of a deal after its deal counter was counted.
int FirstBidderOffline(int gameNumber, int dealCounter);
int FirstBidderSeat(int dealCounter);

// Deals a deal. With rng the deck is shuffled and dealt here; without it, the deck and the hands
// were received ready-made. nextDeal is clear for the deal that opens a game.
void Deal(Table& t, Effects& out, bool nextDeal, Rng* rng);

// Deals the given deck order from this computer, as after a shuffle.
void Deal(Table& t, Effects& out, bool nextDeal, const Deck& deck);

} // namespace corvane
