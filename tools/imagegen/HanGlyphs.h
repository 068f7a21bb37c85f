#pragma once

#include <QPainterPath>
#include <QString>

namespace imagegen {

// No Chinese font comes with the build's fonts, so the few characters needed are drawn as brush strokes.
// Returns the outline of the text in a 100-unit-per-character box, or an empty path for unknown characters.
QPainterPath hanText(const QString& text, double strokeWidth);

bool hasHanGlyphs(const QString& text);

} // namespace imagegen
