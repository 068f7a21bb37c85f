/*
 * Sums each expert position's game result and win share, together with their squares, and turns
 * those sums into a mean and a 95 % interval. A game with two expert positions adds two samples,
 * and count_ is the shared count behind both estimates.
 */
#include "ExpertStats.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "engine/Scoring.h"

namespace corvane::sim {

namespace {

// Mean and half the width of its 95 % interval.
struct Estimate {
    double mean = 0, half = 0;
};

// Sample variance from the sums is (Σx² − Σx·mean)/(n−1). For samples 1 and 3: total 4, squares
// 10, mean 2, variance 2, half 1.96·√(2/2) = 1.96. A single sample gives zero width, and a
// rounding below zero is clamped to zero.
Estimate EstimateOf(double total, double squares, std::uint64_t n)
{
    if (n == 0) return {};
    const double mean = total / static_cast<double>(n);
    const double variance = n > 1 ? (squares - total * mean) / static_cast<double>(n - 1) : 0.0;
    return {mean, 1.96 * std::sqrt(variance > 0 ? variance / static_cast<double>(n) : 0.0)};
}

void PrintLine(std::ostream& os, const char* name, Estimate e, int decimals)
{
    // snprintf cuts a line longer than 160 characters.
    char text[160];
    std::snprintf(text, sizeof text, "%s: %.*f (95 %% confidence interval %.*f to %.*f)\n", name, decimals, e.mean,
        decimals, e.mean - e.half, decimals, e.mean + e.half);
    os << text;
}

} // namespace

void ExpertStats::CountGame(const GameRecord& rec, const std::array<bool, 3>& expert)
{
    // Scores are indexed 1 to 3. With scores 5, 5, 2, top is 5, sharing is 2, and each of the two
    // leaders gets 0.5.
    int top = rec.scores[1];
    for (int q = 2; q <= 3; ++q)
        if (rec.scores[q] > top) top = rec.scores[q];
    int sharing = 0;
    for (int q = 1; q <= 3; ++q)
        sharing += rec.scores[q] == top;
    for (int p = 1; p <= 3; ++p) {
        if (!expert[p - 1]) continue;
        ++count_;
        result_.Add(GameResult(rec.scores, p));
        won_.Add(rec.scores[p] == top ? 1.0 / sharing : 0.0);
    }
}

double ExpertStats::MeanResult() const
{
    return EstimateOf(result_.total, result_.squares, count_).mean;
}

double ExpertStats::WinShare() const
{
    return EstimateOf(won_.total, won_.squares, count_).mean;
}

void ExpertStats::Print(std::ostream& os, const std::array<bool, 3>& expert) const
{
    os << "expert positions:";
    for (int p = 1; p <= 3; ++p)
        if (expert[p - 1]) os << ' ' << p;
    os << '\n';
    PrintLine(os, "expert average game result", EstimateOf(result_.total, result_.squares, count_), 2);
    PrintLine(os, "expert share of games won", EstimateOf(won_.total, won_.squares, count_), 4);
}

} // namespace corvane::sim
