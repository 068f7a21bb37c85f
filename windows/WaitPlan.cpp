#include "WaitPlan.h"

namespace corvane::windows {

using words::W;

WaitPlan::WaitPlan(LanRole role)
    : role_(role)
    // A client counts as failed until the host answers, so silence is told after a second.
    , joinFailed_(role == LanRole::Client)
{
    lines_[0] = role == LanRole::Server ? W::ExpectingOtherPlayers : W::ExpectationOfGame;
}

void WaitPlan::Seated(int clients)
{
    if (role_ != LanRole::Server || outcome_ != WaitOutcome::Open) return;
    lines_[1] = clients >= 1 ? std::optional(W::SecondPlayerConnected) : std::nullopt;
    lines_[2] = clients >= 2 ? std::optional(W::ThirdPlayerConnected) : std::nullopt;
    // While somebody is seated the host can only begin: the client would be left hanging.
    okEnabled_ = clients >= 1;
    cancelEnabled_ = clients == 0;
}

void WaitPlan::Accepted()
{
    if (role_ != LanRole::Client || outcome_ != WaitOutcome::Open) return;
    joinFailed_ = false;
    outcome_ = WaitOutcome::Start;
}

void WaitPlan::Tick()
{
    if (joinFailed_) lines_[0] = W::NoAccessibleGames;
}

void WaitPlan::PressOk()
{
    if (okEnabled_ && outcome_ == WaitOutcome::Open) outcome_ = WaitOutcome::Start;
}

void WaitPlan::PressCancel()
{
    if (cancelEnabled_ && outcome_ == WaitOutcome::Open) outcome_ = WaitOutcome::Cancel;
}

} // namespace corvane::windows
