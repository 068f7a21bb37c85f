// A seat's own decision applied to its own flow as the command its window would have given: refused
// (and nothing changed) when the window was not at that step or would not have taken it.
#pragma once

#include "flow/TableFlow.h"

namespace corvane::gameserver {

enum class Verdict {
    Legal,
    NotYourTurn, // the seat has nothing to decide now, or not this kind of decision
    DoesNotFit, // the seat is on turn, but the decision is not one it may make (a card that does not follow)
};

// Whether the seat's own window is at the step where this decision (or "bnext", or the sum-up) is made.
bool AtStep(const TableFlow& flow, Message m);
// Game decisions only; NextDeal and Results are pressed by the referee itself.
Verdict ApplyOwnDecision(TableFlow& flow, Message m, Byte param);

} // namespace corvane::gameserver
