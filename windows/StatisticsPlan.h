// What the world statistics window shows: the starts, the likes with the last one, and the game counts,
// each with its caption. Plain rules.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <QString>

namespace corvane::windows {

// The statistics read of this game (UTF-8 texts).
struct WorldStatistics {
    std::int64_t starts = 0; // Stat1
    std::int64_t uniqueStarts = 0; // Stat2
    std::int64_t likes = 0; // Stat3
    std::string lastLike = "#"; // Stat4
    std::array<std::int64_t, 12> counts{}; // StatX
};

struct StatisticsLine {
    QString caption;
    QString value;
};

// The grid's lines; none read: every value "No Connect".
std::vector<StatisticsLine> PlanStatistics(const WorldStatistics* read, int language);

// The statistics after the player's like went through.
WorldStatistics Liked(WorldStatistics stat, const std::string& nick);

} // namespace corvane::windows
