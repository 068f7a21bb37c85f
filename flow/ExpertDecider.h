// The expert in the computer seats of an offline table. Its draws come from a generator of its own,
// so the shuffle stays the one the table's seed gives.
#pragma once

#include <cstdint>

#include "SeatDecider.h"
#include "engine/Random.h"
#include "engine/expert/ExpertPlayer.h"

namespace corvane {

class ExpertDecider final : public SeatDecider {
public:
    explicit ExpertDecider(std::uint64_t seed, int samples = expert::kDefaultSamples);

    bool FirstRound(const GameRecord& rec, const expert::DealWitness& seen, int p) override;
    Byte SecondRound(const GameRecord& rec, const expert::DealWitness& seen, int p) override;
    int Card(const GameRecord& rec, const expert::DealWitness& seen, int p) override;
    int PutOut(const GameRecord& rec, const expert::DealWitness& seen, int p) override;

private:
    expert::ExpertPlayer expert_;
    Rng rng_;
};

} // namespace corvane
