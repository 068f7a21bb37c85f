// Who decides for the computer seats of a table: the rule players, or the expert on offline tables.
#pragma once

#include "engine/GameRecord.h"
#include "engine/expert/DealWitness.h"

namespace corvane {

class SeatDecider {
public:
    virtual ~SeatDecider() = default;

    // The witness is what position p saw of the deal that the record forgets.
    virtual bool FirstRound(const GameRecord& rec, const expert::DealWitness& seen, int p) = 0;
    // A suit byte, or Suit::None to pass.
    virtual Byte SecondRound(const GameRecord& rec, const expert::DealWitness& seen, int p) = 0;
    // The hand index of a legal card for position p on turn.
    virtual int Card(const GameRecord& rec, const expert::DealWitness& seen, int p) = 0;
    // Hand index 1..6 of the card the dealer p puts out, holding the up-card.
    virtual int PutOut(const GameRecord& rec, const expert::DealWitness& seen, int p) = 0;
};

} // namespace corvane
