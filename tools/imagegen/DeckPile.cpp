#include "Families.h"
#include "Paint.h"

namespace imagegen {

namespace {

// The plaque above the pile where the number of cards left is written; units of 58 x 25.
QImage drawPilePlaque(double scale)
{
    QImage image = newCanvas(int(58 * scale), int(25 * scale));
    QPainter p(&image);
    prepare(p);
    p.scale(scale, scale);
    // Card edges peeking out below, as if the plaque rested on the pile.
    for (int i = 3; i >= 1; --i) {
        p.setPen(QPen(QColor(80, 80, 90), 0.7));
        p.setBrush(QColor(250, 250, 246));
        p.drawRoundedRect(QRectF(3 + i * 1.2, 3 + i * 1.4, 52 - i * 2.4, 18.5), 3, 3);
    }
    const QRectF plate(0.5, 0.5, 57, 20.5);
    QLinearGradient fill(plate.topLeft(), plate.bottomLeft());
    fill.setColorAt(0, QColor(255, 253, 240));
    fill.setColorAt(1, QColor(232, 222, 190));
    p.setPen(QPen(QColor(24, 44, 120), 1.0));
    p.setBrush(fill);
    p.drawRoundedRect(plate, 4, 4);
    p.setPen(QPen(QColor(214, 170, 70), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(plate.adjusted(2, 2, -2, -2), 2.5, 2.5);
    return image;
}

// The disc shown when the deck is empty; the trump symbol is drawn on its centre.
QImage drawEmptyDisc(int size)
{
    QImage image = newCanvas(size, size);
    QPainter p(&image);
    prepare(p);
    const double s = size / 60.0;
    const QPointF c(size / 2.0, size / 2.0);
    QRadialGradient ring(c - QPointF(6 * s, 6 * s), 34 * s);
    ring.setColorAt(0, QColor(255, 232, 150));
    ring.setColorAt(1, QColor(176, 122, 30));
    p.setPen(QPen(QColor(96, 60, 10), std::max(1.0, s)));
    p.setBrush(ring);
    p.drawEllipse(c, 29 * s, 29 * s);
    QRadialGradient face(c, 22 * s);
    face.setColorAt(0, QColor(255, 252, 240));
    face.setColorAt(1, QColor(230, 220, 190));
    p.setBrush(face);
    p.setPen(QPen(QColor(120, 80, 20), std::max(0.8, 0.8 * s)));
    p.drawEllipse(c, 21 * s, 21 * s);
    // Twelve small marks round the ring, like a dial.
    for (int i = 0; i < 12; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 30);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 70, 14));
        p.drawEllipse(QPointF(0, -25 * s), 1.3 * s, 1.3 * s);
        p.restore();
    }
    return image;
}

} // namespace

void addDeckPile(ImageSet& set)
{
    set.add("GKolodaSmall", FileKind::Png, drawPilePlaque(1.0));
    set.add("GKolodaSmallB", FileKind::Png, drawPilePlaque(2.0));
    set.add("GKolodaLarge", FileKind::Png, drawEmptyDisc(60));
    set.add("GKolodaLargeB", FileKind::Png, drawEmptyDisc(120));
}

} // namespace imagegen
