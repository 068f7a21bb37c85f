// The holidays' own pictures (the flags are in Flags.cpp): simple shapes in one ink with glossy fills.
#include "Album.h"
#include "Art.h"

#include <cmath>

namespace calendarart {

namespace {

// Closing the subpath makes the stroke include the edge from the last point back to the first,
// with a join there.
QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// Strokes only. The brush is cleared first so that a brush left on the painter by an earlier fill
// does not fill this path too.
void Line(QPainter& p, const QPainterPath& path, QColor colour, double width)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

QPainterPath Segment(QPointF a, QPointF b)
{
    QPainterPath path(a);
    path.lineTo(b);
    return path;
}

// Trunk first, then the tiers from the widest at the bottom up, so each tier covers the one below.
// The bottom tier's base at y 108 hides the trunk's top at y 104, and the garland, baubles and
// star go over the tiers.
void FirTree(QPainter& p)
{
    p.fillRect(QRectF(48, 104, 12, 16), QColor(120, 70, 30));
    p.setPen(QPen(kInk, 2));
    p.drawRect(QRectF(48, 104, 12, 16));
    const QColor green(30, 130, 60);
    // Each tuple holds the apex y, half the base width and the base y; e.g. the bottom tier runs
    // from (54, 62) down to a base from x 10 to 98 at y 108.
    for (const auto& [top, half, bottom] : {std::tuple{62.0, 44.0, 108.0}, {40.0, 34.0, 82.0}, {18.0, 24.0, 58.0}}) {
        Outlined(p, Polygon({{54, top}, {54 + half, bottom}, {54 - half, bottom}}), Gloss(QRectF(10, top, 88, bottom - top), green));
    }
    // Tinsel and baubles.
    QPainterPath garland;
    garland.moveTo(30, 70);
    garland.quadTo(54, 84, 78, 66);
    // The second moveTo starts a separate strand, so the two swags are not joined by a line.
    garland.moveTo(22, 96);
    garland.quadTo(56, 110, 88, 92);
    Line(p, garland, QColor(250, 220, 80), 2);
    const QColor baubles[] = {QColor(220, 30, 40), QColor(40, 90, 220), QColor(250, 190, 30), QColor(200, 60, 200)};
    const QPointF spots[] = {{44, 50}, {64, 72}, {38, 86}, {70, 98}, {54, 92}, {60, 44}, {32, 102}, {80, 84}};
    // Baubles cycle through four colours by i % 4, so spots 0 and 4 are red, 1 and 5 blue, and so
    // on.
    for (int i = 0; i < 8; ++i) Outlined(p, Circle(spots[i], 4.5), Shine(spots[i], 4.5, baubles[i % 4]), 1.2);
    Outlined(p, Star({54, 16}, 12, 5, 5), Shine({54, 16}, 12, QColor(255, 200, 30)), 1.6);
}

void KnowledgeBook(QPainter& p)
{
    // An open book with a student's cap on it.
    Outlined(p, Polygon({{8, 80}, {54, 90}, {100, 80}, {100, 116}, {54, 126}, {8, 116}}), QColor(30, 70, 160));
    // The two pages meet at the spine x 54 over the blue cover. The cap comes after the book: band
    // under board, then the cord from the board's middle to the tassel.
    Outlined(p, Polygon({{12, 74}, {54, 84}, {54, 120}, {12, 110}}), QColor(252, 250, 240), 1.8);
    Outlined(p, Polygon({{96, 74}, {54, 84}, {54, 120}, {96, 110}}), QColor(245, 242, 230), 1.8);
    p.setPen(QPen(QColor(150, 150, 160), 1.2));
    // Four ruled lines per page, 7 px apart, each sloping 7 px toward the spine like the page tops
    // (74 to 84).
    for (int k = 0; k < 4; ++k) {
        p.drawLine(QPointF(18, 84 + k * 7), QPointF(48, 91 + k * 7));
        p.drawLine(QPointF(60, 91 + k * 7), QPointF(90, 84 + k * 7));
    }
    Outlined(p, Polygon({{36, 44}, {72, 44}, {70, 60}, {38, 60}}), QColor(35, 35, 45));
    Outlined(p, Polygon({{54, 20}, {100, 38}, {54, 54}, {8, 38}}), Gloss(QRectF(8, 20, 92, 34), QColor(45, 45, 60)));
    Line(p, [] {
        QPainterPath cord(QPointF(54, 37));
        cord.lineTo(88, 44);
        cord.lineTo(88, 62);
        return cord;
    }(), QColor(240, 190, 40), 2.4);
    Outlined(p, Ellipse({88, 66}, 4, 6), QColor(240, 190, 40), 1.2);
}

void Order(QPainter& p)
{
    // Gold rays, a red star, and the ribbon it hangs from.
    Outlined(p, Polygon({{34, 4}, {74, 4}, {70, 30}, {38, 30}}), QColor(160, 20, 30));
    // The white stripe lies over the red ribbon. Rays, red star, centre disc and small star follow
    // back to front, each covering the middle of the one before.
    p.fillRect(QRectF(50, 4, 8, 26), QColor(250, 250, 250));
    Outlined(p, Star({54, 78}, 48, 24, 16, -90), Shine({54, 78}, 46, QColor(230, 180, 50)), 1.6);
    Outlined(p, Star({54, 78}, 34, 14, 5), Shine({54, 76}, 30, QColor(210, 25, 35)), 1.8);
    Outlined(p, Circle({54, 78}, 10), Shine({54, 78}, 10, QColor(240, 200, 70)), 1.4);
    Outlined(p, Star({54, 78}, 6, 2.5, 5), QColor(210, 25, 35), 1);
}

void Hearts(QPainter& p)
{
    // The arrow is stroked after both hearts so its shaft crosses over the big one. The gold head
    // sits at the shaft's end (86, 36) and the white fletching at its start (8, 92).
    Outlined(p, Heart({40, 62}, 54), Shine({40, 58}, 30, QColor(225, 25, 50)), 2.4);
    Outlined(p, Heart({78, 96}, 34), Shine({78, 92}, 20, QColor(245, 110, 150)), 2.2);
    // Cupid's arrow through the big one.
    Line(p, Segment({8, 92}, {86, 36}), kInk, 3);
    Outlined(p, Polygon({{86, 36}, {74, 38}, {82, 46}}), QColor(240, 190, 40), 1.4);
    Outlined(p, Polygon({{8, 92}, {4, 82}, {16, 86}}), QColor(250, 250, 250), 1.2);
}

void GeorgeRibbon(QPainter& p)
{
    // The path rises from the left tail, loops over the top with two curves and crosses down to
    // the right tail.
    QPainterPath loop;
    loop.moveTo(30, 122);
    loop.lineTo(60, 64);
    loop.cubicTo(76, 34, 70, 12, 54, 12);
    loop.cubicTo(38, 12, 32, 34, 48, 64);
    loop.lineTo(78, 122);
    const QColor black(25, 20, 20), orange(245, 140, 20);
    // Three strokes of falling width on one path make the stripes: 22 black, 15 orange, then 6
    // black. This leaves black edges 3.5 px wide, orange stripes 4.5 px wide and a black middle.
    Line(p, loop, black, 22);
    Line(p, loop, orange, 15);
    Line(p, loop, black, 6);
    // Cut ends of the tails.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 0));
}

void EightOfMarch(QPainter& p)
{
    // Two ellipses in one path form the figure eight. Stroking it 15 px in ink and then 10 px in
    // pink leaves a 2.5 px ink rim on each side.
    const QPainterPath eight = [] {
        QPainterPath e;
        e.addEllipse(QPointF(64, 38), 18, 16);
        e.addEllipse(QPointF(64, 80), 24, 22);
        return e;
    }();
    Line(p, eight, kInk, 15);
    Line(p, eight, QColor(220, 40, 120), 10);
    // A sprig of mimosa in front.
    Line(p, [] {
        QPainterPath stem(QPointF(18, 124));
        stem.quadTo(22, 90, 40, 70);
        // moveTo starts a side branch from the stem without a connecting line.
        stem.moveTo(22, 100);
        stem.quadTo(8, 90, 6, 76);
        return stem;
    }(), QColor(60, 130, 40), 3);
    // The blossoms are drawn after the stem so they cover its tips.
    const QPointF balls[] = {{40, 68}, {34, 62}, {44, 60}, {30, 72}, {6, 72}, {12, 78}, {4, 82}, {38, 76}};
    for (const QPointF& b : balls) Outlined(p, Circle(b, 5), Shine(b, 5, QColor(250, 215, 30)), 1.2);
    Outlined(p, Ellipse({14, 110}, 10, 4), QColor(80, 160, 60), 1.2);
}

void Shamrock(QPainter& p)
{
    // The stem is drawn first so the leaves cover its top end at (54, 66).
    Line(p, [] {
        QPainterPath stem(QPointF(54, 66));
        stem.cubicTo(58, 90, 66, 110, 80, 124);
        return stem;
    }(), QColor(40, 110, 40), 6);
    // Three leaves sit 120° apart, with centres 22 px from (54, 62). Each heart is built at the
    // origin, turned by angle + 90 (−90 gives 0°, 30 gives 120°) and moved to its centre.
    for (const double angle : {-90.0, 30.0, 150.0}) {
        const double a = angle * M_PI / 180;
        const QPointF c = QPointF(54, 62) + QPointF(std::cos(a) * 22, std::sin(a) * 22);
        QPainterPath leaf = Heart(QPointF(0, 0), 40);
        QTransform turn;
        turn.translate(c.x(), c.y());
        turn.rotate(angle - 90 + 180);
        Outlined(p, turn.map(leaf), Shine(c, 20, QColor(50, 170, 60)));
    }
}

void Jester(QPainter& p)
{
    // A laughing face under a two-pointed fool's cap with bells.
    Outlined(p, Polygon({{20, 56}, {6, 14}, {54, 46}}), Gloss(QRectF(6, 14, 48, 42), QColor(220, 30, 40)));
    Outlined(p, Polygon({{88, 56}, {102, 14}, {54, 46}}), Gloss(QRectF(54, 14, 48, 42), QColor(40, 160, 60)));
    // The bells sit on the cap's tips at (6, 14) and (102, 14). The face, band and features are
    // drawn after them.
    Outlined(p, Circle({6, 12}, 6), Shine({6, 12}, 6, QColor(250, 200, 30)), 1.4);
    Outlined(p, Circle({102, 12}, 6), Shine({102, 12}, 6, QColor(250, 200, 30)), 1.4);
    Outlined(p, Circle({54, 86}, 34), Shine({54, 82}, 34, QColor(255, 215, 60)));
    QPainterPath band;
    // The band is drawn after the face so it covers the line where face and cap meet.
    band.addRoundedRect(QRectF(18, 48, 72, 12), 6, 6);
    Outlined(p, band, QColor(250, 200, 30), 1.8);
    for (const double x : {42.0, 66.0}) {
        // Each eye is an arc from x − 6 to x + 6 with its control at y 72, so it peaks at y 76,
        // for x 42 and 66.
        Line(p, [x] {
            QPainterPath eye(QPointF(x - 6, 80));
            eye.quadTo(x, 72, x + 6, 80);
            return eye;
        }(), kInk, 3);
    }
    QPainterPath mouth(QPointF(34, 92));
    mouth.quadTo(54, 122, 74, 92);
    // Closing adds the straight top edge at y 92 over the curved bottom lip.
    mouth.closeSubpath();
    Outlined(p, mouth, QColor(160, 30, 40), 2);
}

void Tulips(QPainter& p)
{
    const QColor stems(50, 130, 50);
    const QPointF heads[] = {{32, 40}, {54, 26}, {78, 42}};
    // Stems go first, then leaves, then cups, so each cup hides its stem's start 10 px below the
    // head.
    for (const QPointF& h : heads) {
        Line(p, [h] {
            QPainterPath stem(h + QPointF(0, 10));
            // All stems end at (54, 118). The control point lies halfway in x between the head and
            // x 54, at y 100; e.g. 43 for the head at x 32.
            stem.quadTo(h.x() + (54 - h.x()) * 0.5, 100, 54, 118);
            return stem;
        }(), stems, 4);
    }
    Outlined(p, [] {
        QPainterPath leaf(QPointF(54, 118));
        leaf.quadTo(20, 100, 18, 72);
        leaf.quadTo(40, 90, 54, 118);
        return leaf;
    }(), QColor(70, 160, 60));
    Outlined(p, [] {
        QPainterPath leaf(QPointF(54, 118));
        leaf.quadTo(88, 100, 92, 76);
        leaf.quadTo(68, 92, 54, 118);
        return leaf;
    }(), QColor(70, 160, 60));
    for (const QPointF& h : heads) {
        QPainterPath cup;
        // The cup's top is a three-pointed crown from (−12, −10) to (12, −10). Two cubics then
        // round the bottom down to 14 px below the head.
        cup.moveTo(h + QPointF(-12, -10));
        cup.lineTo(h + QPointF(-5, -2));
        cup.lineTo(h + QPointF(0, -12));
        cup.lineTo(h + QPointF(5, -2));
        cup.lineTo(h + QPointF(12, -10));
        cup.cubicTo(h + QPointF(14, 8), h + QPointF(6, 14), h + QPointF(0, 14));
        cup.cubicTo(h + QPointF(-6, 14), h + QPointF(-14, 8), h + QPointF(-12, -10));
        Outlined(p, cup, Shine(h, 14, QColor(220, 30, 40)));
    }
    // A gold band covers the stems just above the point where they meet.
    Outlined(p, Polygon({{44, 104}, {64, 104}, {60, 114}, {48, 114}}), QColor(240, 190, 40), 1.4);
}

void Balloons(QPainter& p)
{
    const struct {
        QPointF at;
        QColor colour;
    } balloons[] = {{{30, 44}, QColor(230, 40, 50)}, {{76, 38}, QColor(40, 110, 220)}, {{54, 24}, QColor(250, 200, 30)}};
    // All strings are drawn in their own pass before any balloon, so no string crosses a balloon.
    // Each runs from 24 px below its balloon's centre to (54, 124).
    for (const auto& b : balloons) {
        Line(p, [&b] {
            QPainterPath s(b.at + QPointF(0, 24));
            s.cubicTo(b.at.x() + 6, 80, 50, 96, 54, 124);
            return s;
        }(), QColor(90, 80, 70), 1.4);
    }
    // Balloons are drawn in array order, so the yellow one at (54, 24) lands on top. The knot
    // triangle spans 21 to 27 px below the centre, overlapping the ellipse's bottom at 22.
    for (const auto& b : balloons) {
        Outlined(p, Ellipse(b.at, 18, 22), Shine(b.at, 20, b.colour));
        Outlined(p, Polygon({b.at + QPointF(0, 21), b.at + QPointF(-4, 27), b.at + QPointF(4, 27)}), b.colour, 1.2);
    }
}

void Notes(QPainter& p)
{
    p.setPen(QPen(QColor(120, 120, 140), 1.4));
    for (int k = 0; k < 5; ++k) p.drawLine(QPointF(4, 58 + k * 9), QPointF(104, 50 + k * 9));
    // Each note has a head tilted −20° about the head point. Its stem runs 8 px to the right, from
    // 2 px above the head up to stem px above it.
    const auto note = [&p](QPointF head, double stem) {
        QTransform tilt;
        tilt.translate(head.x(), head.y());
        tilt.rotate(-20);
        Outlined(p, tilt.map(Ellipse({0, 0}, 9, 6.5)), QColor(30, 30, 50), 1.6);
        Line(p, Segment(head + QPointF(8, -2), head + QPointF(8, -stem)), QColor(30, 30, 50), 3);
    };
    note({26, 96}, 56);
    note({62, 88}, 56);
    // The beam joins the first two stems. They stand at x 34 and 70 with tops at y 40 and 32,
    // matching the beam's slope.
    Outlined(p, Polygon({{33, 38}, {71, 30}, {71, 42}, {33, 50}}), QColor(30, 30, 50), 1.4);
    note({90, 104}, 48);
    // The third note (stem x 98, top 104 − 48 = 56) gets a flag instead of a beam.
    Line(p, [] {
        QPainterPath flag(QPointF(98, 56));
        flag.cubicTo(110, 66, 104, 76, 100, 82);
        return flag;
    }(), QColor(30, 30, 50), 3);
}

void Fireworks(QPainter& p)
{
    QPainterPath sky;
    sky.addRoundedRect(QRectF(2, 2, 104, 128), 14, 14);
    QLinearGradient night(0, 0, 0, 130);
    night.setColorAt(0, QColor(10, 15, 50));
    night.setColorAt(1, QColor(40, 30, 100));
    Outlined(p, sky, night, 2);
    const struct {
        QPointF at;
        double r;
        QColor colour;
    } bursts[] = {{{36, 38}, 24, QColor(255, 80, 80)}, {{76, 56}, 22, QColor(120, 200, 255)}, {{44, 88}, 18, QColor(255, 220, 80)}};
    // Each burst has 16 rays, 22.5° apart, from 35% of its radius to the full radius, with a white
    // dot 3 px past each tip; e.g. radius 24 gives rays from 8.4 to 24 px. The pen is set on each
    // pass because the dot step switches it off.
    for (const auto& b : bursts) {
        for (int k = 0; k < 16; ++k) {
            const double a = k * M_PI / 8;
            const QPointF dir(std::cos(a), std::sin(a));
            p.setPen(QPen(b.colour, 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(b.at + dir * b.r * 0.35, b.at + dir * b.r);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(b.at + dir * (b.r + 3), 1.3, 1.3);
        }
    }
    // A rocket's trail rising from the ground.
    Line(p, Segment({84, 124}, {76, 84}), QColor(255, 200, 120, 180), 2);
    // Clipping to the sky keeps the ground strip inside the sky's rounded bottom corners.
    p.setClipPath(sky);
    p.fillRect(QRectF(2, 116, 104, 14), QColor(20, 20, 30));
}

void Guitar(QPainter& p)
{
    // The transform turns by 30° about (54, 66): move that point to the origin, rotate, move back.
    // Every part goes through it, so the guitar tilts as one piece.
    QTransform tilt;
    tilt.translate(54, 66);
    tilt.rotate(30);
    tilt.translate(-54, -66);
    QPainterPath body;
    body.addEllipse(QPointF(54, 96), 26, 24);
    body.addEllipse(QPointF(54, 64), 19, 17);
    // simplified merges the two ellipses into one outline with no inner overlap edge.
    body = body.simplified();
    QPainterPath neck;
    neck.addRect(QRectF(50, 4, 8, 58));
    QPainterPath head;
    head.addRoundedRect(QRectF(46, -8, 16, 16), 3, 3);
    // Neck and head are drawn first so the body covers the neck's lower end.
    Outlined(p, tilt.map(neck), QColor(110, 60, 30), 1.8);
    Outlined(p, tilt.map(head), QColor(60, 30, 15), 1.6);
    // The gradient's centre is mapped too, so the shading follows the tilted body.
    QRadialGradient burst(tilt.map(QPointF(54, 90)), 34);
    burst.setColorAt(0, QColor(250, 200, 80));
    burst.setColorAt(0.6, QColor(220, 110, 30));
    burst.setColorAt(1, QColor(90, 35, 15));
    Outlined(p, tilt.map(body), burst);
    Outlined(p, tilt.map(Circle({54, 74}, 8)), QColor(30, 15, 10), 1.4);
    Outlined(p, tilt.map(QPainterPath([] {
        QPainterPath bridge;
        bridge.addRect(QRectF(44, 100, 20, 5));
        return bridge;
    }())), QColor(40, 20, 10), 1.2);
    p.setPen(QPen(QColor(235, 235, 220), 0.8));
    // Three strings run from the top of the neck (y 0) over the sound hole to the bridge at y 100
    // to 105.
    for (const double x : {51.5, 53.5, 55.5}) p.drawLine(tilt.map(QPointF(x, 0)), tilt.map(QPointF(x, 102)));
}

void Dove(QPainter& p)
{
    // The sky disc goes behind, then the body, the wing over the body, the beak, the eye and the
    // twig at the beak tip.
    Outlined(p, Circle({54, 66}, 50), Shine({54, 60}, 50, QColor(150, 200, 245)), 1.6);
    QPainterPath bird;
    bird.moveTo(22, 60);
    bird.cubicTo(30, 50, 42, 52, 48, 58);
    bird.cubicTo(60, 66, 74, 70, 90, 64);
    bird.lineTo(100, 80);
    bird.lineTo(84, 78);
    bird.cubicTo(70, 90, 44, 88, 34, 70);
    bird.cubicTo(30, 66, 26, 64, 22, 60);
    Outlined(p, bird, QColor(252, 252, 255));
    QPainterPath wing;
    wing.moveTo(46, 64);
    wing.cubicTo(50, 40, 66, 24, 84, 20);
    wing.cubicTo(80, 34, 76, 52, 64, 68);
    wing.closeSubpath();
    Outlined(p, wing, Gloss(QRectF(46, 20, 38, 48), QColor(240, 244, 250)));
    Outlined(p, Polygon({{22, 60}, {12, 64}, {23, 65}}), QColor(245, 160, 40), 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(30, 59), 1.8, 1.8);
    // An olive twig in the beak.
    Line(p, Segment({14, 64}, {8, 84}), QColor(90, 120, 40), 2);
    for (const QPointF& leaf : {QPointF(10, 70), QPointF(14, 78), QPointF(6, 80)}) {
        Outlined(p, Ellipse(leaf, 4, 2), QColor(110, 160, 50), 1);
    }
}

void Computer(QPainter& p)
{
    QPainterPath frame;
    frame.addRoundedRect(QRectF(6, 14, 96, 70), 6, 6);
    Outlined(p, frame, Gloss(QRectF(6, 14, 96, 70), QColor(180, 185, 195)));
    // The screen is inset 7 px inside the frame.
    p.fillRect(QRectF(13, 21, 82, 54), QColor(15, 30, 60));
    // "</>" on the screen.
    const QColor code(90, 240, 120);
    Line(p, [] {
        QPainterPath c(QPointF(36, 36));
        c.lineTo(24, 48);
        c.lineTo(36, 60);
        c.moveTo(72, 36);
        c.lineTo(84, 48);
        c.lineTo(72, 60);
        c.moveTo(60, 32);
        c.lineTo(48, 64);
        return c;
    }(), code, 4);
    Outlined(p, Polygon({{44, 84}, {64, 84}, {68, 98}, {40, 98}}), QColor(160, 165, 175), 1.8);
    QPainterPath keyboard;
    keyboard.addRoundedRect(QRectF(10, 104, 88, 20), 4, 4);
    Outlined(p, keyboard, QColor(200, 205, 215), 1.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 125, 140));
    // Two rows of nine keys at a 9.3 px pitch. The last key spans about x 89.4 to 96.4, inside the
    // keyboard's 10 to 98.
    for (int row = 0; row < 2; ++row) {
        for (int k = 0; k < 9; ++k) p.drawRect(QRectF(15 + k * 9.3, 108 + row * 7, 7, 4.5));
    }
}

void Spectacles(QPainter& p)
{
    // A walking stick behind round spectacles.
    Line(p, [] {
        QPainterPath cane(QPointF(70, 126));
        cane.lineTo(70, 30);
        cane.cubicTo(70, 10, 96, 10, 96, 30);
        return cane;
    }(), kInk, 10);
    // The same cane path is stroked 10 px in ink and then 6 px in brown, leaving a 2 px ink
    // outline.
    Line(p, [] {
        QPainterPath cane(QPointF(70, 126));
        cane.lineTo(70, 30);
        cane.cubicTo(70, 10, 96, 10, 96, 30);
        return cane;
    }(), QColor(150, 90, 40), 6);
    for (const double x : {28.0, 74.0}) {
        // Each lens gets a see-through tint (alpha 170), a 5 px frame and a white glint. Qt arcs
        // count in sixteenths of a degree, counter-clockwise from three o'clock, so the glint
        // starts at 100° and sweeps 60° over the upper left.
        Outlined(p, Circle({x, 76}, 20), QColor(210, 235, 250, 170), 1);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(120, 80, 30), 5));
        p.drawEllipse(QPointF(x, 76), 20, 20);
        p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(x - 13, 63, 26, 26), 100 * 16, 60 * 16);
    }
    Line(p, [] {
        // The bridge runs from x 46 to 56, past the lens rims at 48 and 54, so it overlaps both
        // frames.
        QPainterPath bridge(QPointF(46, 72));
        bridge.quadTo(51, 64, 56, 72);
        return bridge;
    }(), QColor(120, 80, 30), 4);
}

