/*
 * Forwards each computer-seat decision to a single expert player. It passes on the record, what
 * the seat saw, the position, and the decider's own generator, so successive decisions continue
 * one random sequence that starts from the seed.
 */
#include "ExpertDecider.h"

namespace corvane {

// samples goes to the expert unchanged; the seed starts rng_ and nothing else.
ExpertDecider::ExpertDecider(std::uint64_t seed, int samples)
    : expert_(samples)
    , rng_(seed)
{
}

bool ExpertDecider::FirstRound(const GameRecord& rec, const expert::DealWitness& seen, int p)
{
    return expert_.FirstRoundBid(rec, seen, p, rng_);
}

Byte ExpertDecider::SecondRound(const GameRecord& rec, const expert::DealWitness& seen, int p)
{
    return expert_.SecondRoundBid(rec, seen, p, rng_);
}

int ExpertDecider::Card(const GameRecord& rec, const expert::DealWitness& seen, int p)
{
    return expert_.CardToPlay(rec, seen, p, rng_);
}

int ExpertDecider::PutOut(const GameRecord& rec, const expert::DealWitness& seen, int p)
{
    return expert_.PutOut(rec, seen, p, rng_);
}

} // namespace corvane
