/*
 * Renders five coloured bid bars and registers each one twice: at 160 x 20 under its own name, and
 * at double size with "B" appended. drawBar draws in 160 x 20 design units under a single painter
 * scale, so both sizes share one layout.
 */
#include "Families.h"
#include "Paint.h"

namespace imagegen {

namespace {

// A glossy rounded bar, dark enough for white bold text.
QImage drawBar(QColor base, double scale)
{
    QImage image = newCanvas(int(160 * scale), int(20 * scale));
    QPainter p(&image);
    prepare(p);
    p.scale(scale, scale);
    // The half-pixel offset centres the 1-pixel outline on pixel rows, so a 159 x 19 rect fills
    // the 160 x 20 canvas exactly.
    const QRectF bar(0.5, 0.5, 159, 19);
    p.setPen(QPen(base.darker(220), 1.0));
    p.setBrush(glossGradient(bar, base));
    p.drawRoundedRect(bar, 6, 6);
    QLinearGradient shine(0, 1, 0, 9);
    shine.setColorAt(0, QColor(255, 255, 255, 110));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    // The shine is inset 3 units at the sides and covers only the top band, fading from
    // translucent white to clear by y 9.
    p.drawRoundedRect(QRectF(3, 1.5, 154, 8), 4, 4);
    return image;
}

} // namespace

void addBidBars(ImageSet& set)
{
    const std::pair<const char*, QColor> bars[] = {
        {"SPBlue", QColor(32, 84, 200)},
        {"SPGreen", QColor(22, 136, 58)},
        {"SPRed", QColor(196, 30, 36)},
        {"SPYellow", QColor(204, 146, 0)},
        {"SPFiolet", QColor(128, 48, 176)},
    };
    for (const auto& [name, colour] : bars) {
        set.add(name, FileKind::Png, drawBar(colour, 1.0));
        // At scale 2.0, "SPBlue" becomes "SPBlueB" at 320 x 40, drawn from the same coordinates.
        set.add(QString(name) + "B", FileKind::Png, drawBar(colour, 2.0));
    }
}

} // namespace imagegen
