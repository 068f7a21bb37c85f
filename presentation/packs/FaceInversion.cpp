/*
 * Finds the elliptical region inside a face and flips the RGB bits of the pixels whose centres
 * fall in it. A second pass restores the picture.
 */
#include "presentation/packs/FaceInversion.h"

namespace corvane {

QRect FaceEllipseBounds(QSize faceSize)
{
    // On a 69 x 94 face this is the rectangle from (10, 10) to (58, 83) in QRect terms.
    return QRect(QPoint(0, 0), faceSize).adjusted(10, 10, -10, -10);
}

// Works on pixel centres rather than a painter's outline, so the region is exact and self-inverse.
void InvertFaceEllipse(QImage& face)
{
    const QRect bounds = FaceEllipseBounds(face.size());
    if (bounds.isEmpty()) return;
    if (face.format() != QImage::Format_RGB32 && face.format() != QImage::Format_ARGB32)
        face.convertTo(face.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const double rx = bounds.width() / 2.0, ry = bounds.height() / 2.0;
    const double cx = bounds.left() + rx, cy = bounds.top() + ry;
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(face.scanLine(y));
        const double dy = (y + 0.5 - cy) / ry;
        for (int x = bounds.left(); x <= bounds.right(); ++x) {
            const double dx = (x + 0.5 - cx) / rx;
            // XOR with 0x00FFFFFF inverts red, green and blue but leaves the alpha byte untouched,
            // and doing it twice cancels out.
            if (dx * dx + dy * dy <= 1.0) line[x] ^= 0x00FFFFFFu;
        }
    }
}

} // namespace corvane
