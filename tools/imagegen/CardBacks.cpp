/*
 * Draws seven card back designs, each at 69 x 94 and 146 x 198, and adds four pictures per design:
 * small and large, each upright and turned 90 degrees. Each pattern function paints in the large
 * card's 146 x 198 units inside the shared field rectangle. drawBack scales the painter, clips to
 * the field and calls the pattern chosen by index from patterns(), so list order ties each day
 * name to its design. BackPen keeps thin lines visible after the small back is scaled down.
 */
#include "Families.h"
#include "Paint.h"
#include "Suits.h"

#include <cmath>
#include <functional>

namespace imagegen {

namespace {

// Patterns are drawn in the large card's units (146 x 198) and scaled to the target size.
struct BackPen {
    // Pixels per design unit along x: 1 for the large back, 69/146 ≈ 0.47 for the small one.
    double unit;
    QPen operator()(QColor colour, double width) const
    {
        // Widths are in design units, so the floor 0.7 / unit keeps strokes at least about 0.7
        // pixels wide. On the small back, a 0.8 line is raised to 0.7/0.47 ≈ 1.48 units.
        QPen pen(colour, std::max(width, 0.7 / unit));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        return pen;
    }
};

// This field leaves a 9-unit margin on each side of the 146 x 198 card. drawBack clips each
// pattern to it, so patterns may freely draw past its edges.
const QRectF field(9, 9, 128, 180);

void lattice(QPainter& p, const BackPen& pen)
{
    p.fillRect(field, QColor(24, 52, 140));
    const double step = 11;
    p.setPen(pen(QColor(120, 160, 235), 1.4));
    // Both line families run at 45 degrees over the card's full 198-unit height, 11 units apart.
    // Starting at −200 and running to 340 leaves no gaps at either side of the field.
    for (double d = -200; d < 340; d += step) {
        p.drawLine(QPointF(d, 0), QPointF(d + 198, 198));
        p.drawLine(QPointF(d + 198, 0), QPointF(d, 198));
    }
    for (double x = -200; x < 340; x += step) {
        for (int k = -20; k < 40; ++k) {
            const QPointF node(x + k * step / 2.0 + step / 2.0, k * step / 2.0);
            if (int(std::lround((node.x() - node.y()) / step * 2)) % 2 != 0) continue;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255));
            p.drawEllipse(node, 1.3, 1.3);
        }
    }
    // A central medallion.
    const QPointF centre = field.center();
    // The medallion is filled with the background blue, hiding the lattice beneath it.
    p.setBrush(QColor(24, 52, 140));
    p.setPen(pen(QColor(236, 190, 70), 2.2));
    p.drawEllipse(centre, 30, 40);
    p.setPen(pen(QColor(255, 255, 255), 1.0));
    p.drawEllipse(centre, 25, 35);
    // suitPathAt takes a suit, a centre and a width; the spade is centred in the medallion.
    p.fillPath(suitPathAt(Suit::Spades, centre, 26), QColor(236, 190, 70));
}

void rosette(QPainter& p, const BackPen& pen)
{
    p.fillRect(field, QColor(168, 22, 40));
    p.setPen(pen(QColor(200, 60, 76), 0.9));
    for (double y = field.top(); y < field.bottom(); y += 5)
        p.drawLine(QPointF(field.left(), y), QPointF(field.right(), y + 3));
    // rose draws petal ellipses rotated evenly over 180 degrees about the centre. An ellipse is
    // symmetric, so half a turn covers every direction; 18 petals end up 10 degrees apart.
    auto rose = [&](QPointF centre, double rx, double ry, int petals, QColor colour, double width) {
        p.setPen(pen(colour, width));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < petals; ++i) {
            p.save();
            p.translate(centre);
            p.rotate(i * 180.0 / petals);
            p.drawEllipse(QPointF(0, 0), rx, ry);
            p.restore();
        }
    };
    const QPointF centre = field.center();
    rose(centre, 56, 17, 18, QColor(255, 214, 220), 0.9);
    rose(centre, 30, 10, 12, QColor(245, 200, 90), 0.9);
    // Corner roses are centred on the field's corners, so the clip in drawBack shows only a
    // quarter of each.
    for (const QPointF& corner : {field.topLeft(), field.topRight(), field.bottomLeft(), field.bottomRight()})
        rose(corner, 36, 11, 12, QColor(255, 214, 220), 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 200, 90));
    p.drawEllipse(centre, 4, 4);
}

