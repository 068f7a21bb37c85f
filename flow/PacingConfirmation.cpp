/*
 * Names the confirmation the main button stands for on a running offline table. It reads the same
 * deal phase and record state that PressMain branches on.
 */
#include "PacingConfirmation.h"

namespace corvane {

Pacing PacingConfirmation(const TableFlow& flow)
{
    const GameRecord& rec = flow.table().rec;
    // With the main button disabled there is nothing for the aid to press, whatever the state.
    if (!flow.gameRunning() || IsNetworked(flow.table().setup.mode) || !flow.mainButton().enabled) return Pacing::None;
    if (rec.dealPhase == 1) return Pacing::BeginDeal;
    switch (rec.state) {
    case State::Take:
        return Pacing::Take;
    case State::BeforePlay:
        return Pacing::StartPlay;
    case State::TrickDone:
        return Pacing::CollectTrick;
    case State::DealOver:
        return Pacing::NextDeal;
    default:
        return Pacing::None; // a bid, or the sum-up the player reads
    }
}

} // namespace corvane
