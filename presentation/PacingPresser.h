// "Fewer clicks": once the table has settled and the flow's pause is over, the confirmations that
// only pace an offline game (PacingConfirmation) press themselves after a short look.
#pragma once

#include <functional>

#include <QObject>
#include <QTimer>

#include "presentation/GameSession.h"

namespace corvane {

class PacingPresser final : public QObject {
    Q_OBJECT
public:
    // wanted is asked each time, so the option may change during a game; delayMs is the look at the
    // settled table before the press.
    PacingPresser(GameSession& session, std::function<bool()> wanted, int delayMs);

private:
    void Settled();
    void Press();

    GameSession& session_;
    std::function<bool()> wanted_;
    int delayMs_;
    QTimer timer_;
};

} // namespace corvane
