// Self-played deals with the expert in some seats and the rule players in the others.
#pragma once

#include <array>

#include "ExpertPlayer.h"
#include "engine/SelfPlay.h"

namespace corvane::expert {

// Which positions the expert plays, and how hard it looks. Its put-out is its own at position 3;
// a dealer at position 1 or 2 puts out by the rules here, because the self-play loop takes the
// up-card without a chooser. An offline table differs: its chosen players, the expert too, put out
// for every computer dealer. The loop was left as it was, so the simulator's expert runs weigh the
// expert's put-out only at position 3.
struct ExpertSeats {
    std::array<bool, 3> expert {}; // by position 1..3 at index 0..2
    int samples = kDefaultSamples;
};

// Deals and plays one deal as PlayDealSelf does; the expert draws its deals from `expertRng`, so
// the shuffle stays the one the seed gives.
DealOutcome PlayDealMixed(Table& t, Effects& out, Rng& shuffleRng, Rng& expertRng, DealKind kind,
    const ExpertSeats& seats, DecisionHash* hash = nullptr);

} // namespace corvane::expert
