#include "OnlineGameResult.h"

namespace corvane {

bool CountsTheGame(const std::optional<TourStanding>& before, const TourStanding& after)
{
    return before && after.games > before->games;
}

OnlineGameResult ResultOfOnlineGame(
    const std::optional<TourStanding>& before, const std::optional<TourStanding>& after, int tableResult)
{
    if (after && CountsTheGame(before, *after))
        return {after->games, after->score - before->score, after->rating, ResultSource::Service};
    // Without the record before, the one after is shown as read: there is no telling whether it holds the game.
    if (!before && after) return {after->games, tableResult, after->rating, ResultSource::Table};
    const TourStanding known = before.value_or(TourStanding {});
    const int games = known.games + 1;
    return {games, tableResult, static_cast<double>(known.score + tableResult) / games, ResultSource::Table};
}

} // namespace corvane
