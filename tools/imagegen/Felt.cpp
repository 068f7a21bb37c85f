/*
 * Paints the table's green felt from noise and adds it at two sizes as JPEG pictures, then adds
 * the recording felt as well. mottle makes smooth random shading by enlarging a coarse grid of
 * random values. drawFelt multiplies two such layers, per-pixel grain, a diagonal weave and a
 * vignette into one brightness factor, and applies it to a fixed green.
 */
#include "Families.h"
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace imagegen {

namespace {

// Random values on a coarse grid, smoothly enlarged: the soft mottling of cloth.
QImage mottle(QSize size, int cell, std::uint32_t seed)
{
    Rng rng(seed);
    // The grid has two more cells than fit, so the enlarged noise reaches the edges; for 760 x 500
    // with cell 48 that is 17 x 12 values.
    const int w = size.width() / cell + 2;
    const int h = size.height() / cell + 2;
    QImage coarse(w, h, QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y) {
        uchar* row = coarse.scanLine(y);
        for (int x = 0; x < w; ++x)
            row[x] = uchar(rng.next() % 256);
    }
    return coarse.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Green felt: two scales of mottling, fine grain, a faint weave and a vignette.
QImage drawFelt(QSize size)
{
    const QImage broad = mottle(size, 48, 11);
    const QImage medium = mottle(size, 9, 23);
    Rng grain(37);
    QImage image(size, QImage::Format_RGB32);
    const double cx = size.width() / 2.0;
    const double cy = size.height() / 2.0;
    for (int y = 0; y < size.height(); ++y) {
        const uchar* b = broad.constScanLine(y);
        const uchar* m = medium.constScanLine(y);
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double dx = (x - cx) / cx;
            const double dy = (y - cy) / cy;
            // The vignette is 1 at the centre; at a corner dx² + dy² is 2, so the light falls to 1
            // - 0.45 = 0.55.
            const double vignette = 1.0 - 0.45 * std::pow((dx * dx + dy * dy) / 2.0, 1.5);
            // Adding 4096 keeps x - y from going negative before the remainder is taken.
            const double weave = ((x + y) % 4 == 0 ? 0.03 : 0.0) - ((x - y + 4096) % 6 == 0 ? 0.025 : 0.0);
            const double light = vignette
                * (1.0 + 0.10 * (b[x] / 255.0 - 0.5) + 0.07 * (m[x] / 255.0 - 0.5) + weave
                    + 0.09 * (grain.unit() - 0.5));
            // A factor of exactly 1 gives the base green (16, 112, 50); the clamps keep bright
            // grain within a byte.
            const int r = std::clamp(int(16 * light), 0, 255);
            const int g = std::clamp(int(112 * light), 0, 255);
            const int bl = std::clamp(int(50 * light), 0, 255);
            out[x] = qRgb(r, g, bl);
        }
    }
    return image;
}

} // namespace

void addFelt(ImageSet& set)
{
    set.add("FonG", FileKind::Jpeg, drawFelt(QSize(760, 500)));
    set.add("FonGB", FileKind::Jpeg, drawFelt(QSize(1920, 922)));
    addRecordingFelt(set);
}

} // namespace imagegen
