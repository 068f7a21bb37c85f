// Exact play of a deal whose hands are all known: the maker takes as many tricks as he can, the
// two defenders together as few as they can.
#pragma once

#include "PlayState.h"

namespace corvane::expert {

// The maker's tricks at the end of the deal when everyone plays his best from s on. Alpha-beta
// over the remaining tricks; no heap, the recursion is at most fifteen cards deep.
int BestMakerTricks(const PlayState& s);

// The same play asked only what scores: whether the maker reaches 3 tricks, and then 5. Two
// searches with a window of one trick, far cheaper than the exact count. Returns 0, 3 or 5.
int MakerOutcome(const PlayState& s);

// Deal points of the maker's tricks as seen by position p, in game-result units: the maker gets
// 2 × his points, each defender loses the maker's points; a euchre gives each defender +2 × 2 − 2.
int DealValueFor(int p, int maker, int makerTricks);

} // namespace corvane::expert
