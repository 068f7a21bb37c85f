// corvane-sim: plays whole games with computer players in all three seats and prints what happened.
#include <cstdint>
#include <ctime>
#include <iostream>

#include "ExpertStats.h"
#include "SimOptions.h"
#include "SimStats.h"
#include "engine/Effects.h"
#include "engine/Random.h"
#include "engine/SelfPlay.h"
#include "engine/expert/MixedPlay.h"

using namespace corvane;

namespace {

// Far more deals than any game needs; only a fault in the engine gets there.
constexpr int kMaxDealsPerGame = 10000;

// Plays the games of the options into stats, each deal by playDeal(table, rng, kind, hash), and
// shows every finished game to gameOver; false when a game did not come to an end.
template <class PlayDeal, class GameOver>
bool PlayGames(const sim::SimOptions& options, sim::SimStats& stats, PlayDeal playDeal, GameOver gameOver)
{
    Rng rng(options.seed);
    DecisionHash hash;
    for (std::uint64_t g = 1; g <= options.games; ++g) {
        Table t;
        t.rec.gameNumber = static_cast<int>(g);
        bool over = false;
        for (int d = 0; d < kMaxDealsPerGame && !over; ++d) {
            const DealOutcome o = playDeal(t, rng, d > 0 ? DealKind::Next : DealKind::Opening, &hash);
            stats.Count(o);
            over = o.gameOver;
        }
        if (!over) return false;
        ++stats.games;
        gameOver(t.rec);
    }
    stats.signature = hash.Value();
    return true;
}

bool HasExpert(const sim::SimOptions& options)
{
    return options.expert[0] || options.expert[1] || options.expert[2];
}

bool PlayRuleGames(const sim::SimOptions& options, sim::SimStats& stats)
{
    NullEffects effects;
    return PlayGames(
        options, stats,
        [&](Table& t, Rng& rng, DealKind kind, DecisionHash* hash) {
            return PlayDealSelf(t, effects, rng, kind, hash);
        },
        [](const GameRecord&) {});
}

// The same games with the expert in some positions; its own draws come from a generator of their
// own, so the shuffles are those of the seed.
bool PlayExpertGames(const sim::SimOptions& options, sim::SimStats& stats, sim::ExpertStats& expertStats)
{
    NullEffects effects;
    Rng expertRng(options.seed ^ 0x5EEDE0F1A5ull);
    expert::ExpertSeats seats;
    seats.expert = options.expert;
    if (options.samples > 0) seats.samples = options.samples;
    return PlayGames(
        options, stats,
        [&](Table& t, Rng& rng, DealKind kind, DecisionHash* hash) {
            return expert::PlayDealMixed(t, effects, rng, expertRng, kind, seats, hash);
        },
        [&](const GameRecord& rec) { expertStats.CountGame(rec, options.expert); });
}

} // namespace

int main(int argc, char** argv)
{
    const auto options = sim::ParseOptions(argc, argv);
    if (!options) {
        std::cerr << sim::kUsage;
        return 2;
    }
    sim::SimStats stats;
    sim::ExpertStats expertStats;
    const bool withExpert = HasExpert(*options);
    // Processor time, not wall time: the speed of the one core the games run on, whatever else
    // the machine is doing.
    const std::clock_t start = std::clock();
    const bool finished
        = withExpert ? PlayExpertGames(*options, stats, expertStats) : PlayRuleGames(*options, stats);
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    if (!finished) {
        std::cerr << "corvane-sim: game " << stats.games + 1 << " did not end\n";
        return 1;
    }
    sim::PrintSummary(std::cout, stats);
    if (withExpert) expertStats.Print(std::cout, options->expert);
    const double rate = seconds > 0 ? static_cast<double>(stats.deals) / seconds : 0.0;
    std::cout << "deals per second: " << static_cast<std::uint64_t>(rate) << '\n';
    return 0;
}
