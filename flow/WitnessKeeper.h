// What the seats of a table saw of the current deal beyond the record: the up-card as dealt, and
// the card the dealer put out, which only the dealer knows.
#pragma once

#include "engine/expert/DealWitness.h"

namespace corvane {

class WitnessKeeper {
public:
    // A fresh deal: the up-card lies on the deck.
    void Dealt(const GameRecord& rec)
    {
        seen_ = expert::WitnessOfDeal(rec);
        dealer_ = rec.dealer;
    }
    void PutOut(int p, Card card)
    {
        if (p == dealer_) seen_.ownPutOut = card;
    }
    expert::DealWitness For(int p) const
    {
        expert::DealWitness w = seen_;
        if (p != dealer_) w.ownPutOut = kNoCard;
        return w;
    }

private:
    expert::DealWitness seen_;
    int dealer_ = 0;
};

} // namespace corvane