void Chalkboard(QPainter& p)
{
    QPainterPath frame;
    frame.addRoundedRect(QRectF(4, 10, 100, 76), 4, 4);
    Outlined(p, frame, QColor(150, 95, 45));
    // The green surface is inset 7 px inside the wooden frame.
    p.fillRect(QRectF(11, 17, 86, 62), QColor(30, 90, 60));
    const QColor chalk(240, 240, 230);
    Line(p, [] {
        QPainterPath a(QPointF(18, 62));
        a.lineTo(27, 30);
        a.lineTo(36, 62);
        a.moveTo(22, 50);
        a.lineTo(32, 50);
        // B
        a.moveTo(44, 30);
        a.lineTo(44, 62);
        a.moveTo(44, 30);
        a.cubicTo(60, 30, 60, 46, 44, 46);
        a.cubicTo(62, 46, 62, 62, 44, 62);
        // C
        a.moveTo(86, 34);
        a.cubicTo(74, 24, 64, 38, 66, 48);
        a.cubicTo(68, 62, 80, 64, 86, 58);
        return a;
    }(), chalk, 3);
    // The white strip lies on the frame's lower bar, under the writing surface, which ends at y
    // 79.
    p.fillRect(QRectF(60, 80, 30, 4), Qt::white);
    // An apple for the teacher.
    Outlined(p, [] {
        // The apple is two overlapping ellipses merged by simplified into one outline.
        QPainterPath apple;
        apple.addEllipse(QPointF(26, 108), 14, 13);
        apple.addEllipse(QPointF(40, 108), 14, 13);
        return apple.simplified();
    }(), Shine({33, 106}, 18, QColor(215, 30, 35)));
    Line(p, Segment({33, 96}, {36, 86}), QColor(90, 60, 30), 2.4);
    Outlined(p, Ellipse({44, 88}, 7, 3.5), QColor(70, 160, 50), 1.2);
}

