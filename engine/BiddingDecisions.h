// The computer players' bidding: the strength of a hand for a suit and the three decisions on it.
#pragma once

#include "GameRecord.h"

namespace corvane {

// Weighted count of trump and side cards of six slots for suit T, in extended-precision steps.
double SuitStrength(const Slots6& slots, Byte trump);

// Hand index whose removal leaves the strongest hand for T; ties go to the smaller index.
int ChoosePutOut(const Slots6& slots, Byte trump);

// The rules' put-out of the dealer holding the up-card; every rule player chooses it this way.
inline int RulePutOut(const GameRecord& rec, int dealer)
{
    return ChoosePutOut(rec.hands[dealer].slots, rec.trump);
}

// Bidding place 1..3 of position e when f bids first: the dealer bids last.
constexpr int BiddingPlace(int f, int e)
{
    return ((e - f) % 3 + 3) % 3 + 1;
}

// First round: true to play the up-card's suit.
bool FirstRoundBid(const GameRecord& rec, int e);

// Second round: the suit to name, or Suit::None to pass.
Byte SecondRoundBid(const GameRecord& rec, int e);

} // namespace corvane
