// What a seat saw of a deal that the game record does not keep: the up-card once the dealer has
// taken it, and the card this seat put out as dealer.
#pragma once

#include "engine/GameRecord.h"

namespace corvane::expert {

struct DealWitness {
    Card upCard = kNoCard;
    Card ownPutOut = kNoCard;

    constexpr bool operator==(const DealWitness&) const = default;
};

// The witness of a freshly dealt deal: the up-card lies face up on the deck.
constexpr DealWitness WitnessOfDeal(const GameRecord& rec)
{
    return DealWitness {rec.deck[24].card, kNoCard};
}

} // namespace corvane::expert
