// An in-process service for the statistics panel: answers what it is given and counts the reads.
#pragma once

#include <map>

#include "presentation/menu/WorldStatisticsSource.h"

namespace corvane {

class TwinStatistics final : public WorldStatisticsSource {
public:
    // Unset answers are failed reads.
    std::optional<std::array<std::int64_t, 12>> statX;
    std::map<int, std::vector<WorldTopTenRow>> tables; // a table missing here fails
    std::map<std::string, std::int64_t> points;
    std::optional<std::int64_t> counter;
    int reads = 0;
    int lastGame = 0;

    std::optional<std::array<std::int64_t, 12>> StatX(int game) override
    {
        ++reads;
        lastGame = game;
        return statX;
    }
    std::optional<std::vector<WorldTopTenRow>> TopTen(int table) override
    {
        ++reads;
        const auto it = tables.find(table);
        if (it == tables.end()) return std::nullopt;
        return it->second;
    }
    std::optional<std::int64_t> Points(const std::string& nick) override
    {
        ++reads;
        const auto it = points.find(nick);
        if (it == points.end()) return std::nullopt;
        return it->second;
    }
    std::optional<std::int64_t> Counter() override
    {
        ++reads;
        return counter;
    }
};

} // namespace corvane
