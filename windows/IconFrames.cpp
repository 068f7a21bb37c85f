/*
 * Gives one of ten icon frames: a strip ten times as wide as high is sliced, any other picture is
 * drawn about its centre, squeezed sideways by the cosine of the frame's angle.
 */
#include "IconFrames.h"

#include <cmath>
#include <numbers>

#include <QPainter>

namespace corvane::windows {

QImage IconFrame(const QImage& icon, int frame)
{
    if (icon.isNull()) return {};
    // Wraps negatives too: frame -1 gives 9.
    const int f = ((frame % kIconFrames) + kIconFrames) % kIconFrames;
    const int side = icon.height();
    if (icon.width() == side * kIconFrames) return icon.copy(f * side, 0, side, side);

    QImage out(icon.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    // Seen edge-on half way; past it the picture's back shows, mirrored.
    const double squeeze = std::cos(std::numbers::pi * f / kIconFrames);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(icon.width() / 2.0, 0);
    // The 0.06 floor keeps frame 5, where the cosine is 0, a thin sliver; a negative cosine
    // mirrors the picture.
    p.scale(std::max(std::abs(squeeze), 0.06) * (squeeze < 0 ? -1 : 1), 1);
    p.drawImage(QPointF(-icon.width() / 2.0, 0), icon);
    return out;
}

} // namespace corvane::windows