void Pumpkin(QPainter& p)
{
    // The stem is drawn first so the lobes, whose tops reach y 36, cover its base.
    Outlined(p, Polygon({{50, 34}, {58, 34}, {62, 16}, {54, 14}}), QColor(70, 120, 40));
    const QColor orange(240, 130, 20);
    // The outer lobes go first (x 28 and 80), then 40 and 68, then the wider middle lobe at 54, so
    // each inner lobe overlaps its neighbours.
    for (const auto& [x, rx] : {std::pair{28.0, 24.0}, {80.0, 24.0}, {40.0, 24.0}, {68.0, 24.0}, {54.0, 26.0}}) {
        Outlined(p, Ellipse({x, 80}, rx, 44), Shine({x, 74}, 40, orange), 2);
    }
    // One radial glow, brightest at (54, 84), fills eyes, nose and mouth so the carved face looks
    // lit from inside.
    QRadialGradient glow(54, 84, 30);
    glow.setColorAt(0, QColor(255, 240, 120));
    glow.setColorAt(1, QColor(240, 160, 20));
    Outlined(p, Polygon({{30, 72}, {44, 58}, {46, 76}}), glow, 1.6);
    Outlined(p, Polygon({{78, 72}, {64, 58}, {62, 76}}), glow, 1.6);
    Outlined(p, Polygon({{50, 84}, {54, 76}, {58, 84}}), glow, 1.4);
    Outlined(p, Polygon({{24, 90}, {34, 104}, {42, 96}, {54, 108}, {66, 96}, {74, 104}, {84, 90}, {76, 112}, {54, 118},
                    {32, 112}}),
        glow, 1.6);
}

