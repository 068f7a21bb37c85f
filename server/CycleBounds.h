// What a game and a cycle of 20 games can reach, so that a score no game could have given is refused.
// A game ends once a player reaches 7: the last deal can lift the maker from 6 to 9 or both opponents from
// 6 to 8, and a player's result is (2 x own score - the two others) x 10.
#pragma once

#include <cstdint>

namespace corvane::server {

constexpr std::int64_t kGameResultMax = (2 * 9 - 0) * 10; // 180
constexpr std::int64_t kGameResultMin = (2 * 0 - 8 - 8) * 10; // -160
constexpr std::int64_t kCycleGames = 20;
constexpr std::int64_t kCycleScoreMax = kCycleGames * kGameResultMax;
constexpr std::int64_t kCycleScoreMin = kCycleGames * kGameResultMin;
// The charge a game in progress counts with until it ends.
constexpr std::int64_t kPreCharge = 70;
constexpr std::int64_t kGamesMax = 100000000;

// The rating is Kon / 20 plus an average result (a game in progress counts as -70).
constexpr bool RatingReachable(double rating, std::int64_t games)
{
    const double base = static_cast<double>(games) / kCycleGames;
    return rating >= base + static_cast<double>(kGameResultMin - kPreCharge) - 1e-6 &&
           rating <= base + static_cast<double>(kGameResultMax) + 1e-6;
}

} // namespace corvane::server
