// The local player of a test: presses what the computer players' rules would choose for position 3.
#pragma once

#include "engine/BiddingDecisions.h"
#include "engine/CardPlay.h"
#include "flow/TableFlow.h"

namespace corvane::test {

// One action of the local player, or a timer tick when the local player has nothing to do.
inline Outcome StepLocal(TableFlow& flow)
{
    const GameRecord& rec = flow.table().rec;
    if (!flow.LocalMustAct()) return flow.OnTimerTick();
    if (rec.dealPhase == 1) return flow.PressMain();
    switch (rec.state) {
    case State::FirstRound3:
        return FirstRoundBid(rec, 3) ? flow.PressMain() : flow.PressSecond();
    case State::SecondRound3:
        return flow.ChooseTrump(SecondRoundBid(rec, 3));
    case State::HumanPutOut:
        return flow.ClickCard(ChoosePutOut(rec.hands[3].slots, rec.trump));
    case State::Play3:
        return flow.ClickCard(ChooseCard(rec, 3));
    case State::GameOver:
        return flow.mainButton().enabled ? flow.PressMain() : flow.PressSecond();
    default:
        return flow.PressMain();
    }
}

} // namespace corvane::test
