/*
 * Turns pictures into RGB32 bitmaps of a given size and handles the silver key colour.
 * KeyOutSilver makes silver pixels fully transparent. FloodSilverFromCorner paints silver over the
 * area joined to the top-left pixel.
 */
#include "presentation/packs/SmallImages.h"

#include <vector>

namespace corvane {

QImage ToBitmap(const QImage& picture, QSize size)
{
    if (picture.isNull()) return {};
    const QImage sized = picture.size() == size
        ? picture
        : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return sized.convertToFormat(QImage::Format_RGB32);
}

QImage KeyOutSilver(const QImage& bitmap)
{
    QImage keyed = bitmap.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if ((line[x] | 0xFF000000u) == kSilver) line[x] = 0;
    }
    return keyed;
}

// Four-way fill with an explicit stack, so large areas cannot overflow the call stack.
void FloodSilverFromCorner(QImage& bitmap)
{
    if (bitmap.isNull()) return;
    // Conversion to RGB32 gives every pixel full alpha, so pixel values compare directly with the
    // colour.
    bitmap.convertTo(QImage::Format_RGB32);
    const QRgb from = bitmap.pixel(0, 0);
    // A silver corner returns early: otherwise the painted pixels would still match and the fill
    // would never end.
    if (from == kSilver) return;
    std::vector<QPoint> pending {QPoint(0, 0)};
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        // Points pushed off the edge are dropped here rather than tested before pushing.
        if (!bitmap.rect().contains(p) || bitmap.pixel(p) != from) continue;
        bitmap.setPixel(p, kSilver);
        pending.insert(
            pending.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
}

} // namespace corvane
