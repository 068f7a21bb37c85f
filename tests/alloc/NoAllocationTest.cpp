// Self-play runs on plain values: a whole game record lives in place, so dealing, bidding and
// playing deals must never reach the heap.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Effects.h"
#include "engine/Random.h"
#include "engine/SelfPlay.h"
#include "engine/expert/MixedPlay.h"
#include "tests/support/AllocationCounter.h"

using namespace corvane;

namespace {

// Where the allocated pointers escape to, so that the allocations cannot be left out.
void* volatile escape = nullptr;

// Plays `deals` deals, starting a new game whenever one ends; returns the allocations made.
std::uint64_t AllocationsOfDeals(int deals, std::uint64_t seed)
{
    NullEffects effects;
    Rng rng(seed);
    DecisionHash hash;
    Table t;
    bool nextDeal = false;
    const std::uint64_t before = alloc::AllocationCount();
    for (int d = 0; d < deals; ++d) {
        const DealOutcome o = PlayDealSelf(t, effects, rng, nextDeal ? DealKind::Next : DealKind::Opening, &hash);
        nextDeal = !o.gameOver;
        if (o.gameOver) ++t.rec.gameNumber;
    }
    return alloc::AllocationCount() - before;
}

} // namespace

// Without this the other test would pass even if the counting operator new were not linked in.
TEST(Allocation, CounterSeesEveryFormOfNew)
{
    const std::uint64_t before = alloc::AllocationCount();
    auto one = std::make_unique<int>(1);
    auto many = std::make_unique<int[]>(8);
    struct alignas(64) Wide {
        char bytes[64];
    };
    auto wide = std::make_unique<Wide>();
    escape = one.get();
    escape = many.get();
    escape = wide.get();
    EXPECT_EQ(alloc::AllocationCount() - before, 3u);
}

TEST(Allocation, SelfPlayedDealsAllocateNothing)
{
    for (const std::uint64_t seed : {1u, 7u, 2024u})
        EXPECT_EQ(AllocationsOfDeals(1000, seed), 0u) << "seed " << seed;
}

// The expert draws and searches its deals in place too.
TEST(Allocation, ExpertDecisionsAllocateNothing)
{
    NullEffects effects;
    Rng rng(5), expertRng(6);
    expert::ExpertSeats seats;
    seats.expert = {true, false, true};
    seats.samples = 4;
    Table t;
    bool nextDeal = false;
    const std::uint64_t before = alloc::AllocationCount();
    for (int d = 0; d < 30; ++d) {
        const DealOutcome o
            = expert::PlayDealMixed(t, effects, rng, expertRng, nextDeal ? DealKind::Next : DealKind::Opening, seats);
        nextDeal = !o.gameOver;
        if (o.gameOver) ++t.rec.gameNumber;
    }
    EXPECT_EQ(alloc::AllocationCount() - before, 0u);
}
