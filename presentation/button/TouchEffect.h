// The touch effect of a click: the frames of the "GTouch" strip played over the square under the
// pointer, after which the click goes on.
#pragma once

#include <QImage>
#include <QPoint>
#include <functional>

class QWidget;

namespace corvane {

inline constexpr int kTouchSquare = 100; // the square and each frame of the strip
inline constexpr int kTouchFrames = 30;
inline constexpr int kTouchFrameMs = 12;

class TouchEffect {
public:
    // Reads the strip when the effect is played; a null image (the graphics pack is missing) means none.
    using StripSource = std::function<QImage()>;
    explicit TouchEffect(StripSource source);

    // Plays over the window of `over`, centred on the global point; `then` runs when it has ended, at
    // once when there is no strip or no window.
    void Play(QWidget* over, QPoint globalPos, std::function<void()> then) const;

private:
    StripSource source_;
};

// How many frames a strip holds (at most kTouchFrames).
int TouchFrameCount(const QImage& strip);

} // namespace corvane
