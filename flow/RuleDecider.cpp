/*
 * Answers each seat decision through the shared rule functions, using only the record and the
 * position. The witness parameter is left unnamed and is not passed on.
 */
#include "RuleDecider.h"

#include "engine/BiddingDecisions.h"
#include "engine/CardPlay.h"

namespace corvane {

bool RuleDecider::FirstRound(const GameRecord& rec, const expert::DealWitness&, int p)
{
    return FirstRoundBid(rec, p);
}

Byte RuleDecider::SecondRound(const GameRecord& rec, const expert::DealWitness&, int p)
{
    return SecondRoundBid(rec, p);
}

int RuleDecider::Card(const GameRecord& rec, const expert::DealWitness&, int p)
{
    return ChooseCard(rec, p);
}

int RuleDecider::PutOut(const GameRecord& rec, const expert::DealWitness&, int p)
{
    return RulePutOut(rec, p);
}

} // namespace corvane
