/*
 * Draws the two timer discs, red and yellow, each a shaded 50-pixel disc with a thin inner ring
 * and a fading shine across its top.
 */
#include "Families.h"
#include "Paint.h"

namespace imagegen {

namespace {

// A glossy disc; the table writes the seconds on it in the contrasting colour.
QImage drawDisc(QColor base)
{
    QImage image = newCanvas(50, 50);
    QPainter p(&image);
    prepare(p);
    const QPointF c(25, 25);
    // The light centre sits up and to the left of the middle, and the radius of 30 reaches past
    // the 23.5 rim, so the darkest stop never quite shows.
    QRadialGradient body(QPointF(19, 17), 30);
    body.setColorAt(0, base.lighter(150));
    body.setColorAt(0.7, base);
    body.setColorAt(1, base.darker(160));
    p.setPen(QPen(base.darker(260), 1.4));
    p.setBrush(body);
    p.drawEllipse(c, 23.5, 23.5);
    p.setPen(QPen(QColor(255, 255, 255, 140), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 20, 20);
    QLinearGradient shine(0, 4, 0, 22);
    shine.setColorAt(0, QColor(255, 255, 255, 150));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    // The shine covers only the upper part of the disc, from y 4 to 21, and its gradient fades to
    // clear at the bottom.
    p.drawEllipse(QRectF(11, 4, 28, 17));
    return image;
}

} // namespace

void addTimers(ImageSet& set)
{
    set.add("GTimerR", FileKind::Png, drawDisc(QColor(206, 26, 30)));
    set.add("GTimerY", FileKind::Png, drawDisc(QColor(244, 200, 24)));
}

} // namespace imagegen
