/*
 * Turns the facts of a finished game into the twelve statistics counts, the sound to play, and two
 * yes-or-no choices: whether the world top-ten window opens and whether start-up statistics are
 * sent. Each function is a separate calculation with no shared state.
 */
#include "GameUploads.h"

#include "RatingRules.h"

namespace corvane::online {

std::array<int, 12> DealCounts(PlayedAs as, int result, bool cycleCompleted)
{
    std::array<int, 12> r{};
    if (as == PlayedAs::Offline) {
        r[0] = 1;
        r[1] = cycleCompleted ? 1 : 0;
        // Only offline games split the result: a result of -35 gives r[2] = 0 and r[3] = 35, and a
        // result of 0 leaves both at 0.
        r[2] = result > 0 ? result : 0;
        r[3] = result < 0 ? -result : 0;
    }
    // The per-game count of deals of a host's table.
    if (as == PlayedAs::LanHost) r[4] = 1;
    if (as == PlayedAs::OnlineSeat1) r[5] = 1;
    return r;
}

ResultSound SoundAfter(int result, bool cycleCompleted)
{
    if (cycleCompleted) return ResultSound::None;
    if (result > 0) return ResultSound::Good;
    if (result < 0) return ResultSound::Bad;
    return ResultSound::None;
}

bool OpensWorldWrite(PlayedAs as, bool rated, int gameNumber)
{
    // Only multiples of the cycle length open the window: with 20-game cycles, game 40 opens it,
    // game 39 does not, and game 0 never does.
    return as == PlayedAs::Offline && !rated && gameNumber > 0 && gameNumber % kCycleGames == 0;
}

int FirstStartCount(bool counted)
{
    return counted ? 0 : 1;
}

bool SendsStartupStatistics(std::string_view distributionLabel)
{
    return distributionLabel != "idd";
}

} // namespace corvane::online
