// The after-game update of a local player's list: his new line, and the top ten after a cycle.
#pragma once

#include <filesystem>
#include <string>

#include "PlayerListFile.h"

namespace corvane::storage {

inline constexpr int kCycleLength = 20;

// The counters of the finished game; texts in code page 1251.
struct LocalGame {
    int slot = 6; // 1-5, or 6 for a new player without a line
    std::string name;
    std::string password;
    int gamesBefore = 0;
    int cycleScoreBefore = 0;
    double ratingBefore = 0;
    int result = 0;
};

struct LocalGameOutcome {
    int place = 0; // top-ten place 1-10, 0 when none
    double rating = 0; // the new rating
    ListWrite write = ListWrite::Damaged;
};

// The player's record line after the game: new rating, game number and cycle score.
std::string RecordLineAfter(const LocalGame& game);

// Removes the player's slot and inserts his new line, entering the top ten when the game completes a
// cycle of 20; written once, so that a failed write never loses the member.
LocalGameOutcome FinishLocalGame(const std::filesystem::path& file, const LocalGame& game, bool noWrite);

} // namespace corvane::storage
