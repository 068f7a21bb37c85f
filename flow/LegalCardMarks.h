// The aid that marks the local hand's legal cards while the player must follow suit.
#pragma once

#include "engine/GameRecord.h"

namespace corvane {

// By hand index 1..6: the cards the local player may play now. All false unless he is on turn after
// a lead and holds the suit led (with nothing to follow, every card is legal and none is marked).
OneBased<bool, 6> LegalCardMarks(const GameRecord& rec);

} // namespace corvane
