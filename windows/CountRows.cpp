/*
 * Pairs each caption word of the count window with its stored value, in the order shown.
 */
#include "CountRows.h"

namespace corvane::windows {

using words::W;

std::array<CountRow, 7> CountRows(const storage::TCount& count)
{
    // The order of these entries is the order of the rows on screen.
    return {{
        {W::GeneralNumberOfGames, count.Count_KonAll},
        {W::RoundsInCycle, count.Count_KonCur},
        {W::InitialScore, count.Count_ScoBeg},
        {W::CurrentScore, count.Count_ScoCur},
        {W::GeneralScoreLabel, count.Count_ScoAll},
        {W::InitialRating, count.Count_ReiBeg},
        {W::CurrentRating, count.Count_ReiCur},
    }};
}

} // namespace corvane::windows