void Turkey(QPainter& p)
{
    const QColor feathers[] = {QColor(200, 40, 30), QColor(240, 130, 30), QColor(250, 200, 40), QColor(140, 80, 30)};
    // Nine feathers fan from −170° to −10° in 20° steps around (54, 78). Each ellipse has a
    // half-length of 26 px, sits halfway to a tip 46 px out and is turned along that direction, so
    // it reaches 49 px out. Colours cycle by k % 4.
    for (int k = 0; k < 9; ++k) {
        const double angle = (-170 + k * 20) * M_PI / 180;
        const QPointF tip = QPointF(54, 78) + QPointF(std::cos(angle) * 46, std::sin(angle) * 46);
        QTransform along;
        along.translate((54 + tip.x()) / 2, (78 + tip.y()) / 2);
        along.rotate(angle * 180 / M_PI);
        Outlined(p, along.map(Ellipse({0, 0}, 26, 9)), feathers[k % 4], 1.6);
    }
    // The legs come before the body so it covers their tops at y 108.
    Line(p, Segment({46, 108}, {42, 124}), QColor(230, 150, 40), 3);
    Line(p, Segment({62, 108}, {66, 124}), QColor(230, 150, 40), 3);
    Outlined(p, Ellipse({54, 88}, 22, 24), Shine({54, 84}, 24, QColor(120, 70, 35)));
    // The head is drawn first, then the beak, wattle and eyes over it.
    Outlined(p, Circle({54, 58}, 12), Shine({54, 56}, 12, QColor(150, 95, 55)));
    Outlined(p, Polygon({{52, 60}, {56, 60}, {54, 68}}), QColor(250, 190, 40), 1.2);
    Outlined(p, Ellipse({58, 70}, 3, 6), QColor(220, 30, 40), 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(49, 55), 2, 2);
    p.drawEllipse(QPointF(59, 55), 2, 2);
}