void waves(QPainter& p, const BackPen& pen)
{
    p.fillRect(field, QColor(18, 104, 70));
    int row = 0;
    for (double y = field.top() - 6; y < field.bottom() + 6; y += 6.5, ++row) {
        QPainterPath wave;
        for (double x = field.left() - 2; x <= field.right() + 2; x += 1.0) {
            // Each row shifts its phase by 4 units, so neighbouring waves do not stack. The
            // amplitude is 3.2 and the period is 2π·9 ≈ 56.5 units.
            const double yy = y + 3.2 * std::sin((x + row * 4.0) / 9.0);
            // x starts at exactly this value, so the test is true only for the first point, which
            // starts the path.
            if (x == field.left() - 2)
                wave.moveTo(x, yy);
            else
                wave.lineTo(x, yy);
        }
        // Every third row, starting with row 0, is gold; the others are pale green.
        p.strokePath(wave, pen(row % 3 == 0 ? QColor(240, 200, 80) : QColor(140, 220, 170), 1.2));
    }
    // Oval cartouche with a club.
    const QPointF centre = field.center();
    p.setPen(pen(QColor(240, 200, 80), 2.2));
    p.setBrush(QColor(12, 80, 52));
    p.drawEllipse(centre, 28, 22);
    p.fillPath(suitPathAt(Suit::Clubs, centre, 24), QColor(240, 200, 80));
}

void quilt(QPainter& p, const BackPen& pen)
{
    p.fillRect(field, QColor(92, 36, 128));
    const double step = 16;
    for (int i = -2; i < 12; ++i) {
        for (int j = -2; j < 26; ++j) {
            // Odd rows shift half a step, and rows lie half a step apart, so diamonds with
            // half-diagonal step/2 tile edge to edge. Starting i and j at −2 covers the field's
            // top and left edges.
            const QPointF c(field.left() + i * step + (j % 2 ? step / 2 : 0), field.top() + j * step / 2);
            QPainterPath diamond;
            diamond.moveTo(c.x(), c.y() - step / 2);
            diamond.lineTo(c.x() + step / 2, c.y());
            diamond.lineTo(c.x(), c.y() + step / 2);
            diamond.lineTo(c.x() - step / 2, c.y());
            diamond.closeSubpath();
            // Shading alternates with the parity of i + j, giving a checkerboard of two purples.
            p.fillPath(diamond, ((i + j) % 2) ? QColor(120, 60, 160) : QColor(76, 26, 108));
            p.strokePath(diamond, pen(QColor(200, 170, 230), 0.8));
            // A small four-pointed star sits on each diamond's top vertex, so stars mark the
            // grid's corners.
            p.fillPath(starPath(QPointF(c.x(), c.y() - step / 2), 2.6, 0.9, 4), QColor(240, 200, 90));
        }
    }
    const QPointF centre = field.center();
    p.setPen(pen(QColor(240, 200, 90), 2.2));
    p.setBrush(QColor(76, 26, 108));
    p.drawEllipse(centre, 24, 24);
    p.fillPath(suitPathAt(Suit::Hearts, centre, 24), QColor(240, 200, 90));
}

void starfield(QPainter& p, const BackPen& pen)
{
    p.fillRect(field, QColor(16, 28, 84));
    for (int j = 0; j < 14; ++j) {
        for (int i = 0; i < 10; ++i) {
            // Odd rows shift 7 units, half the 14-unit column step, staggering the stars.
            const QPointF c(field.left() + 6 + i * 14 + (j % 2) * 7, field.top() + 6 + j * 13.5);
            p.fillPath(starPath(c, 3.6, 1.5, 5), QColor(236, 196, 80));
        }
    }
    const QPointF centre = field.center();
    p.setPen(pen(QColor(236, 196, 80), 2.4));
    p.setBrush(QColor(16, 28, 84));
    p.drawEllipse(centre, 32, 32);
    p.setPen(pen(QColor(236, 196, 80), 1.0));
    p.drawEllipse(centre, 27, 27);
    p.fillPath(starPath(centre, 22, 9, 5), QColor(236, 196, 80));
    p.fillPath(starPath(centre, 12, 5, 5), QColor(200, 40, 50));
}

