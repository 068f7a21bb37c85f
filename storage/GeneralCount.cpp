/*
 * Builds the seven text values of the count window for each kind of game. LocalCount computes the
 * place in the cycle, the totals and the rating after the game. AccountCount takes LocalCount's
 * game number and score texts, then puts in the account's cycle and rounded rating. TourneyCount
 * fills the fields from the tournament record, showing "-" for the cycle. Both the account and the
 * tournament forms show "?" for the rating after the game.
 */
#include "GeneralCount.h"

#include <cmath>

#include "LocalGame.h"
#include "LocalRating.h"
#include "RatingText.h"

namespace corvane::storage {

namespace {

// The value rounded to a whole number, halves to even.
std::string RoundedText(double value)
{
    // NaN shows as "0". The bound keeps the cast to long long in range, so 1e20 is written as
    // 1000000000000000.
    if (std::isnan(value)) return "0";
    const double bounded = std::fmax(-1e15, std::fmin(1e15, value));
    return std::to_string(static_cast<long long>(std::nearbyint(bounded)));
}

} // namespace

TCount LocalCount(int game, int result, int totalBefore, double ratingBefore)
{
    // With kCycleLength 20, game 40 gives 0 and is shown as 20, while game 41 gives 1.
    const int inCycle = game % kCycleLength;
    return {
        std::to_string(game),
        std::to_string(inCycle == 0 ? kCycleLength : inCycle),
        std::to_string(totalBefore),
        std::to_string(result),
        std::to_string(totalBefore + result),
        TwoDecimalText(ratingBefore, 6),
        TwoDecimalText(LocalRating(game - 1, result, ratingBefore), 6),
    };
}

TCount AccountCount(int game, int result, int totalBefore, int accountCycleGames, double accountRating)
{
    // Rating 0 is passed because only the game number and score texts of this result are kept.
    const TCount local = LocalCount(game, result, totalBefore, 0);
    return {
        local.Count_KonAll,
        std::to_string(accountCycleGames + 1),
        local.Count_ScoBeg,
        local.Count_ScoCur,
        local.Count_ScoAll,
        RoundedText(accountRating),
        "?",
    };
}

TCount TourneyCount(int game, int result, int tourneyScore, double tourneyRating)
{
    return {
        std::to_string(game),
        "-",
        std::to_string(tourneyScore),
        std::to_string(result),
        std::to_string(tourneyScore + result),
        RoundedText(tourneyRating),
        "?",
    };
}

} // namespace corvane::storage
