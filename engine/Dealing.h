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

// How a received deck is laid out: on the LAN deck indices 1-5, 6-10, 11-15 are seats 2, 3, 1 (the
// host's own deal order); from the game server they are seats 1, 2, 3.
enum class DealLayout : Byte { Lan, Server };
// Fills the three position hands of a received deck for the computer at localSeat, sorted as dealt.
void FillHandsBySeat(GameRecord& rec, DealLayout layout, int localSeat);

// Shuffles and deals here.
void Deal(Table& t, Effects& out, DealKind kind, Rng& rng);
// Deals the given deck order from this computer, as after a shuffle.
void Deal(Table& t, Effects& out, DealKind kind, const Deck& deck);
// Starts a deal whose deck and hands were received ready-made in the record.
void DealReceived(Table& t, Effects& out, DealKind kind);

} // namespace corvane
