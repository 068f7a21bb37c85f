/*
 * Loads an own pointer's frames from a resource strip and shows them on one widget, stepping
 * through them on a timer when there is more than one frame. Show replaces the frames and restarts
 * from frame 0, and the timer's timeout drives Next. When own pointers are off or no frames load,
 * the system shape is set and current_ is cleared.
 */
#include "presentation/button/CursorAnimator.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace corvane {

QVector<QCursor> OwnCursorFrames(OwnCursor cursor)
{
    const QImage strip(QStringLiteral(":/images/") + CursorResourceName(cursor));
    QVector<QCursor> frames;
    // A strip of the wrong height gives no frames; trailing width narrower than a frame is
    // dropped.
    if (strip.isNull() || strip.height() != kCursorSize) return frames;
    const QPoint hot = CursorHotSpot(cursor);
    for (int x = 0; x + kCursorSize <= strip.width(); x += kCursorSize)
        frames.push_back(QCursor(QPixmap::fromImage(strip.copy(x, 0, kCursorSize, kCursorSize)), hot.x(), hot.y()));
    return frames;
}

CursorAnimator::CursorAnimator(QWidget* target)
    : QObject(target)
    , target_(target)
{
    timer_.setInterval(kCursorFrameMs);
    connect(&timer_, &QTimer::timeout, this, &CursorAnimator::Next);
}

void CursorAnimator::Show(OwnCursor own, Qt::CursorShape system, bool useOwn)
{
    // Showing the same own pointer again keeps its running animation.
    if (useOwn && current_ == own) return;
    timer_.stop();
    frames_ = useOwn ? OwnCursorFrames(own) : QVector<QCursor>();
    frame_ = 0;
    if (frames_.isEmpty()) {
        current_.reset();
        target_->setCursor(system);
        return;
    }
    current_ = own;
    target_->setCursor(frames_.front());
    if (frames_.size() > 1) timer_.start();
}

void CursorAnimator::Next()
{
    // Next only runs while the timer is started, which needs at least two frames, so the modulo
    // never divides by zero.
    frame_ = (frame_ + 1) % int(frames_.size());
    target_->setCursor(frames_[frame_]);
}

} // namespace corvane
