// The smallest rectangle outside of which two pictures of the same size agree byte for byte.
#pragma once

#include <QImage>
#include <QRect>

namespace corvane {

// Empty when the pictures are identical; the whole of `next` when the sizes or formats differ.
QRect ChangedArea(const QImage& previous, const QImage& next);

} // namespace corvane
