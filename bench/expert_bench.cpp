// The expert's decision time at its default strength, on positions of real self-played deals: each
// kind of decision, the costliest first (the opening lead and the dealer's first-round bid).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/BiddingDecisions.h"
#include "engine/CardPlay.h"
#include "engine/Effects.h"
#include "engine/SelfPlayLoop.h"
#include "engine/expert/ExpertPlayer.h"

using namespace corvane;
using namespace corvane::expert;

namespace {

// One decision to time: the record just before it, the deal witness noted with it, and the
// position that decides.
struct Moment {
    GameRecord rec;
    DealWitness seen;
    int position = 0;
};

enum class MomentKind { OpeningLead, LaterCard, FirstRoundBid, DealerFirstRoundBid, SecondRoundBid, PutOut };

// The rule players, noting the record before each decision of the kinds timed.
struct Collector {
    // One list per MomentKind, indexed by the enum's value.
    std::vector<Moment> moments[6];
    DealWitness seen;

    void Seen(const GameRecord& rec)
    {
        // The witness is refreshed only in the first round, so moments of the later rounds carry
        // the witness taken during the first-round bidding of the same deal.
        if (State::RoundOf(rec.state) == State::Round::First) seen = WitnessOfDeal(rec);
        const int p = State::TurnOf(rec.state);
        switch (State::RoundOf(rec.state)) {
        case State::Round::First:
            Note(p == rec.dealer ? MomentKind::DealerFirstRoundBid : MomentKind::FirstRoundBid, rec, p);
            break;
        case State::Round::Second:
            Note(MomentKind::SecondRoundBid, rec, p);
            break;
        case State::Round::Play:
            // The opening lead is the moment when no card has been played and the next place is 1;
            // every other play moment is a later card.
            Note(rec.playedCount == 0 && rec.nextPlace == 1 ? MomentKind::OpeningLead : MomentKind::LaterCard, rec, p);
            break;
        default:
            // A put-out moment is noted only in the HumanPutOut state, always for position 3.
            if (rec.state == State::HumanPutOut) Note(MomentKind::PutOut, rec, 3);
        }
    }
    void Note(MomentKind kind, const GameRecord& rec, int p)
    {
        auto& list = moments[static_cast<int>(kind)];
        // Each list keeps only the first 64 moments of its kind, however many deals are played.
        if (list.size() < 64) list.push_back({rec, seen, p});
    }
    // Each decision is answered with the rule players' own choice, so the deals go on as the rule
    // players would play them.
    bool FirstRound(const GameRecord& rec, int p) { return FirstRoundBid(rec, p); }
    Byte SecondRound(const GameRecord& rec, int p) { return SecondRoundBid(rec, p); }
    int PutOut(const GameRecord& rec) { return ChoosePutOut(rec.hands[3].slots, rec.trump); }
    int Card(const GameRecord& rec, int p) { return ChooseCard(rec, p); }
};

const Collector& Moments()
{
    // Plays 3000 deals from seed 11, once, on first use; the timed loops only read the result.
    static const Collector collected = [] {
        Collector c;
        NullEffects effects;
        Rng rng(11);
        Table t;
        for (int d = 0; d < 3000; ++d) {
            const DealOutcome o = PlayDealWith(t, effects, rng, d == 0 ? DealKind::Opening : DealKind::Next, c, nullptr);
            // A finished game starts again on a fresh table; the deal kind stays Next after the
            // first deal.
            if (o.gameOver) t = Table {};
        }
        return c;
    }();
    return collected;
}

void BM_ExpertDecision(benchmark::State& state, MomentKind kind)
{
    const auto& list = Moments().moments[static_cast<int>(kind)];
    // A default-constructed player decides at its default strength; the single seed-1 generator
    // runs on across all iterations.
    const ExpertPlayer expert;
    Rng rng(1);
    std::size_t i = 0;
    for (auto _ : state) {
        const Moment& m = list[i];
        benchmark::DoNotOptimize(expert.Decide(m.rec, m.seen, m.position, rng));
        i = i + 1 == list.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(BM_ExpertDecision, OpeningLead, MomentKind::OpeningLead)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExpertDecision, LaterCard, MomentKind::LaterCard)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExpertDecision, FirstRoundBid, MomentKind::FirstRoundBid)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExpertDecision, DealerFirstRoundBid, MomentKind::DealerFirstRoundBid)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExpertDecision, SecondRoundBid, MomentKind::SecondRoundBid)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExpertDecision, PutOut, MomentKind::PutOut)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
