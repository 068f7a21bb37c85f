// The hint of an offline table: the expert's choice for the local player's pending decision, shown
// and never played.
#pragma once

#include <cstdint>
#include <optional>

#include "TableFlow.h"
#include "engine/expert/ExpertPlayer.h"

namespace corvane {

class HintAdvisor {
public:
    explicit HintAdvisor(std::uint64_t seed, int samples = expert::kDefaultSamples);

    // The choice for the bid of either round, the suit to name, the put-out or the card; nothing
    // when the local player has no decision pending or the table is networked.
    std::optional<expert::ExpertChoice> For(const TableFlow& flow);

private:
    expert::ExpertPlayer expert_;
    Rng rng_;
};

// Whether the local player (position 3) has a decision a hint can answer: in the record's state, and
// at an offline table that runs.
bool LocalDecidesIn(const GameRecord& rec);
bool LocalDecides(const TableFlow& flow);

} // namespace corvane
