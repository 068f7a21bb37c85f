// The aid's one-line summary of a deal that has ended: who made trump, the tricks, the points.
#pragma once

#include <optional>

#include "engine/GameRecord.h"
#include "engine/Scoring.h"

namespace corvane {

struct DealSummary {
    DealEnd end = DealEnd::ThrownIn;
    int maker = 0; // position 1..3, 0 when thrown in
    Byte trump = Suit::None;
    OneBased<int, 3> tricks {}; // by position
    OneBased<int, 3> points {}; // gained this deal, by position

    bool operator==(const DealSummary&) const = default;
};

// The summary once the deal is over (the table waits for the next deal or the sum-up); nothing before.
std::optional<DealSummary> SummaryOfDeal(const GameRecord& rec);

} // namespace corvane
