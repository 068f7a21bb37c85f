/*
 * Turns a suit and a suit-sign system into a vector path of a given width centred on a point. Each
 * of the four sign systems maps suits 1 to 4 onto one of thirteen shapes. The four French shapes
 * come from imagegen's suit paths. The other nine are built here by boolean operations on
 * ellipses, rectangles and curves in a 100-unit box, cached once in a static array, and then
 * translated and scaled to fit. SignAspect gives the height-to-width ratio that callers use to
 * size the sign before asking for it.
 */
#include "tools/deckpack/SuitShapes.h"

#include "tools/imagegen/Suits.h"

#include <QTransform>
#include <array>
#include <cmath>

namespace deckart {

namespace {

enum class Shape { Heart, Diamond, Club, Spade, Bell, Acorn, Leaf, Rose, Shield, Cup, Coin, Baton, Sword };

// Suits count from 1, so the index runs from 0 to 3. Any sign system not listed falls back to
// French.
Shape ShapeOf(SuitSigns signs, Suit suit)
{
    const int i = int(suit) - 1;
    static const Shape french[] = {Shape::Heart, Shape::Diamond, Shape::Club, Shape::Spade};
    static const Shape german[] = {Shape::Heart, Shape::Bell, Shape::Acorn, Shape::Leaf};
    static const Shape swiss[] = {Shape::Rose, Shape::Bell, Shape::Acorn, Shape::Shield};
    static const Shape spanish[] = {Shape::Cup, Shape::Coin, Shape::Baton, Shape::Sword};
    switch (signs) {
    case SuitSigns::German:
        return german[i];
    case SuitSigns::Swiss:
        return swiss[i];
    case SuitSigns::Spanish:
        return spanish[i];
    default:
        return french[i];
    }
}

// Only the French shapes reach this mapping. Every other shape lands on the Hearts branch, but its
// result is never used for them.
imagegen::Suit FrenchOf(Shape shape)
{
    switch (shape) {
    case Shape::Diamond:
        return imagegen::Suit::Diamonds;
    case Shape::Club:
        return imagegen::Suit::Clubs;
    case Shape::Spade:
        return imagegen::Suit::Spades;
    default:
        return imagegen::Suit::Hearts;
    }
}

// Shapes of their own are drawn in a unit box, x 0..1 and y 0..aspect, at scale 100 so that the
// boolean operations keep their curves smooth.
double Aspect(Shape shape)
{
    switch (shape) {
    case Shape::Bell:
        return 1.1;
    case Shape::Acorn:
        return 1.35;
    case Shape::Leaf:
        return 1.3;
    case Shape::Rose:
        return 1.0;
    case Shape::Shield:
        return 1.2;
    case Shape::Cup:
        return 1.25;
    case Shape::Coin:
        return 1.0;
    case Shape::Baton:
        return 1.9;
    case Shape::Sword:
        return 2.1;
    default:
        // The four French shapes take their proportions from imagegen, so they match the paths
        // suitPathAt draws.
        return imagegen::suitAspect(FrenchOf(shape));
    }
}

QPainterPath Ellipse(double cx, double cy, double rx, double ry)
{
    QPainterPath p;
    // Unit-box coordinates are multiplied by 100 here and in Rect, so the shape builders can work
    // in fractions of the width.
    p.addEllipse(QPointF(cx * 100, cy * 100), rx * 100, ry * 100);
    return p;
}

QPainterPath Rect(double x, double y, double w, double h)
{
    QPainterPath p;
    p.addRect(x * 100, y * 100, w * 100, h * 100);
    return p;
}

QPainterPath Bell()
{
    // The bell's body is a circle cut by a thin band at y 0.6–0.65 and by a small hole near its
    // bottom, with a hollow ring on top.
    QPainterPath body = Ellipse(0.5, 0.62, 0.45, 0.45);
    body = body.subtracted(Rect(0.05, 0.6, 0.9, 0.05));
    body = body.subtracted(Ellipse(0.5, 0.86, 0.06, 0.06));
    QPainterPath ring = Ellipse(0.5, 0.12, 0.1, 0.1).subtracted(Ellipse(0.5, 0.12, 0.05, 0.05));
    return body.united(ring);
}

QPainterPath Acorn()
{
    // The nut is the part of a tall ellipse below y 0.62, and the cap is the part of a wide
    // ellipse between y 0.2 and 0.62. The final thin cut at y 0.645 separates the two.
    QPainterPath nut = Ellipse(0.5, 0.86, 0.3, 0.42).intersected(Rect(0, 0.62, 1, 1));
    QPainterPath cap = Ellipse(0.5, 0.62, 0.42, 0.3).intersected(Rect(0, 0.2, 1, 0.42));
    cap = cap.united(Rect(0.08, 0.58, 0.84, 0.06));
    const QPainterPath stem = Rect(0.46, 0.12, 0.08, 0.22);
    return nut.united(cap).united(stem).subtracted(Rect(0, 0.645, 1, 0.025));
}

QPainterPath Leaf()
{
    QPainterPath p;
    // The outline is given directly in 100-scale points, from the tip at y 0 to a rounded base at
    // y 108.
    p.moveTo(50, 0);
    p.cubicTo(75, 20, 100, 45, 95, 75);
    p.cubicTo(90, 100, 65, 108, 50, 108);
    p.cubicTo(35, 108, 10, 100, 5, 75);
    p.cubicTo(0, 45, 25, 20, 50, 0);
    p.closeSubpath();
    QPainterPath vein = Rect(0.485, 0.2, 0.03, 0.8);
    // A vein 3 units wide is cut down the middle. The stem then adds y 1.0 to 1.3, which reaches
    // the full 1.3 aspect.
    return p.subtracted(vein).united(Rect(0.46, 1.0, 0.08, 0.3));
}

QPainterPath Rose()
{
    QPainterPath petals;
    for (int i = 0; i < 5; ++i) {
        // Five petals sit 72° apart, starting straight up at −90°, each 0.26 from the centre.
        const double a = (-90 + i * 72) * M_PI / 180;
        petals = petals.united(Ellipse(0.5 + 0.26 * std::cos(a), 0.5 + 0.26 * std::sin(a), 0.24, 0.24));
    }
    petals = petals.united(Ellipse(0.5, 0.5, 0.3, 0.3));
    // A ring is cut out of the middle and a smaller dot is put back inside it.
    return petals.subtracted(Ellipse(0.5, 0.5, 0.12, 0.12)).united(Ellipse(0.5, 0.5, 0.07, 0.07));
}

QPainterPath Shield()
{
    QPainterPath p;
    // The shield has a flat top and straight sides down to y 55, then curves to a point at y 120,
    // which is its 1.2 aspect.
    p.moveTo(0, 0);
    p.lineTo(100, 0);
    p.lineTo(100, 55);
    p.cubicTo(100, 90, 70, 108, 50, 120);
    p.cubicTo(30, 108, 0, 90, 0, 55);
    p.closeSubpath();
    return p.subtracted(Rect(0.1, 0.1, 0.8, 0.12));
}

QPainterPath Cup()
{
    // The bowl is the lower half of an ellipse centred at y 0.12, topped by a rim rectangle.
    QPainterPath bowl = Ellipse(0.5, 0.12, 0.48, 0.5).intersected(Rect(0, 0.12, 1, 1));
    bowl = bowl.united(Rect(0.02, 0.06, 0.96, 0.1));
    const QPainterPath stem = Rect(0.43, 0.6, 0.14, 0.45);
    const QPainterPath knot = Ellipse(0.5, 0.8, 0.13, 0.07);
    const QPainterPath foot = Ellipse(0.5, 1.17, 0.34, 0.1);
    return bowl.united(stem).united(knot).united(foot).subtracted(Rect(0.08, 0.2, 0.84, 0.04));
}

QPainterPath Coin()
{
    // An outer ring plus an inner disc with a hole, all centred.
    QPainterPath p = Ellipse(0.5, 0.5, 0.5, 0.5).subtracted(Ellipse(0.5, 0.5, 0.4, 0.4));
    p = p.united(Ellipse(0.5, 0.5, 0.3, 0.3)).subtracted(Ellipse(0.5, 0.5, 0.12, 0.12));
    return p;
}

QPainterPath Baton()
{
    QPainterPath p;
    // A tapered staff from a rounded top near y 0 down to y 190, which is its 1.9 aspect.
    p.moveTo(38, 190);
    p.lineTo(26, 20);
    p.cubicTo(26, 0, 74, 0, 74, 20);
    p.lineTo(62, 190);
    p.closeSubpath();
    for (double y : {0.55, 0.95, 1.35})
        p = p.united(Ellipse(y < 1.0 ? 0.25 : 0.72, y, 0.12, 0.08));
    return p.subtracted(Rect(0.35, 0.3, 0.3, 0.03));
}

QPainterPath Sword()
{
    QPainterPath blade;
    // The blade runs from y 60 down to its point at y 210, which is the 2.1 aspect. The
    // crossguard, grip and pommel are added above it.
    blade.moveTo(42, 60);
    blade.lineTo(58, 60);
    blade.lineTo(56, 195);
    blade.lineTo(50, 210);
    blade.lineTo(44, 195);
    blade.closeSubpath();
    QPainterPath p = blade.united(Rect(0.1, 0.5, 0.8, 0.1)).united(Rect(0.44, 0.12, 0.12, 0.4));
    return p.united(Ellipse(0.5, 0.1, 0.1, 0.1));
}

QPainterPath UnitShape(Shape shape)
{
    switch (shape) {
    case Shape::Bell:
        return Bell();
    case Shape::Acorn:
        return Acorn();
    case Shape::Leaf:
        return Leaf();
    case Shape::Rose:
        return Rose();
    case Shape::Shield:
        return Shield();
    case Shape::Cup:
        return Cup();
    case Shape::Coin:
        return Coin();
    case Shape::Baton:
        return Baton();
    case Shape::Sword:
        return Sword();
    default:
        // French shapes get an empty path here; SuitSign returns before it reads their slots.
        return {};
    }
}

} // namespace

double SignAspect(SuitSigns signs, Suit suit)
{
    return Aspect(ShapeOf(signs, suit));
}

QPainterPath SuitSign(SuitSigns signs, Suit suit, QPointF centre, double width)
{
    const Shape shape = ShapeOf(signs, suit);
    switch (shape) {
    case Shape::Heart:
    case Shape::Diamond:
    case Shape::Club:
    case Shape::Spade:
        return imagegen::suitPathAt(FrenchOf(shape), centre, width);
    default:
        break;
    }
    // Built once, before any drawing thread reads them.
    static const std::array<QPainterPath, 13> units = [] {
        std::array<QPainterPath, 13> all;
        for (int i = 0; i < 13; ++i)
            all[i] = UnitShape(Shape(i));
        return all;
    }();
    const QPainterPath& unit = units[int(shape)];
    QTransform t;
    // The box's top-left corner is set so that its centre lands on the point. For example, a bell
    // (aspect 1.1) with width 32 at (50, 50) starts at (34, 32.4) and is 32 × 35.2 once the
    // 100-unit shape is scaled by 0.32.
    t.translate(centre.x() - width / 2, centre.y() - width * Aspect(shape) / 2);
    t.scale(width / 100, width / 100);
    return t.map(unit);
}

} // namespace deckart
