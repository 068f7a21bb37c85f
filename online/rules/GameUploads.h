// What every finished game tells the service and the player: the statistics deals upload, the sound, and
// whether the world top-ten window opens. Plain rules.
#pragma once

#include <array>
#include <string_view>

namespace corvane::online {

// How the local player sat at the table of the game.
enum class PlayedAs {
    Offline, // against two computer players
    LanHost,
    LanClient,
    OnlineSeat1,
    OnlineOther,
};

// R1 … R12 of the statistics deals upload: an offline game, a completed cycle, the result when positive,
// minus the result when negative (those offline), a LAN host's game, online seat 1's game; the rest 0.
std::array<int, 12> DealCounts(PlayedAs as, int result, bool cycleCompleted);

enum class ResultSound { None, Good, Bad };

// The sound after a game: none when a cycle was completed (its own window sounds) or the result is 0.
ResultSound SoundAfter(int result, bool cycleCompleted);

// A local (not rated) offline player's game number `gameNumber` that ends a cycle opens the world top-ten
// window with the cycle's score.
bool OpensWorldWrite(PlayedAs as, bool rated, int gameNumber);

// The stat2 of the start-up statistics: 1 until an installation's first start has been counted.
int FirstStartCount(bool counted);

// The start-up statistics go out unless the installation carries the distribution label "idd".
bool SendsStartupStatistics(std::string_view distributionLabel);

} // namespace corvane::online