void EasterEggs(QPainter& p)
{
    // Decorated eggs in a nest of grass.
    const struct {
        QPointF at;
        double turn;
        QColor colour;
        QColor trim;
    } eggs[] = {{{32, 78}, -14, QColor(210, 30, 40), QColor(250, 220, 80)},
        {{76, 80}, 14, QColor(40, 110, 210), Qt::white}, {{54, 60}, 0, QColor(250, 200, 40), QColor(60, 160, 60)}};
    // Eggs are drawn in array order, so the yellow one at (54, 60) ends up on top.
    for (const auto& e : eggs) {
        QTransform t;
        t.translate(e.at.x(), e.at.y());
        t.rotate(e.turn);
        QPainterPath egg;
        // The egg is built around the origin: top at y −30, bottom near y 24.5 and about 20 px to
        // each side.
        egg.moveTo(0, -30);
        egg.cubicTo(18, -30, 22, 8, 20, 14);
        egg.cubicTo(18, 28, -18, 28, -20, 14);
        egg.cubicTo(-22, 8, -18, -30, 0, -30);
        Outlined(p, t.map(egg), Shine(e.at, 26, e.colour));
        // Saving, clipping to the egg and combining t lets the trim be written in the egg's own
        // frame and cut at its outline. restore drops both before the next egg.
        p.save();
        p.setClipPath(t.map(egg));
        p.setTransform(t, true);
        p.setPen(QPen(e.trim, 2.6));
        QPainterPath zigzag(QPointF(-22, -2));
        // Eight zigzag steps of 5.5 px run from x −22 to 22, alternating between y −9 and −2.
        for (int k = 0; k < 8; ++k) zigzag.lineTo(-22 + (k + 1) * 5.5, k % 2 ? -2 : -9);
        p.setBrush(Qt::NoBrush);
        p.drawPath(zigzag);
        p.drawLine(QPointF(-22, 8), QPointF(22, 8));
        p.setPen(Qt::NoPen);
        p.setBrush(e.trim);
        for (const double x : {-10.0, 0.0, 10.0}) p.drawEllipse(QPointF(x, 16), 2, 2);
        p.restore();
    }
    // The grass is drawn after the eggs and covers their lower parts. Its 21 points alternate
    // between y 108 and 96, 5.2 px apart from x 2 to 106.
    QPainterPath grass;
    grass.moveTo(2, 124);
    for (int k = 0; k <= 20; ++k) grass.lineTo(2 + k * 5.2, k % 2 ? 96 : 108);
    grass.lineTo(106, 124);
    grass.closeSubpath();
    Outlined(p, grass, Gloss(QRectF(2, 96, 104, 28), QColor(80, 170, 60)), 1.8);
}

