/*
 * Bounds the pixels that differ between two equal 32-bit pictures. Whole rows are compared with
 * memcmp, from the top down and from the bottom up. Only the rows between the two are then scanned
 * from both ends, each scan going no further than the edge already found.
 */
#include "ChangedArea.h"

#include <cstring>

namespace corvane {

QRect ChangedArea(const QImage& previous, const QImage& next)
{
    // Each pixel is read below as one quint32, so anything but two equal 32-bit pictures counts as
    // wholly changed.
    if (previous.size() != next.size() || previous.format() != next.format() || previous.depth() != 32)
        return next.rect();
    const int w = next.width();
    const int h = next.height();
    const auto rowBytes = static_cast<std::size_t>(w) * 4;
    const auto rowDiffers
        = [&](int y) { return std::memcmp(previous.constScanLine(y), next.constScanLine(y), rowBytes) != 0; };
    int top = 0;
    while (top < h && !rowDiffers(top))
        ++top;
    if (top == h) return {};
    int bottom = h - 1;
    // No bound is needed here: row top differs, so the loop stops there at the latest.
    while (!rowDiffers(bottom))
        --bottom;
    int left = w;
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        const auto* a = reinterpret_cast<const quint32*>(previous.constScanLine(y));
        const auto* b = reinterpret_cast<const quint32*>(next.constScanLine(y));
        for (int x = 0; x < left; ++x)
            if (a[x] != b[x]) {
                left = x;
                break;
            }
        for (int x = w - 1; x > right; --x)
            if (a[x] != b[x]) {
                right = x;
                break;
            }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace corvane
