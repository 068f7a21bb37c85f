/*
 * Plays a click's touch animation by reading the strip at play time and handing it to a
 * TouchOverlay on the widget's window, centred on the pointer. With no window or no usable strip,
 * the continuation runs at once.
 */
#include "presentation/button/TouchEffect.h"

#include <QWidget>

#include "presentation/button/TouchOverlay.h"

namespace corvane {

TouchEffect::TouchEffect(StripSource source)
    : source_(std::move(source))
{
}

int TouchFrameCount(const QImage& strip)
{
    if (strip.isNull() || strip.height() < kTouchSquare) return 0;
    // A 3500-pixel-wide strip holds 35 squares but is capped at 30 frames.
    return std::min(kTouchFrames, strip.width() / kTouchSquare);
}

void TouchEffect::Play(QWidget* over, QPoint globalPos, std::function<void()> then) const
{
    QWidget* window = over ? over->window() : nullptr;
    const QImage strip = source_ ? source_() : QImage();
    if (!window || TouchFrameCount(strip) == 0) {
        if (then) then();
        return;
    }
    const QPoint centre = window->mapFromGlobal(globalPos);
    // The square is not clamped, so near a window edge it can extend outside the window.
    const QRect square(centre - QPoint(kTouchSquare / 2, kTouchSquare / 2), QSize(kTouchSquare, kTouchSquare));
    new TouchOverlay(window, square, strip, std::move(then));
}

} // namespace corvane
