/*
 * Builds each suit outline once in its own unit box and hands out copies scaled and centred into a
 * caller's box. The spade and club are joined with a stem by path union, and unitPath caches all
 * four in enum order. suitPath and suitPathAt work from the shape's bounding box, so the outline's
 * own coordinate scale does not matter.
 */
#include "Suits.h"

#include <QTransform>

namespace imagegen {

namespace {

// Each shape is drawn in a unit box: x 0..1, y 0..aspect.
QPainterPath unitHeart()
{
    QPainterPath p;
    p.moveTo(0.5, 1.0);
    p.cubicTo(0.42, 0.84, 0.0, 0.66, 0.0, 0.33);
    p.cubicTo(0.0, 0.12, 0.14, 0.0, 0.27, 0.0);
    p.cubicTo(0.39, 0.0, 0.47, 0.08, 0.5, 0.2);
    p.cubicTo(0.53, 0.08, 0.61, 0.0, 0.73, 0.0);
    p.cubicTo(0.86, 0.0, 1.0, 0.12, 1.0, 0.33);
    p.cubicTo(1.0, 0.66, 0.58, 0.84, 0.5, 1.0);
    p.closeSubpath();
    return p;
}

QPainterPath unitDiamond()
{
    QPainterPath p;
    // The diamond is 1.2 units tall for 1 wide, so its aspect is 1.2.
    const double h = 1.2;
    p.moveTo(0.5, 0.0);
    p.quadTo(0.72, 0.32 * h, 1.0, 0.5 * h);
    p.quadTo(0.72, 0.68 * h, 0.5, h);
    p.quadTo(0.28, 0.68 * h, 0.0, 0.5 * h);
    p.quadTo(0.28, 0.32 * h, 0.5, 0.0);
    p.closeSubpath();
    return p;
}

// A stem that is thin at the top and flares between x 0.27 and 0.73 at the bottom; the union with
// a body overlaps it from top downward.
QPainterPath unitStem(double top, double bottom)
{
    QPainterPath p;
    p.moveTo(0.47, top);
    p.cubicTo(0.46, bottom - 0.1, 0.38, bottom - 0.03, 0.27, bottom);
    p.lineTo(0.73, bottom);
    p.cubicTo(0.62, bottom - 0.03, 0.54, bottom - 0.1, 0.53, top);
    p.closeSubpath();
    return p;
}

QPainterPath unitSpade()
{
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    p.cubicTo(0.58, 0.16, 1.0, 0.36, 1.0, 0.64);
    p.cubicTo(1.0, 0.84, 0.86, 0.92, 0.73, 0.92);
    p.cubicTo(0.62, 0.92, 0.54, 0.86, 0.5, 0.76);
    p.cubicTo(0.46, 0.86, 0.38, 0.92, 0.27, 0.92);
    p.cubicTo(0.14, 0.92, 0.0, 0.84, 0.0, 0.64);
    p.cubicTo(0.0, 0.36, 0.42, 0.16, 0.5, 0.0);
    p.closeSubpath();
    // Boolean operations flatten curves at a fixed tolerance, so they run at a large scale.
    const QTransform up = QTransform::fromScale(100, 100);
    // The stem starts at 0.7, inside the lobes that end at 0.92, so the union gives one outline;
    // the result is in 0..100 units, which suitPath scales away.
    return up.map(p).united(up.map(unitStem(0.7, 1.1)));
}

QPainterPath unitClub()
{
    QPainterPath p;
    const double r = 0.235;
    p.addEllipse(QPointF(0.5, 0.25), r, r);
    p.addEllipse(QPointF(0.245, 0.63), r, r);
    p.addEllipse(QPointF(0.755, 0.63), r, r);
    // The small middle circle fills the gap where the three lobes meet.
    p.addEllipse(QPointF(0.5, 0.55), 0.13, 0.13);
    // Winding fill makes the overlaps count as inside, and simplified() merges the circles before
    // the stem is added.
    p.setFillRule(Qt::WindingFill);
    const QTransform up = QTransform::fromScale(100, 100);
    return up.map(p).simplified().united(up.map(unitStem(0.6, 1.1)));
}

const QPainterPath& unitPath(Suit suit)
{
    // The array is built on the first call and follows the enum order Hearts, Diamonds, Clubs,
    // Spades, which int(suit) indexes.
    static const QPainterPath paths[] = {unitHeart(), unitDiamond(), unitClub(), unitSpade()};
    return paths[int(suit)];
}

} // namespace

QString suitCode(Suit suit)
{
    static const char* const codes[] = {"Ch", "Bu", "Kr", "Pi"};
    return codes[int(suit)];
}

bool isRed(Suit suit)
{
    return suit == Suit::Hearts || suit == Suit::Diamonds;
}

QColor suitInk(Suit suit)
{
    return isRed(suit) ? QColor(204, 20, 36) : QColor(22, 22, 26);
}

double suitAspect(Suit suit)
{
    return unitPath(suit).boundingRect().height() / unitPath(suit).boundingRect().width();
}

QPainterPath suitPath(Suit suit, const QRectF& box)
{
    const QPainterPath& unit = unitPath(suit);
    const QRectF bounds = unit.boundingRect();
    // The smaller ratio wins, so the shape fits both ways: a 1 × 1.2 diamond in a 14 × 15 box
    // scales by min(14, 12.5) = 12.5 and comes out 12.5 wide and 15 tall.
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t.map(unit);
}

QPainterPath suitPathAt(Suit suit, QPointF centre, double width)
{
    // Deriving the height from the aspect makes the box match the shape, so the result is exactly
    // the asked width.
    const double height = width * suitAspect(suit);
    return suitPath(suit, QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height));
}

} // namespace imagegen
