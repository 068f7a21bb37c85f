// "Fewer clicks": the confirmations that only pace an offline game, which the aid presses itself.
#pragma once

#include "TableFlow.h"

namespace corvane {

enum class Pacing : Byte {
    None, // a decision, the end of the game, or nothing to press
    BeginDeal, // "To Begin" after the cards are dealt
    Take, // the dealer takes the up-card
    StartPlay, // the start of trick play
    CollectTrick,
    NextDeal,
};

// The pacing confirmation the main button stands for now, on an offline table; None otherwise.
Pacing PacingConfirmation(const TableFlow& flow);

} // namespace corvane
