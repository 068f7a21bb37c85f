// The seven colour variants of the menu's caption and strap, which are drawn in reds.
#pragma once

#include <QImage>

namespace corvane {

inline constexpr int kCaptionVariants = 7;

// Recolours every pixel in place by channel swaps; variant 1 (and anything out of range) leaves it.
void RecolourImage(QImage& png, int variant);

// 1 -> 2 -> ... -> 7 -> 1; an out-of-range variant starts again at 1.
int NextCaptionVariant(int variant);

} // namespace corvane
