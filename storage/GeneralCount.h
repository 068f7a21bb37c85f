// The values of the general count window: the counters of the running game.
#pragma once

#include <string>

namespace corvane::storage {

struct TCount {
    std::string Count_KonAll; // game number
    std::string Count_KonCur; // game of the current cycle
    std::string Count_ScoBeg; // total before the game
    std::string Count_ScoCur; // this game's result
    std::string Count_ScoAll; // total after it
    std::string Count_ReiBeg; // rating before the game
    std::string Count_ReiCur; // rating after it

    bool operator==(const TCount&) const = default;
};

// A local player in game `game` with result `result`, total before `totalBefore` and rating before
// `ratingBefore`.
TCount LocalCount(int game, int result, int totalBefore, double ratingBefore);

// An account player: the cycle and rating come from the account record.
TCount AccountCount(int game, int result, int totalBefore, int accountCycleGames, double accountRating);

// An online tournament game: the score and rating come from the tournament record.
TCount TourneyCount(int game, int result, int tourneyScore, double tourneyRating);

} // namespace corvane::storage
