/*
 * Generates test pictures whose colour is a function of their name, so a test can tell which
 * picture was loaded. `Tag` hashes the name's UTF-8 bytes with FNV-1a and spreads three hash bytes
 * over a narrow channel range. `Make` paints either a labelled filled picture or a silver symbol
 * with a coloured disc. `HasTag` compares the centre pixel, which both kinds of picture colour
 * with the tag.
 */
#include "presentation/packs/tests/SampleImages.h"

#include <QPainter>
#include <cstdlib>

namespace corvane::samples {

// FNV-1a, so the colour does not depend on Qt's hashing; channels stay clear of silver and the extremes.
QRgb Tag(const QString& name)
{
    // FNV-1a's 32-bit offset basis and prime; each byte is XORed in and then multiplied.
    std::uint32_t h = 2166136261u;
    for (const char c : name.toUtf8())
        h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
    // Maps a byte 0..255 to 16..175: 0 gives 16 and 255 gives 16 + 159 = 175, so no channel
    // reaches 0, 255 or silver's 192.
    const auto channel = [](std::uint32_t b) { return int(16 + (b & 0xFF) * 160 / 256); };
    return qRgb(channel(h), channel(h >> 8), channel(h >> 16));
}

QImage Make(const QString& name, QSize size, bool symbol)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    if (symbol) {
        picture.fill(QColor(192, 192, 192));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(Tag(name)));
        painter.drawEllipse(
            QRectF(size.width() * 0.2, size.height() * 0.2, size.width() * 0.6, size.height() * 0.6));
        return picture;
    }
    picture.fill(Tag(name));
    painter.setPen(Qt::white);
    QFont font = painter.font();
    // Text height is a tenth of the picture, but no smaller than 8 pixels.
    font.setPixelSize(std::max(8, size.height() / 10));
    painter.setFont(font);
    painter.drawText(QRect(2, 2, size.width() - 4, size.height() / 3), Qt::AlignLeft | Qt::AlignTop, name);
    painter.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
    return picture;
}

bool HasTag(const QImage& picture, const QString& name, int tolerance)
{
    if (picture.isNull()) return false;
    // Only the centre pixel is checked, which lies in the filled area in both plain and symbol
    // pictures.
    const QRgb got = picture.pixel(picture.width() / 2, picture.height() / 2), want = Tag(name);
    // Alpha must be fully opaque, so a picture with the right colour but any transparency fails.
    return std::abs(qRed(got) - qRed(want)) <= tolerance && std::abs(qGreen(got) - qGreen(want)) <= tolerance
        && std::abs(qBlue(got) - qBlue(want)) <= tolerance && qAlpha(got) == 255;
}

} // namespace corvane::samples
