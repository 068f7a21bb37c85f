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

void WaitPlan::Joined(int clients)
{
    if (role_ != LanRole::Server || outcome_ != WaitOutcome::Open) return;
    lines_[1] = W::SecondPlayerConnected;
    if (clients >= 2) lines_[2] = W::ThirdPlayerConnected;
    // Once somebody sat down the host can only begin: the client would be left hanging.
    okEnabled_ = true;
    cancelEnabled_ = false;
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
