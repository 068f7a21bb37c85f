// The computer players of the rules: the players of every networked table, the probe and the simulator.
#pragma once

#include "SeatDecider.h"

namespace corvane {

class RuleDecider final : public SeatDecider {
public:
    bool FirstRound(const GameRecord& rec, const expert::DealWitness& seen, int p) override;
    Byte SecondRound(const GameRecord& rec, const expert::DealWitness& seen, int p) override;
    int Card(const GameRecord& rec, const expert::DealWitness& seen, int p) override;
    int PutOut(const GameRecord& rec, const expert::DealWitness& seen, int p) override;
};

} // namespace corvane
