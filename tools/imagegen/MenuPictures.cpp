/*
 * Builds the two menu pictures, each 160×200. The first is a fan of five large card faces. They
 * are fetched from the set by name, so they have to be added before this runs. Each face is turned
 * about a shared pivot, and the fan is cropped to its opaque pixels and fitted into the middle of
 * the picture. The second is a shield quartered with the four suits, under a jewelled crown.
 */
#include "Families.h"
#include "Paint.h"
#include "Suits.h"

namespace imagegen {

namespace {

// A fan of the four aces and a jack, taken from the large faces already drawn, fitted into the picture.
QImage drawCardFan(const ImageSet& set)
{
    QImage spread = newCanvas(400, 400);
    {
        // The painter lives only in this block so that it has ended before the pixel scan below
        // reads the spread.
        QPainter p(&spread);
        prepare(p);
        const char* const cards[] = {"Kr5AB", "Bu5AB", "Pi2JB", "Ch5AB", "Pi5AB"};
        for (int i = 0; i < 5; ++i) {
            p.save();
            // Every card turns about the pivot (200, 330) and is drawn 73 left of it and 250 above
            // it. The angles -32, -16, 0, 16 and 32 degrees make a fan that is symmetric about the
            // vertical.
            p.translate(200, 330);
            p.rotate(-32 + i * 16);
            p.drawImage(QPointF(-73, -250), set.find(cards[i]));
            p.restore();
        }
    }
    // The loop finds the bounds of the non-transparent pixels. The bounds start inverted, so the
    // first opaque pixel sets all four of them.
    int left = spread.width(), top = spread.height(), right = 0, bottom = 0;
    for (int y = 0; y < spread.height(); ++y) {
        for (int x = 0; x < spread.width(); ++x) {
            if (qAlpha(spread.pixel(x, y)) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // QRect built from two points includes both corners, so the last opaque row and column are
    // kept. The crop is fitted inside 156×196 with its aspect kept, which leaves at least 2 pixels
    // of margin on each side.
    const QImage fan = spread.copy(QRect(QPoint(left, top), QPoint(right, bottom)))
                           .scaled(156, 196, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage image = newCanvas(160, 200);
    QPainter p(&image);
    // Centred on the canvas: a fan scaled to 156×150 lands at (2, 25).
    p.drawImage((160 - fan.width()) / 2, (200 - fan.height()) / 2, fan);
    return image;
}

// A heraldic shield quartered with the four suits, under a small crown.
QImage drawTrumpEmblem()
{
    QImage image = newCanvas(160, 200);
    QPainter p(&image);
    prepare(p);
    QPainterPath shield;
    shield.moveTo(20, 52);
    shield.lineTo(140, 52);
    shield.lineTo(140, 120);
    shield.cubicTo(140, 160, 110, 178, 80, 194);
    shield.cubicTo(50, 178, 20, 160, 20, 120);
    shield.closeSubpath();
    QLinearGradient field(0, 52, 0, 194);
    field.setColorAt(0, QColor(255, 250, 236));
    field.setColorAt(1, QColor(232, 218, 180));
    // The shadow is drawn first, 3 right and 4 down, so the shield covers all of it except an
    // offset edge.
    p.fillPath(shield.translated(3, 4), QColor(0, 0, 0, 70));
    fillOutlined(p, shield, field, QColor(120, 80, 20), 6);
    // A thin gold line goes over the middle of the 6-pixel dark outline, giving a dark rim with a
    // gold stripe.
    p.strokePath(shield, QPen(QColor(240, 196, 80), 3));
    p.setPen(QPen(QColor(150, 110, 40), 2));
    // The two lines cross at (80, 118), and the suits sit in the middle of the four quarters.
    p.drawLine(QPointF(80, 56), QPointF(80, 188));
    p.drawLine(QPointF(24, 118), QPointF(136, 118));
    const QPointF spots[] = {{50, 86}, {110, 86}, {50, 146}, {110, 146}};
    for (int i = 0; i < 4; ++i)
        p.fillPath(suitPathAt(allSuits[i], spots[i], 36), suitInk(allSuits[i]));
    QPainterPath crown;
    crown.moveTo(44, 48);
    const double xs[] = {44, 54, 62, 70, 80, 90, 98, 106, 116};
    const double ys[] = {14, 32, 16, 32, 8, 32, 16, 32, 14};
    for (int i = 0; i < 9; ++i)
        crown.lineTo(xs[i], ys[i]);
    crown.lineTo(116, 48);
    crown.closeSubpath();
    QLinearGradient gold(0, 8, 0, 48);
    gold.setColorAt(0, QColor(255, 236, 150));
    gold.setColorAt(1, QColor(200, 140, 30));
    fillOutlined(p, crown, gold, QColor(110, 70, 10), 2);
    // Even indices of xs and ys are the five crown tips: 44, 62, 80, 98 and 116. Odd indices are
    // the valleys at y 32. Each tip gets a white pearl.
    for (int i = 0; i < 9; i += 2) {
        p.setPen(QPen(QColor(110, 70, 10), 1));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(xs[i], ys[i]), 3.2, 3.2);
    }
    // Three jewels sit on the band at x 62, 80 and 98. The middle one is blue and the outer two
    // are red.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(i == 1 ? QColor(40, 70, 200) : QColor(200, 20, 30));
        p.drawEllipse(QPointF(62 + i * 18, 40), 3.6, 3.6);
    }
    return image;
}

} // namespace

void addMenuPictures(ImageSet& set)
{
    set.add("PngMenu1", FileKind::Png, drawCardFan(set));
    set.add("PngMenu2", FileKind::Png, drawTrumpEmblem());
}

} // namespace imagegen
