// Timings of whole self-played deals and of the computer players' costliest steps.
#include <benchmark/benchmark.h>

#include "Positions.h"
#include "engine/BiddingDecisions.h"
#include "engine/CardPlay.h"
#include "engine/CardQueries.h"
#include "engine/Dealing.h"
#include "engine/Effects.h"
#include "engine/SelfPlay.h"
#include "tests/support/AllocationCounter.h"

using namespace corvane;

namespace {

// Enough positions to vary the branches taken, few enough to stay in the cache.
constexpr std::size_t kPositions = 1024;

// Collects the positions once, on first use, so the slow self-play that finds them runs outside
// every timed loop; every benchmark then reads the same lists.
const bench::Positions& Shared()
{
    static const bench::Positions positions = bench::CollectPositions(kPositions);
    return positions;
}

// Walks a list round and round.
template <class T> const T& Cycle(const std::vector<T>& list, std::size_t& i)
{
    // The index wraps to 0 after the last item: with three items, i goes 0, 1, 2, 0, 1 and so on.
    const T& item = list[i];
    i = i + 1 == list.size() ? 0 : i + 1;
    return item;
}

// Each iteration plays one whole deal; after a game ends, the next deal is an opening one and the
// game number goes up.
void BM_PlayDeal(benchmark::State& state)
{
    NullEffects effects;
    Rng rng(1);
    Table t;
    bool nextDeal = false;
    // Counted around the whole loop, so allocs_per_deal is an average: for example, 3000
    // allocations over 1000 deals gives 3.
    const std::uint64_t before = alloc::AllocationCount();
    for (auto _ : state) {
        const DealOutcome o = PlayDealSelf(t, effects, rng, nextDeal ? DealKind::Next : DealKind::Opening);
        nextDeal = !o.gameOver;
        if (o.gameOver) ++t.rec.gameNumber;
        benchmark::DoNotOptimize(o);
    }
    const std::uint64_t allocations = alloc::AllocationCount() - before;
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs_per_deal"]
        = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PlayDeal);

void BM_Shuffle(benchmark::State& state)
{
    Rng rng(1);
    // The same generator advances on every call, so each iteration shuffles a different deck.
    for (auto _ : state)
        benchmark::DoNotOptimize(Shuffle(rng));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Shuffle);

void BM_ChooseCard(benchmark::State& state)
{
    const auto& plays = Shared().cardPlays;
    std::size_t i = 0;
    for (auto _ : state) {
        const bench::Position& p = Cycle(plays, i);
        benchmark::DoNotOptimize(ChooseCard(p.rec, p.position));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChooseCard);

// The dealer's first-round bid weighs six put-outs before the four suits: the costliest bid.
void BM_FirstRoundBidDealer(benchmark::State& state)
{
    const auto& bids = Shared().dealerFirstBids;
    std::size_t i = 0;
    for (auto _ : state) {
        const bench::Position& p = Cycle(bids, i);
        benchmark::DoNotOptimize(FirstRoundBid(p.rec, p.position));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FirstRoundBidDealer);

void BM_ChoosePutOut(benchmark::State& state)
{
    const auto& bids = Shared().dealerFirstBids;
    std::size_t i = 0;
    for (auto _ : state) {
        const bench::Position& p = Cycle(bids, i);
        // The hand is copied and the up-card put into slot 6, as the dealer holds it after taking;
        // the up-card's suit serves as trump.
        Slots6 hand = p.rec.hands[p.position].slots;
        hand[6] = p.rec.deck[24];
        benchmark::DoNotOptimize(ChoosePutOut(hand, p.rec.deck[24].card.suit));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChoosePutOut);

void BM_SuitStrength(benchmark::State& state)
{
    const auto& hands = Shared().dealtHands;
    const auto& trumps = Shared().dealtTrumps;
    std::size_t i = 0;
    for (auto _ : state) {
        // The two lists run in step: dealtTrumps[i] is the up-card suit of dealtHands[i].
        benchmark::DoNotOptimize(SuitStrength(hands[i].slots, trumps[i]));
        i = i + 1 == hands.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SuitStrength);

// Hands as dealt: the deal sorts them for the first time.
void BM_SortHandDealt(benchmark::State& state)
{
    const auto& hands = Shared().dealtHands;
    const auto& trumps = Shared().dealtTrumps;
    std::size_t i = 0;
    for (auto _ : state) {
        // Copied each time, so every sort starts from the hand as dealt; sorting the stored hand
        // in place would leave later iterations sorting hands that are already sorted.
        Hand h = hands[i];
        SortHand(h, trumps[i]);
        benchmark::DoNotOptimize(h);
        i = i + 1 == hands.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SortHandDealt);

// A sorted hand that has just played a card, as after every card of trick play.
void BM_SortHandAfterPlay(benchmark::State& state)
{
    const auto& plays = Shared().cardPlays;
    std::vector<Hand> hands;
    std::vector<Byte> trumps;
    // Built before timing: each hand loses the card ChooseCard picks, leaving an empty slot, so
    // the loop times only SortHand.
    for (const bench::Position& p : plays) {
        Hand h = p.rec.hands[p.position];
        h.slots[ChooseCard(p.rec, p.position)] = kEmptySlot;
        hands.push_back(h);
        trumps.push_back(p.rec.trump);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        Hand h = hands[i];
        SortHand(h, trumps[i]);
        benchmark::DoNotOptimize(h);
        i = i + 1 == hands.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SortHandAfterPlay);

} // namespace

BENCHMARK_MAIN();
