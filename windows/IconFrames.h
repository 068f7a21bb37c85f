// The turning icon of the design-4 dialogs: ten frames, cut from a strip or turned from one picture.
#pragma once

#include <QImage>

namespace corvane::windows {

inline constexpr int kIconFrames = 10;

// Frame 0-9 (taken modulo ten) of an icon. A strip ten times as wide as high holds the frames side by
// side; a single square picture is turned about its upright axis, half a turn over the ten frames.
QImage IconFrame(const QImage& icon, int frame);

} // namespace corvane::windows
