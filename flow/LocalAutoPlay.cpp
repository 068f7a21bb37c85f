/*
 * Makes one move for position 3 by the computer players' rules. The bidding and card rules pick
 * the answer, and the table flow's own commands carry it out, so a refusal comes back exactly as
 * it would for a click.
 */
#include "LocalAutoPlay.h"

#include "engine/BiddingDecisions.h"
#include "engine/CardPlay.h"

namespace corvane {

Outcome PlayLocalLikeComputer(TableFlow& flow)
{
    const GameRecord& rec = flow.table().rec;
    if (!flow.LocalMustAct()) return Outcome::Done();
    // Before the deal is begun, the only action is the begin command on the main button.
    if (rec.dealPhase == 1) return flow.PressMain();
    switch (rec.state) {
    case State::FirstRound3:
        return FirstRoundBid(rec, 3) ? flow.PressMain() : flow.PressSecond();
    case State::SecondRound3:
        return flow.ChooseTrump(SecondRoundBid(rec, 3));
    case State::HumanPutOut:
        return flow.ClickCard(RulePutOut(rec, 3));
    case State::Play3:
        return flow.ClickCard(ChooseCard(rec, 3));
    case State::GameOver:
        // At game over the main button sums up. Once it is disabled, the second button leaves with
        // the game completed.
        return flow.mainButton().enabled ? flow.PressMain() : flow.PressSecond();
    default:
        // The remaining states are pacing confirmations, which all go through the main button.
        return flow.PressMain();
    }
}

} // namespace corvane
