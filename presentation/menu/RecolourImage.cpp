/*
 * Recolours caption pictures pixel by pixel. RecolourImage brings the image to straight ARGB32 and
 * runs Recolour on each pixel, which keeps alpha and rebuilds the colour channels by the variant.
 * NextCaptionVariant steps through the variants in a cycle.
 */
#include "RecolourImage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace corvane {

namespace {

int Round(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

QRgb Recolour(QRgb px, int variant)
{
    const int r = qRed(px);
    const int g = qGreen(px);
    const int b = qBlue(px);
    const int a = qAlpha(px);
    switch (variant) {
    case 2: {
        // Only pixels whose red is strictly the largest change: r=200, g=50, b=30 gives
        // b2=round(21)=21 and g2=21+round(71.6)=93, so the pixel becomes (200, 93, 21).
        if (!(g < r && b < r)) return px;
        const int b2 = Round(0.7 * std::min(g, b));
        const int g2 = std::min(255, b2 + Round(0.4 * std::abs(r - b2)));
        return qRgba(r, g2, b2, a);
    }
    case 3:
        return qRgba(r, r, b, a);
    case 4:
        return qRgba(g, r, b, a);
    case 5:
        return qRgba(b, r, r, a);
    case 6:
        return qRgba(b, g, r, a);
    case 7:
        return qRgba(r, g, r, a);
    default:
        return px;
    }
}

} // namespace

void RecolourImage(QImage& png, int variant)
{
    if (variant < 2 || variant > kCaptionVariants || png.isNull()) return;
    // Straight (not premultiplied) channels, so a half-transparent edge keeps its hue.
    const QImage::Format original = png.format();
    if (original != QImage::Format_ARGB32) png = png.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < png.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(png.scanLine(y));
        for (int x = 0; x < png.width(); ++x)
            line[x] = Recolour(line[x], variant);
    }
}

int NextCaptionVariant(int variant)
{
    // 7 wraps to 1, and 0 or 9 also give 1.
    return variant >= 1 && variant < kCaptionVariants ? variant + 1 : 1;
}

} // namespace corvane
