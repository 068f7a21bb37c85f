/*
 * Tests the picture operations used on pack images. `FaceEllipseBounds` and `InvertFaceEllipse`
 * flip the colour bits inside an ellipse inset by ten pixels and leave alpha alone, so two passes
 * restore the picture. `ToBitmap` makes opaque pictures of the small face size, `KeyOutSilver`
 * makes only exact silver transparent, and `FloodSilverFromCorner` fills silver from the corner up
 * to an outline.
 */
#include "presentation/packs/FaceInversion.h"
#include "presentation/packs/SmallImages.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Every pixel differs in a known way, so any pixel that moves or changes shows up; for (2, 3) it
// is qRgba(6, 15, 5, 106), and alpha always stays in 100..255.
QImage Gradient(QSize size, QImage::Format format)
{
    QImage picture(size, format);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgba(x * 3 % 256, y * 5 % 256, (x + y) % 256, 100 + (x * y) % 156));
    return picture;
}

TEST(FaceInversion, EllipseCornersForTheThreeFaceSizes)
{
    // Corners as the exclusive right and bottom of the region.
    const struct {
        QSize size;
        int right, bottom;
    } cases[] = {{{69, 94}, 59, 84}, {{146, 198}, 136, 188}, {{126, 198}, 116, 188}};
    for (const auto& c : cases) {
        const QRect r = FaceEllipseBounds(c.size);
        EXPECT_EQ(r.topLeft(), QPoint(10, 10));
        EXPECT_EQ(r.left() + r.width(), c.right);
        EXPECT_EQ(r.top() + r.height(), c.bottom);
    }
}

TEST(FaceInversion, InvertsInsideOnlyAndKeepsAlpha)
{
    const QImage original = Gradient({69, 94}, QImage::Format_ARGB32);
    QImage face = original;
    InvertFaceEllipse(face);
    // Points at x 10 and 58 lie on the ellipse's left and right ends, just inside; 9 and 59 are
    // just outside, and (12, 12) is inside the bounding box but outside the ellipse's curve.
    const QPoint inside[] = {{34, 47}, {10, 47}, {58, 47}, {34, 10}, {34, 83}};
    const QPoint outside[] = {{0, 0}, {9, 47}, {59, 47}, {34, 9}, {34, 84}, {12, 12}, {68, 93}};
    for (const QPoint p : inside) {
        // XOR with 0x00FFFFFF inverts red, green and blue and leaves the alpha byte as it was.
        EXPECT_EQ(face.pixel(p), original.pixel(p) ^ 0x00FFFFFFu) << p.x() << "," << p.y();
    }
    for (const QPoint p : outside)
        EXPECT_EQ(face.pixel(p), original.pixel(p)) << p.x() << "," << p.y();
}

TEST(FaceInversion, TwiceRestoresEveryPixel)
{
    // The 15 by 15 size leaves a region of only five pixels across, testing a very small ellipse.
    for (const QSize size : {QSize(69, 94), QSize(146, 198), QSize(126, 198), QSize(15, 15)}) {
        for (const auto format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888}) {
            // The expected picture starts in the same format as the tested one, so formats without
            // alpha lose it on both sides before the ARGB32 comparison.
            const QImage original = Gradient(size, format).convertToFormat(QImage::Format_ARGB32);
            QImage face = Gradient(size, format);
            InvertFaceEllipse(face);
            InvertFaceEllipse(face);
            EXPECT_EQ(face.convertToFormat(QImage::Format_ARGB32), original) << size.width() << " " << format;
        }
    }
}

TEST(SmallImages, BitmapsAreOpaqueAndOfTheRequestedSize)
{
    // A larger picture with alpha must come back scaled to the small size and opaque.
    const QImage bitmap = ToBitmap(Gradient({138, 188}, QImage::Format_ARGB32), kSmallFaceSize);
    EXPECT_EQ(bitmap.size(), kSmallFaceSize);
    EXPECT_FALSE(bitmap.hasAlphaChannel());
    const QImage same = Gradient({69, 94}, QImage::Format_RGB32);
    // A picture that is already opaque and of the small size comes back equal to the input.
    EXPECT_EQ(ToBitmap(same, kSmallFaceSize), same);
    EXPECT_TRUE(ToBitmap(QImage(), kSmallFaceSize).isNull());
}

TEST(SmallImages, SilverBecomesTransparentAndNothingElse)
{
    QImage symbol(3, 1, QImage::Format_RGB32);
    symbol.setPixel(0, 0, qRgb(192, 192, 192));
    // One unit off silver in blue must stay opaque, so the key matches only exact silver.
    symbol.setPixel(1, 0, qRgb(192, 192, 193));
    symbol.setPixel(2, 0, qRgb(255, 0, 0));
    const QImage keyed = KeyOutSilver(symbol);
    EXPECT_EQ(qAlpha(keyed.pixel(0, 0)), 0);
    EXPECT_EQ(keyed.pixel(1, 0), qRgb(192, 192, 193));
    EXPECT_EQ(keyed.pixel(2, 0), qRgb(255, 0, 0));
}

TEST(SmallImages, FloodFillStopsAtTheOutline)
{
    // White with a red ring: the outside turns silver, the white inside the ring stays.
    QImage symbol(20, 20, QImage::Format_RGB32);
    symbol.fill(Qt::white);
    // Draws the square outline from 5 to 14 on every side; the fill must stop at it from both
    // corners.
    for (int i = 5; i <= 14; ++i)
        for (const QPoint p : {QPoint(i, 5), QPoint(i, 14), QPoint(5, i), QPoint(14, i)})
            symbol.setPixel(p, qRgb(255, 0, 0));
    FloodSilverFromCorner(symbol);
    EXPECT_EQ(symbol.pixel(0, 0), kSilver);
    EXPECT_EQ(symbol.pixel(19, 19), kSilver);
    EXPECT_EQ(symbol.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(symbol.pixel(10, 10), qRgb(255, 255, 255));
}

} // namespace
} // namespace corvane
