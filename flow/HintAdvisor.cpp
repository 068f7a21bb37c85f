/*
 * Answers the local player's pending decision with the expert's choice, behind the same test the
 * aid uses to tell whether a hint applies.
 */
#include "HintAdvisor.h"

namespace corvane {

HintAdvisor::HintAdvisor(std::uint64_t seed, int samples)
    : expert_(samples)
    , rng_(seed)
{
}

bool LocalDecides(const TableFlow& flow)
{
    return flow.gameRunning() && !IsNetworked(flow.table().setup.mode) && LocalDecidesIn(flow.table().rec);
}

bool LocalDecidesIn(const GameRecord& rec)
{
    // dealPhase 2 is the deal once begun; the pending decision is looked up for position 3, the
    // local seat.
    return rec.dealPhase == 2 && expert::PendingDecision(rec, 3).has_value();
}

std::optional<expert::ExpertChoice> HintAdvisor::For(const TableFlow& flow)
{
    if (!LocalDecides(flow)) return std::nullopt;
    // The expert gets position 3's own witness, and each call draws from rng_ and advances it.
    return expert_.Decide(flow.table().rec, flow.WitnessFor(3), 3, rng_);
}

} // namespace corvane
