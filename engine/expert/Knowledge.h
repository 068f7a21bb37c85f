// What one position knows of a deal, read from the record without its hidden cards, and the
// deals that agree with it.
#pragma once

#include <array>

#include "CardMask.h"
#include "DealWitness.h"
#include "engine/GameRecord.h"
#include "engine/Random.h"

namespace corvane::expert {

struct Knowledge {
    int self = 3;
    CardMask own = 0;
    CardMask unseen = 0; // cards that are in another hand or the kitty
    std::array<int, 3> counts {}; // cards each position holds
    std::array<CardMask, 3> pinned {}; // unseen cards known to be in a hand (a taken up-card)
    std::array<CardMask, 3> barred {}; // cards a hand cannot hold (suits it showed void in)
    std::array<CardMask, 3> played {}; // the cards each position has played in this deal
    int upCard = kNoCardIndex;
};

// Reads only the position's own hand, the cards on the table and played, the voids shown, the
// hand sizes, the up-card and the witness: never another hand, the kitty or the start hands.
Knowledge KnowledgeOf(const GameRecord& rec, const DealWitness& seen, int p);

// A deal that agrees with what the position knows: every other hand drawn from the unseen cards,
// the pinned cards in their hands, no card in a suit its hand showed void in. The own hand is
// the known one. Voids are let go only when no deal within a few tries agrees with them.
std::array<CardMask, 3> SampleHands(const Knowledge& k, Rng& rng);

} // namespace corvane::expert
