/*
 * Caches pictures for the table. Named reads a built-in PNG once per name and keeps it. Resized
 * keeps smooth-scaled copies keyed by the source image's cacheKey and the target size; SetScale
 * and Reloaded drop those copies. Font and TextCentered are small drawing helpers.
 */
#include "TableLook.h"

#include <QFontMetrics>
#include <QPainter>

namespace corvane {

QImage TableLook::Named(const QString& name) const
{
    auto it = named_.find(name);
    // A missing picture is stored as a null image too, so it is not read again.
    if (it == named_.end()) it = named_.insert(name, builtIn_.Read(ImageKind::Png, name));
    return *it;
}

QImage TableLook::Resized(const QImage& image, int width, int height) const
{
    // Null images, images already at the size and widths or heights of 1 or less come back
    // unchanged and are not cached.
    if (image.isNull() || (image.width() == width && image.height() == height) || width <= 1 || height <= 1)
        return image;
    const QString key = QString::number(image.cacheKey()) + QLatin1Char('/') + QString::number(width)
        + QLatin1Char('x') + QString::number(height);
    auto it = resized_.find(key);
    if (it == resized_.end())
        it = resized_.insert(
            key, image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return *it;
}

QFont TableLook::Font(const QString& family, int pixelHeight, bool bold) const
{
    QFont font(family);
    // Zero or negative heights become 1.
    font.setPixelSize(std::max(1, pixelHeight));
    font.setBold(bold);
    return font;
}

void TextCentered(QPainter& p, const QString& text, int x1, int x2, int y)
{
    const QFontMetrics fm(p.font());
    // Integer centring: x1 0, x2 155 and text 55 wide give x 50. Text wider than the range starts
    // left of x1.
    const int x = x1 + (x2 - x1 - fm.horizontalAdvance(text)) / 2;
    // drawText takes the baseline, so the ascent is added to put the text's top at y.
    p.drawText(x, y + fm.ascent(), text);
}

} // namespace corvane
