// The rating of a local player: the running mean of result / 20 over his games.
#pragma once

namespace corvane::storage {

inline constexpr double kHighestLocalRating = 99.99;

// The rating after game n + 1 with result r, from the rating x after n games, rounded to six
// decimals (halves to even) and held within -99.99..99.99.
double LocalRating(int gamesBefore, int result, double oldRating);

} // namespace corvane::storage
