// One sampled deal bid out from the current turn and played out exactly: the rule players bid
// for everybody but the expert's one decision being weighed, as the flow would let them.
#pragma once

#include <array>

#include "CardMask.h"
#include "engine/GameRecord.h"

namespace corvane::expert {

// The decision being weighed at the expert's turn: a first-round bid or a suit (Suit::None passes).
struct BidTry {
    bool play = false;
    Byte suit = Suit::None;
};

// The record of a sampled deal as the rule players read it while bidding: the up-card on the deck,
// the hands sorted under its suit.
GameRecord SampledRecord(const GameRecord& real, const std::array<CardMask, 3>& hands, int upCard);

// Whether the rule players, holding the hands of `sampled` while bidding, would have bid as the
// positions other than `self` did so far in `real`. A dealer who took the up-card is not asked:
// the card he put out is not known.
bool AgreesWithBids(const GameRecord& sampled, const GameRecord& real, int self);

// The deal's value for position p (DealValueFor; 0 when thrown in) when p's decision at `state`
// is `tried` and everything after it goes as the rule players bid and as exact play goes.
int RolloutValue(const GameRecord& sampled, Byte state, int p, BidTry tried);

// The best put-out for dealer d, who holds six cards in `hands`: the card whose removal gives
// position p the best deal value by exact play, the other hands as given.
int BestPutOutCard(const std::array<CardMask, 3>& hands, int d, int maker, int trump, int leader, int p);

} // namespace corvane::expert