void Halo(QPainter& p, QPointF centre, double radius)
{
    // The gradient fades to alpha 0 at the radius, and the disc has that same radius, so no edge
    // shows.
    QRadialGradient halo(centre, radius);
    halo.setColorAt(0, QColor(255, 240, 170, 230));
    halo.setColorAt(1, QColor(255, 220, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(centre, radius, radius);
}

void OrthodoxCross(QPainter& p)
{
    // The halo goes first so it stays behind the cross.
    Halo(p, {54, 56}, 50);
    QPainterPath cross;
    cross.addRect(QRectF(48, 8, 12, 118));
    cross.addRect(QRectF(38, 22, 32, 8));
    cross.addRect(QRectF(18, 42, 72, 11));
    // The slanted foot bar is a polygon. simplified joins it with the three rectangles into one
    // outline with no inner edges.
    cross.addPolygon(QPolygonF({QPointF(30, 92), QPointF(78, 80), QPointF(80, 88), QPointF(32, 100)}));
    Outlined(p, cross.simplified(), Gloss(QRectF(18, 8, 72, 118), QColor(225, 170, 40)), 2.2);
}

void LatinCross(QPainter& p)
{
    Halo(p, {54, 50}, 46);
    p.setPen(QPen(QColor(250, 210, 90, 160), 2));
    // Sixteen faint rays every 22.5°, from 30 to 48 px out of (54, 46).
    for (int k = 0; k < 16; ++k) {
        const double a = k * M_PI / 8;
        p.drawLine(QPointF(54, 46) + QPointF(std::cos(a), std::sin(a)) * 30,
            QPointF(54, 46) + QPointF(std::cos(a), std::sin(a)) * 48);
    }
    QPainterPath cross;
    cross.addRect(QRectF(47, 10, 14, 116));
    cross.addRect(QRectF(22, 36, 64, 14));
    Outlined(p, cross.simplified(), Gloss(QRectF(22, 10, 64, 116), QColor(150, 85, 40)), 2.2);
}

void StarOfBethlehem(QPainter& p)
{
    Outlined(p, Circle({54, 66}, 50), Shine({54, 50}, 60, QColor(25, 35, 100)), 1.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 230));
    for (const QPointF& s : {QPointF(24, 40), QPointF(84, 34), QPointF(90, 62), QPointF(20, 74), QPointF(36, 22)}) {
        p.drawPath(Star(s, 3, 1.2, 4));
    }
    // Hills and a stable under the star.
    QPainterPath hills;
    hills.moveTo(6, 100);
    hills.quadTo(30, 84, 54, 98);
    hills.quadTo(80, 84, 102, 96);
    hills.lineTo(90, 112);
    hills.quadTo(54, 122, 18, 112);
    hills.closeSubpath();
    Outlined(p, hills, QColor(30, 60, 50), 1.6);
    Outlined(p, Polygon({{62, 96}, {74, 86}, {86, 96}, {86, 106}, {62, 106}}), QColor(110, 70, 40), 1.4);
    p.fillRect(QRectF(70, 98, 8, 8), QColor(255, 210, 90));
    // A small halo goes behind the big star. The two stars are added to one path and simplified
    // into a single outline.
    Halo(p, {48, 50}, 22);
    QPainterPath star = Star({48, 50}, 22, 5, 4);
    star.addPath(Star({48, 50}, 12, 4, 4, -45));
    Outlined(p, star.simplified(), QColor(255, 225, 90), 1.4);
    p.setPen(QPen(QColor(255, 230, 140, 200), 2, Qt::SolidLine, Qt::RoundCap));
    // A beam runs from below the star toward the stable.
    p.drawLine(QPointF(52, 66), QPointF(70, 92));
}

} // namespace

