#include "SelfPlay.h"

#include "BiddingDecisions.h"
#include "CardPlay.h"
#include "RulePlayOut.h"
#include "SelfPlayLoop.h"

namespace corvane {

namespace {

// The computer players of the rules in all three seats.
struct RulePlayers {
    void Seen(const GameRecord&) { }
    bool FirstRound(const GameRecord& rec, int p) { return FirstRoundBid(rec, p); }
    Byte SecondRound(const GameRecord& rec, int p) { return SecondRoundBid(rec, p); }
    int PutOut(const GameRecord& rec) { return RulePutOut(rec, 3); }
    int Card(const GameRecord& rec, int p) { return ChooseCard(rec, p); }
    // With every effect dropped the tricks need no steps; the choice is ChooseCard's.
    void PlayTricks(Table& t, Effects& out, DecisionHash* hash) { PlayOutTricks(t, out, hash); }
};

} // namespace

DealOutcome PlayDealSelf(Table& t, Effects& out, Rng& rng, DealKind kind, DecisionHash* hash)
{
    RulePlayers players;
    return PlayDealWith(t, out, rng, kind, players, hash);
}

} // namespace corvane
