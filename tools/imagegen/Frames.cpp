/*
 * Draws the gold-cornered parchment frames and adds a red one and a blue one, each at 130 x 90 and
 * at twice that size. drawFrame paints in fixed 130 x 90 units and lets the painter's scale
 * enlarge them.
 */
#include "Families.h"
#include "Paint.h"

namespace imagegen {

namespace {

// A coloured frame round a parchment field, with gold corner ornaments; units of 130 x 90.
QImage drawFrame(QColor band, double scale)
{
    QImage image = newCanvas(int(130 * scale), int(90 * scale));
    QPainter p(&image);
    prepare(p);
    // All later coordinates are in 130 x 90 units; with scale 2 the canvas is 260 x 180 and every
    // line doubles in width.
    p.scale(scale, scale);
    const QRectF outer(0.5, 0.5, 129, 89);
    p.setPen(QPen(band.darker(250), 1.0));
    p.setBrush(glossGradient(outer, band));
    p.drawRoundedRect(outer, 8, 8);
    // The parchment sits 7 units inside the band, and the thin rule drawn after it sits a further
    // 2.5 units in.
    const QRectF inner = outer.adjusted(7, 7, -7, -7);
    QLinearGradient parchment(inner.topLeft(), inner.bottomRight());
    parchment.setColorAt(0, QColor(255, 250, 232));
    parchment.setColorAt(1, QColor(240, 228, 196));
    p.setPen(QPen(QColor(232, 188, 82), 1.4));
    p.setBrush(parchment);
    p.drawRoundedRect(inner, 4, 4);
    p.setPen(QPen(band.darker(160), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(inner.adjusted(2.5, 2.5, -2.5, -2.5), 3, 3);
    // The jewels' centres lie 4 units in from each edge, so they sit on the coloured band.
    for (const QPointF& corner : {QPointF(4, 4), QPointF(126, 4), QPointF(4, 86), QPointF(126, 86)}) {
        QPainterPath jewel = starPath(corner, 4.2, 1.6, 4, 0);
        fillOutlined(p, jewel, QColor(244, 204, 100), QColor(120, 80, 20), 0.6);
    }
    return image;
}

} // namespace

void addFrames(ImageSet& set)
{
    const QColor red(170, 30, 40);
    const QColor blue(30, 64, 160);
    set.add("RamkaERSm", FileKind::Png, drawFrame(red, 1.0));
    set.add("RamkaERBg", FileKind::Png, drawFrame(red, 2.0));
    set.add("RamkaEBSm", FileKind::Png, drawFrame(blue, 1.0));
    set.add("RamkaEBBg", FileKind::Png, drawFrame(blue, 2.0));
}

} // namespace imagegen
