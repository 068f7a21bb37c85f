// The expert's games against the rule players: its game results and its share of games won, with
// 95 % confidence intervals by the normal approximation.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>

#include "engine/GameRecord.h"

namespace corvane::sim {

class ExpertStats {
public:
    // Counts a finished game once for every expert position. A game won is a greatest score; a
    // greatest score shared by k players counts 1/k.
    void CountGame(const GameRecord& rec, const std::array<bool, 3>& expert);
    void Print(std::ostream& os, const std::array<bool, 3>& expert) const;

    double MeanResult() const;
    double WinShare() const;

private:
    struct Sum {
        double total = 0, squares = 0;
        void Add(double x)
        {
            total += x;
            squares += x * x;
        }
    };
    std::uint64_t count_ = 0; // games × expert positions
    Sum result_, won_;
};

} // namespace corvane::sim
