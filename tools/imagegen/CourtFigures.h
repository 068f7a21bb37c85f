#pragma once

#include "CardFaces.h"

#include <QPainter>

namespace imagegen {

// Draws the upper half of a court figure into the rectangle; the caller turns it for the lower half.
void drawCourtHalf(QPainter& painter, Suit suit, Rank rank, const QRectF& half, double pixelsPerUnit);

} // namespace imagegen
