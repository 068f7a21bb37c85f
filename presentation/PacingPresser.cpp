#include "PacingPresser.h"

#include "flow/PacingConfirmation.h"

namespace corvane {

PacingPresser::PacingPresser(GameSession& session, std::function<bool()> wanted, int delayMs)
    : QObject(&session)
    , session_(session)
    , wanted_(std::move(wanted))
    , delayMs_(delayMs)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &PacingPresser::Press);
    connect(&session.presenter(), &TablePresenter::Idle, this, &PacingPresser::Settled);
}

void PacingPresser::Settled()
{
    if (!wanted_() || PacingConfirmation(session_.flow()) == Pacing::None) return;
    // Pauses played at once (tests) take the look away too.
    timer_.start(static_cast<int>(delayMs_ * session_.presenter().pauseScale()));
}

void PacingPresser::Press()
{
    // The player may have pressed it himself meanwhile, or a question may be open.
    const TablePresenter& presenter = session_.presenter();
    if (!wanted_() || presenter.Busy()) return;
    if (presenter.held()) {
        timer_.start(); // no step ends while the question is open: look again later
        return;
    }
    if (PacingConfirmation(session_.flow()) != Pacing::None) session_.PressMain();
}

} // namespace corvane
