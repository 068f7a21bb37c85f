// The bidding steps: both rounds, the dealer's take and put-out.
#pragma once

#include "Effects.h"
#include "Table.h"

namespace corvane {

// First round: position e plays the up-card's suit or passes.
void FirstRoundDecision(Table& t, Effects& out, int e, Bid bid, Origin origin);

// Second round: position e names suit (a suit byte) or passes (Suit::None).
// A suit that is not one of the four, or the up-card's suit, is refused: returns false, nothing changes.
bool SecondRoundDecision(Table& t, Effects& out, int e, Byte suit, Origin origin);

// Picks the card a computer dealer puts out, for tables whose computers are not the rule players.
class PutOutChooser {
public:
    virtual ~PutOutChooser() = default;
    // Hand index 1..6 of the card dealer d puts out, holding the up-card.
    virtual int PutOut(const GameRecord& rec, int d) = 0;
};

// The dealer takes the up-card; a computer dealer decided here puts out at once, by the rule players'
// choice unless a chooser is given.
void TakeUpCard(Table& t, Effects& out, Origin origin, PutOutChooser* chooser = nullptr);

// The dealer p puts out the card at hand index i. An empty or impossible index is refused.
bool PutOut(Table& t, Effects& out, int p, int i, Origin origin);

} // namespace corvane
