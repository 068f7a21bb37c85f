// The local player of a test: presses what the computer players' rules would choose for position 3.
#pragma once

#include "flow/LocalAutoPlay.h"
#include "flow/TableFlow.h"

namespace corvane::test {

// One action of the local player, or a timer tick when the local player has nothing to do.
inline Outcome StepLocal(TableFlow& flow)
{
    return flow.LocalMustAct() ? PlayLocalLikeComputer(flow) : flow.OnTimerTick();
}

} // namespace corvane::test
