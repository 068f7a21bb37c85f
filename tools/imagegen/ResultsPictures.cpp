#include "Families.h"
#include "Paint.h"

namespace imagegen {

namespace {

// The sex icon of a world top-ten row: a head and shoulders, blue for a man, rose with long hair for a
// woman.
QImage drawFace(bool woman)
{
    QImage image = newCanvas(16, 16);
    QPainter p(&image);
    prepare(p);
    const QColor cloth = woman ? QColor(220, 70, 130) : QColor(40, 100, 200);
    const QColor ink = cloth.darker(180);
    if (woman) {
        QPainterPath hair;
        hair.addEllipse(QRectF(3, 1.5, 10, 11));
        fillOutlined(p, hair, QColor(150, 90, 40), QColor(90, 50, 20), 0.8);
    }
    QPainterPath body;
    body.moveTo(2, 16);
    body.cubicTo(2, 10.5, 14, 10.5, 14, 16);
    body.closeSubpath();
    fillOutlined(p, body, glossGradient(QRectF(2, 10, 12, 6), cloth), ink, 0.8);
    QPainterPath head;
    head.addEllipse(QRectF(4.5, 2.5, 7, 8));
    fillOutlined(p, head, QColor(250, 215, 180), QColor(150, 100, 70), 0.8);
    return image;
}

} // namespace

void addResultsPictures(ImageSet& set)
{
    set.add("FaceMan16", FileKind::Png, drawFace(false));
    set.add("FaceWoman16", FileKind::Png, drawFace(true));
}

} // namespace imagegen
