/*
 * Paints the chat pictures (a police light in two colours, a star marked NEW and a round send
 * button) and stores each in the image set as a PNG under a fixed name. Each helper makes its own
 * canvas and painter, draws with the shared helpers and returns the image, and addChatPictures is
 * the only caller.
 */
#include "Families.h"
#include "Paint.h"

namespace imagegen {

namespace {

// A police light on its base: red when something new waits, blue at rest.
QImage drawSiren(QColor glass)
{
    QImage image = newCanvas(32, 32);
    QPainter p(&image);
    prepare(p);
    QPainterPath base;
    base.addRoundedRect(QRectF(4, 24, 24, 6), 2, 2);
    fillOutlined(p, base, glossGradient(QRectF(4, 24, 24, 6), QColor(90, 90, 100)), QColor(30, 30, 36), 1);
    QPainterPath dome;
    dome.moveTo(7, 24);
    dome.lineTo(7, 14);
    // Sweeps from 180 degrees through -180 degrees, which is the upper half of a circle of radius
    // 9 centred at (16, 14). This carries the wall from (7, 14) over to (25, 14).
    dome.arcTo(QRectF(7, 5, 18, 18), 180, -180);
    dome.lineTo(25, 24);
    dome.closeSubpath();
    // The centre sits up and to the left of the dome, so that side looks lit. Every shade here
    // comes from the one glass colour.
    QRadialGradient light(QPointF(13, 11), 16);
    light.setColorAt(0, glass.lighter(180));
    light.setColorAt(0.5, glass);
    light.setColorAt(1, glass.darker(190));
    fillOutlined(p, dome, light, glass.darker(260), 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QRectF(10, 9, 5, 7));
    // Rays.
    p.setPen(QPen(glass.lighter(130), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 9), QPointF(6, 11));
    p.drawLine(QPointF(29, 9), QPointF(26, 11));
    p.drawLine(QPointF(16, 0.8), QPointF(16, 3.2));
    return image;
}

// The mark of a message the player has not seen.
QImage drawNew()
{
    QImage image = newCanvas(24, 24);
    QPainter p(&image);
    prepare(p);
    const QPainterPath star = starPath(QPointF(12, 12), 11.5, 7, 12);
    fillOutlined(p, star, QColor(230, 30, 40), QColor(120, 0, 10), 1);
    const QPainterPath word = textInBox(QStringLiteral("NEW"), makeFont("DejaVu Sans", 7, true), QRectF(4, 8, 16, 8));
    p.fillPath(word, QColor(255, 255, 255));
    return image;
}

// The chat window's send image: a paper plane on a green button.
QImage drawSend()
{
    QImage image = newCanvas(32, 32);
    QPainter p(&image);
    prepare(p);
    QPainterPath button;
    button.addEllipse(QRectF(1, 1, 30, 30));
    fillOutlined(p, button, glossGradient(QRectF(1, 1, 30, 30), QColor(40, 160, 70)), QColor(10, 70, 25), 1.2);
    QPainterPath plane;
    plane.moveTo(7, 15);
    plane.lineTo(25, 8);
    plane.lineTo(19, 25);
    plane.lineTo(15, 18);
    plane.closeSubpath();
    fillOutlined(p, plane, QColor(255, 255, 255), QColor(20, 60, 30), 1);
    p.setPen(QPen(QColor(20, 60, 30), 1));
    // Fold line from the inner notch to the nose.
    p.drawLine(QPointF(15, 18), QPointF(25, 8));
    return image;
}

} // namespace

void addChatPictures(ImageSet& set)
{
    // The same drawing twice; only the glass colour differs.
    set.add("GSirenaR", FileKind::Png, drawSiren(QColor(225, 25, 30)));
    set.add("GSirenaB", FileKind::Png, drawSiren(QColor(30, 90, 220)));
    set.add("GNew", FileKind::Png, drawNew());
    set.add("GChatSend", FileKind::Png, drawSend());
}

} // namespace imagegen