void AddHolidayPictures(Album& album)
{
    // Each key maps to a drawing function. The loop renders each one at the shared picture size
    // and adds it to the album.
    const std::pair<const char*, Drawing> pictures[] = {
        {"R_NEWYEAR", FirTree},
        {"R_RUSZNAN", KnowledgeBook},
        {"R_RUSORDN", Order},
        {"R_LOVE000", Hearts},
        {"R_RUSGEOR", GeorgeRibbon},
        {"R_8MARCH0", EightOfMarch},
        {"R_USAPATR", Shamrock},
        {"R_1April0", Jester},
        {"R_1May000", Tulips},
        {"R_BABY000", Balloons},
        {"R_FRAMUS0", Notes},
        {"R_USA4JUL", Fireworks},
        {"R_USAELVI", Guitar},
        {"R_WAR0000", Dove},
        {"R_ALLPROG", Computer},
        {"R_OLD0000", Spectacles},
        {"R_TEACHER", Chalkboard},
        {"R_HALLO00", Pumpkin},
        {"R_USABLAG", Turkey},
        {"R_PASHA00", EasterEggs},
        {"R_PRAKRES", OrthodoxCross},
        {"R_KATKRES", LatinCross},
        {"R_ROGDEST", StarOfBethlehem},
    };
    for (const auto& [name, drawing] : pictures) album.Add(name, Draw(kPictureWidth, kPictureHeight, drawing));
}

} // namespace calendarart
