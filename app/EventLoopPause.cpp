/*
 * Waits while events keep running: a seam that is set takes the wait; otherwise a single-shot
 * timer quits a local event loop.
 */
#include "EventLoopPause.h"

#include <QEventLoop>
#include <QTimer>

namespace corvane {

void PauseWithEvents(const std::function<void(std::chrono::milliseconds)>& seam, std::chrono::milliseconds ms)
{
    if (seam) {
        seam(ms);
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace corvane
