// What the local top ten window writes: its heading, column heads and the ten places of a player list,
// with where each stands in the picture area. Plain rules, checked without a screen.
#pragma once

#include <array>
#include <optional>

#include <QColor>
#include <QString>

#include "storage/PlayerList.h"

namespace corvane::windows {

enum class TopTenTable { GamesWithPc, NetGames };

struct TopTenRow {
    QString place; // "1." ... "10."
    QString name; // positions 1-20 of the line
    QString score; // positions 21-26, right-aligned at kTopTenScoreRight
    QColor colour;
    int y = 0;
};

struct TopTenPlan {
    QString heading;
    QString nameHead;
    QString scoreHead;
    std::array<TopTenRow, storage::kTopTenPlaces> rows;
};

// The picture area and where its texts stand.
inline constexpr int kTopTenAreaWidth = 450;
inline constexpr int kTopTenAreaHeight = 570;
inline constexpr int kTopTenHeadingY = 85;
inline constexpr int kTopTenColumnsY = 120;
inline constexpr int kTopTenPlaceX = 70;
inline constexpr int kTopTenNameX = 95;
inline constexpr int kTopTenScoreRight = 380;

// The rows of `list`; without one (missing or damaged file) the rows are empty but for their places.
TopTenPlan PlanTopTen(const std::optional<storage::PlayerList>& list, TopTenTable table, int language);

} // namespace corvane::windows
