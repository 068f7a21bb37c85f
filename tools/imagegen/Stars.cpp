/*
 * Draws the star pictures, each a five-pointed star path filled with an off-centre radial
 * gradient; every colour is drawn at 25 and at 50 pixels.
 */
#include "Families.h"
#include "Paint.h"

namespace imagegen {

QImage drawStar(QColor base, int size)
{
    QImage image = newCanvas(size, size);
    QPainter p(&image);
    prepare(p);
    // The geometry is laid out for a 50-pixel canvas and multiplied by s; at size 25, s is 0.5, so
    // the radii become 11.75 and 5.
    const double s = size / 50.0;
    const QPointF centre(size / 2.0, size / 2.0 + 1.5 * s);
    const QPainterPath star = starPath(centre, 23.5 * s, 10 * s, 5);
    QRadialGradient glow(centre - QPointF(3 * s, 4 * s), 24 * s);
    glow.setColorAt(0, base.lighter(170));
    glow.setColorAt(0.6, base);
    glow.setColorAt(1, base.darker(140));
    // The rim never gets thinner than one pixel: at size 25, 1.6 × 0.5 = 0.8 is raised to 1.
    fillOutlined(p, star, glow, base.darker(260), std::max(1.0, 1.6 * s));
    return image;
}

void addStars(ImageSet& set)
{
    const std::pair<const char*, QColor> stars[]
        = {{"R", QColor(222, 32, 32)}, {"Y", QColor(250, 196, 20)}, {"B", QColor(40, 96, 232)}};
    for (const auto& [letter, colour] : stars) {
        set.add(QString("Zvezda") + letter + "Sm", FileKind::Png, drawStar(colour, 25));
        set.add(QString("Zvezda") + letter, FileKind::Png, drawStar(colour, 50));
    }
}

} // namespace imagegen