void concentric(QPainter& p, const BackPen& pen)
{
    p.fillRect(field, QColor(16, 118, 128));
    for (int i = 0; i < 14; ++i) {
        // Each ring shrinks 4.6 units on every side, so the innermost ring, at inset 59.8, is 8.4
        // x 60.4 units.
        const double inset = i * 4.6;
        const QRectF ring = field.adjusted(inset, inset, -inset, -inset);
        if (ring.width() <= 2) break;
        p.setPen(pen(i % 2 ? QColor(200, 240, 238) : QColor(8, 78, 86), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(ring, 6, 6);
    }
    // Chevrons across the corners.
    for (int k = 0; k < 4; ++k) {
        const double d = 10 + k * 6;
        p.setPen(pen(QColor(240, 200, 90), 1.2));
        // Each k draws one diagonal across every field corner at distance d from it, with d from
        // 10 to 28 in steps of 6.
        p.drawLine(QPointF(field.left(), field.top() + d), QPointF(field.left() + d, field.top()));
        p.drawLine(QPointF(field.right(), field.bottom() - d), QPointF(field.right() - d, field.bottom()));
        p.drawLine(QPointF(field.right() - d, field.top()), QPointF(field.right(), field.top() + d));
        p.drawLine(QPointF(field.left(), field.bottom() - d), QPointF(field.left() + d, field.bottom()));
    }
    const QPointF centre = field.center();
    p.fillPath(suitPathAt(Suit::Diamonds, centre, 22), QColor(240, 200, 90));
}

void suitTiles(QPainter& p, const BackPen& pen)
{
    p.fillRect(field, QColor(116, 18, 30));
    const QColor goldInk(232, 190, 84);
    for (int j = 0; j < 12; ++j) {
        for (int i = 0; i < 8; ++i) {
            // (i + 2j) % 4 cycles through the suits along a row, and each row starts two suits
            // further on than the one above.
            const Suit suit = allSuits[(i + j * 2) % 4];
            const QPointF c(field.left() + 8 + i * 16 + (j % 2) * 8, field.top() + 8 + j * 15.5);
            p.fillPath(suitPathAt(suit, c, 8), goldInk);
        }
    }
    const QPointF centre = field.center();
    QPainterPath shield;
    shield.moveTo(centre.x() - 24, centre.y() - 30);
    shield.lineTo(centre.x() + 24, centre.y() - 30);
    shield.lineTo(centre.x() + 24, centre.y() + 4);
    shield.quadTo(centre.x() + 22, centre.y() + 24, centre.x(), centre.y() + 34);
    shield.quadTo(centre.x() - 22, centre.y() + 24, centre.x() - 24, centre.y() + 4);
    shield.closeSubpath();
    p.setPen(pen(goldInk, 2.2));
    p.setBrush(QColor(116, 18, 30));
    p.drawPath(shield);
    for (int k = 0; k < 4; ++k) {
        // The four suits form a 2 x 2 grid on the shield: k 0 and 1 sit 14 units above the centre,
        // k 2 and 3 sit 8 below, and odd k are on the right.
        const QPointF at(centre.x() + (k % 2 ? 9 : -9), centre.y() + (k / 2 ? 8 : -14));
        p.fillPath(suitPathAt(allSuits[k], at, 12), goldInk);
    }
}

using Pattern = std::function<void(QPainter&, const BackPen&)>;

// drawBack indexes this list by the day number, so entry i is day i's back, and index must be
// below 7.
const std::array<Pattern, 7>& patterns()
{
    static const std::array<Pattern, 7> list {
        lattice, rosette, waves, quilt, starfield, concentric, suitTiles};
    return list;
}

// One upright back: white margin, the pattern in a framed field, corners as for the faces.
QImage drawBack(int index, QSize size, bool large)
{
    // The small back is filled opaque to its edges. The large one starts transparent so its
    // rounded corners stay clear.
    QImage image = newCanvas(size.width(), size.height(), large ? Qt::transparent : QColor(252, 252, 250));
    QPainter p(&image);
    prepare(p);
    if (large) {
        p.setPen(QPen(QColor(90, 90, 90), 1.0));
        p.setBrush(QColor(252, 252, 250));
        p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0), 8, 8);
    }
    const double unit = size.width() / 146.0;
    // x and y are scaled separately because the small card is not quite in proportion: 94/198 ≈
    // 0.475 against 69/146 ≈ 0.473.
    p.scale(unit, size.height() / 198.0);
    const BackPen pen {unit};
    // Saving and restoring limits the clip to the pattern, so the frame rules drawn afterwards can
    // lie on the field's edge.
    p.save();
    p.setClipRect(field);
    patterns()[index](p, pen);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(255, 255, 255), 2.0));
    p.drawRect(field.adjusted(3, 3, -3, -3));
    p.setPen(pen(QColor(60, 60, 60), 0.8));
    p.drawRect(field);
    // The painter is ended before setPixel writes directly into the image.
    p.end();
    if (!large) {
        const QRgb black = qRgb(0, 0, 0);
        // The small back's four corner pixels are set black, as drawFace does for the small faces.
        image.setPixel(0, 0, black);
        image.setPixel(image.width() - 1, 0, black);
        image.setPixel(0, image.height() - 1, black);
        image.setPixel(image.width() - 1, image.height() - 1, black);
    }
    return image;
}

} // namespace

void addCardBacks(ImageSet& set)
{
    static const char* const days[] = {"Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th", "Ob05Fr", "Ob06Su", "Ob07Su"};
    for (int i = 0; i < 7; ++i) {
        const QString day = days[i];
        const QImage small = drawBack(i, QSize(69, 94), false);
        const QImage large = drawBack(i, QSize(146, 198), true);
        set.add(day, FileKind::Bmp, small);
        // "R" marks the turned picture and "B" the large one. Small pictures are written as BMP;
        // large ones as PNG, which keeps their transparent corners.
        set.add(day + "R", FileKind::Bmp, rotated(small, 90));
        set.add(day + "B", FileKind::Png, large);
        set.add(day + "RB", FileKind::Png, rotated(large, 90));
    }
}

} // namespace imagegen
