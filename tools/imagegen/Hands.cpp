/*
 * Draws a white glove pointing up at full and half size, and adds each one turned 180 degrees as
 * well for the pointing-down pictures. drawHandUp paints in 40 x 60 units scaled by the painter,
 * so the small hand is 20 x 30.
 */
#include "Families.h"
#include "Paint.h"

namespace imagegen {

namespace {

// A white-gloved hand pointing up, in units of the 40 x 60 picture.
QImage drawHandUp(double scale)
{
    QImage image = newCanvas(int(40 * scale), int(60 * scale));
    QPainter p(&image);
    prepare(p);
    p.scale(scale, scale);
    const QColor glove(255, 255, 255);
    const QColor line(20, 20, 30);
    // The line width is in picture units: 1.6 at full size, but 2 at half size, where 1 / 0.5
    // keeps the line one pixel wide.
    const double width = std::max(1.6, 1.0 / scale);
    QPainterPath hand;
    hand.addRoundedRect(QRectF(13.5, 2, 8.5, 30), 4.2, 4.2);
    hand.addRoundedRect(QRectF(8, 22, 26, 27), 7, 7);
    QPainterPath thumb;
    thumb.moveTo(10, 36);
    thumb.cubicTo(4, 34, 2, 28, 5, 25);
    thumb.cubicTo(8, 23, 12, 28, 14, 31);
    hand.addPath(thumb);
    // simplified() merges the finger, palm and thumb into one outline, so the stroke follows only
    // the outside edge and not the places where the shapes overlap.
    p.fillPath(hand.simplified(), glove);
    QPen pen(line, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    p.strokePath(hand.simplified(), pen);
    // Three curled fingers across the palm.
    for (int i = 0; i < 3; ++i) {
        QPainterPath knuckle;
        // Each knuckle sits 7.2 units below the last and 0.3 further right; drawn after the
        // outline, the knuckles cover the palm's right edge at x = 34.
        knuckle.addRoundedRect(QRectF(22 + i * 0.3, 22 + i * 7.2, 12, 7.4), 3.6, 3.6);
        fillOutlined(p, knuckle, glove, line, width * 0.8);
    }
    p.strokePath(
        [] {
            QPainterPath crease;
            crease.moveTo(16, 30);
            crease.quadTo(18, 33, 21, 32);
            return crease;
        }(),
        QPen(line, width * 0.6));
    QLinearGradient cuff(0, 48, 0, 58);
    cuff.setColorAt(0, QColor(60, 100, 220));
    cuff.setColorAt(1, QColor(24, 52, 150));
    QPainterPath band;
    band.addRoundedRect(QRectF(9, 47.5, 24, 10.5), 2.5, 2.5);
    fillOutlined(p, band, cuff, line, width);
    return image;
}

} // namespace

void addHands(ImageSet& set)
{
    const QImage up = drawHandUp(1.0);
    const QImage smallUp = drawHandUp(0.5);
    set.add("Hand_Up", FileKind::Png, up);
    set.add("Hand_Down", FileKind::Png, rotated(up, 180));
    set.add("HandSmUp", FileKind::Png, smallUp);
    set.add("HandSmDown", FileKind::Png, rotated(smallUp, 180));
}

} // namespace imagegen
