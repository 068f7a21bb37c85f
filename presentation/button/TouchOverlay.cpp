/*
 * Plays a touch effect over one square of a window: it saves the square's pixels, covers the
 * square and ticks a timer, and each paint lays the current strip frame over the saved copy. After
 * the last frame it stops, hides, queues its own deletion and then runs the stored callback.
 */
#include "presentation/button/TouchOverlay.h"

#include <QPainter>

#include "presentation/button/TouchEffect.h"

namespace corvane {

TouchOverlay::TouchOverlay(QWidget* window, const QRect& square, QImage strip, std::function<void()> then)
    : QWidget(window)
    , saved_(window->grab(square))
    , strip_(std::move(strip))
    , frames_(TouchFrameCount(strip_))
    , then_(std::move(then))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_DeleteOnClose);
    setGeometry(square);
    raise();
    show();
    timer_.setInterval(kTouchFrameMs);
    connect(&timer_, &QTimer::timeout, this, &TouchOverlay::Next);
    timer_.start();
}

void TouchOverlay::Next()
{
    // Frame 0 is shown at start, so a strip of zero or one frame ends on the first tick.
    if (++frame_ < frames_) {
        update();
        return;
    }
    timer_.stop();
    hide();
    // The click goes on after the square is back; the overlay may go with a closing window.
    const auto then = std::move(then_);
    deleteLater();
    if (then) then();
}

void TouchOverlay::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, saved_);
    // Frame n is the kTouchSquare-wide square of the strip starting at x = n * kTouchSquare.
    p.drawImage(QPoint(0, 0), strip_, QRect(frame_ * kTouchSquare, 0, kTouchSquare, kTouchSquare));
}

} // namespace corvane
