// "R_VOSKRIS" ... "R_VOSPIG0": the twelve animals of the eastern zodiac, Rat first, each head on a red
// lacquer medallion hung from a gold cord.
#include "Album.h"
#include "Art.h"

#include "presentation/calendar/rules/CalendarPictures.h"

#include <cmath>

namespace calendarart {

namespace {

// Values are in plan units. The plan is 108 x 132 (54 x 66 times kPlanScale), so x 54 is its
// middle, and a disc of radius 50 spans x 4 to 104 and y 20 to 120.
const QPointF kCentre(54, 70);
constexpr double kRadius = 50;

// Each eye is a dark oval a tenth taller than wide, with a white dot up and left of its centre; r
// scales both.
void Eyes(QPainter& p, QPointF left, QPointF right, double r = 3.6)
{
    for (const QPointF& e : {left, right}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(25, 15, 10));
        p.drawEllipse(e, r, r * 1.1);
        p.setBrush(Qt::white);
        p.drawEllipse(e + QPointF(-r * 0.35, -r * 0.4), r * 0.35, r * 0.35);
    }
}

// Three lines start on each side, spread from the centre at heights -3, 0 and 3. Each line rises
// or falls by 5k - 1 (that is -6, -1, then 4), so the three fan apart.
void Whiskers(QPainter& p, QPointF centre, double spread, double length)
{
    p.setPen(QPen(QColor(40, 30, 25), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (const int side : {-1, 1}) {
        for (const int k : {-1, 0, 1}) {
            const QPointF from = centre + QPointF(side * spread, k * 3.0);
            p.drawLine(from, from + QPointF(side * length, k * 5.0 - 1));
        }
    }
}

// Drawn first in every picture so the animal paints over it. The cord runs from y 2 down to the
// disc's top at y 20 (70 - 50), and a four-pointed star sits over the cord at y 10.
void Medallion(QPainter& p)
{
    p.setPen(QPen(QColor(150, 100, 20), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(54, 2), QPointF(54, kCentre.y() - kRadius));
    Outlined(p, Star(QPointF(54, 10), 7, 3.5, 4, 0), QColor(230, 180, 50), 1.4);
    Outlined(p, Circle(kCentre, kRadius), Shine(kCentre, kRadius, QColor(200, 30, 30)), 2.2);
    // With no brush, the two ellipses below draw as rings only: a solid one 4 inside the rim and a
    // translucent dashed one 8 inside.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(240, 190, 60), 3.2));
    p.drawEllipse(kCentre, kRadius - 4, kRadius - 4);
    p.setPen(QPen(QColor(240, 190, 60, 110), 1.2, Qt::DashLine));
    p.drawEllipse(kCentre, kRadius - 8, kRadius - 8);
}

void Rat(QPainter& p)
{
    const QColor fur(150, 150, 160);
    for (const int s : {-1, 1}) {
        // The ears are circles 22 either side of x 54, drawn before the head so it covers their
        // inner halves.
        Outlined(p, Circle({54.0 + s * 22, 48}, 14), Shine({54.0 + s * 22, 48}, 14, fur));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 170, 180));
        p.drawEllipse(QPointF(54.0 + s * 22, 49), 8, 8);
    }
    // A closed pear shape: a dome from x 30 to 78 at y 66, then two curves meeting at the snout
    // point (54, 100) and ending where they began.
    QPainterPath head;
    head.moveTo(30, 66);
    head.cubicTo(30, 44, 78, 44, 78, 66);
    head.cubicTo(78, 80, 62, 94, 54, 100);
    head.cubicTo(46, 94, 30, 80, 30, 66);
    Outlined(p, head, Shine({54, 64}, 26, fur));
    Eyes(p, {45, 66}, {63, 66});
    Outlined(p, Ellipse({54, 97}, 5, 4), QColor(230, 110, 130), 1.4);
    Whiskers(p, {54, 90}, 7, 18);
}

void Ox(QPainter& p)
{
    const QColor hide(130, 75, 40);
    for (const int s : {-1, 1}) {
        QPainterPath horn;
        // Each horn is a crescent running out along y 50 to its tip at x ±36, y 28, and back in
        // along y 42. The ears at x ±31 go in the same pass, both before the head.
        horn.moveTo(54 + s * 14, 50);
        horn.cubicTo(54 + s * 30, 50, 54 + s * 38, 42, 54 + s * 36, 28);
        horn.cubicTo(54 + s * 30, 38, 54 + s * 24, 42, 54 + s * 12, 42);
        Outlined(p, horn, QColor(245, 235, 205));
        Outlined(p, Ellipse({54.0 + s * 31, 58}, 9, 5), hide);
    }
    QPainterPath head;
    // A rounded 40 x 56 rectangle centred on x 54, spanning 34 to 74.
    head.addRoundedRect(QRectF(34, 40, 40, 56), 16, 16);
    Outlined(p, head, Shine({54, 62}, 30, hide));
    Outlined(p, Ellipse({54, 90}, 18, 11), QColor(235, 180, 160));
    p.setBrush(QColor(90, 40, 30));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(47, 90), 2.6, 3.2);
    p.drawEllipse(QPointF(61, 90), 2.6, 3.2);
    Eyes(p, {45, 62}, {63, 62});
    p.setBrush(QColor(245, 240, 230));
    // The light forehead patch goes last, so it lies over the head.
    p.drawEllipse(QPointF(54, 48), 6, 4);
}

void Tiger(QPainter& p)
{
    const QColor orange(240, 140, 30);
    for (const int s : {-1, 1}) {
        Outlined(p, Circle({54.0 + s * 22, 46}, 10), Shine({54.0 + s * 22, 46}, 10, orange));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 25, 15));
        p.drawEllipse(QPointF(54.0 + s * 22, 47), 5, 5);
    }
    // The round head of radius 28 follows the ears, covering their lower halves.
    Outlined(p, Circle({54, 70}, 28), Shine({54, 70}, 28, orange));
    // Stripes on the forehead and the cheeks.
    p.setPen(QPen(QColor(35, 20, 10), 3, Qt::SolidLine, Qt::RoundCap));
    // Three bars and one vertical line at x 54 make the forehead mark. The cheek stripes start
    // near the head's edge at x ±27 and slope inward by 8.
    for (const double y : {48.0, 54.0, 60.0}) p.drawLine(QPointF(47, y), QPointF(61, y));
    p.drawLine(QPointF(54, 46), QPointF(54, 60));
    for (const int s : {-1, 1}) {
        for (const double y : {66.0, 74.0}) p.drawLine(QPointF(54 + s * 27, y), QPointF(54 + s * 19, y + 2));
    }
    Outlined(p, Ellipse({47, 82}, 8, 7), QColor(250, 245, 235), 1.6);
    Outlined(p, Ellipse({61, 82}, 8, 7), QColor(250, 245, 235), 1.6);
    QPainterPath nose;
    nose.moveTo(49, 74);
    nose.lineTo(59, 74);
    nose.lineTo(54, 80);
    nose.closeSubpath();
    // The nose covers the meeting point of the two cheek pads; the eyes and whiskers come after
    // it.
    Outlined(p, nose, QColor(230, 110, 120), 1.4);
    Eyes(p, {45, 66}, {63, 66});
    Whiskers(p, {54, 82}, 10, 14);
}

void Rabbit(QPainter& p)
{
    const QColor white(245, 242, 238);
    for (const int s : {-1, 1}) {
        QPainterPath ear;
        // Ears are tall 8 x 24 ovals at x ±11; the inner ovals are narrower and set 2 lower.
        ear.addEllipse(QPointF(54 + s * 11, 40), 8, 24);
        Outlined(p, ear, white);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(245, 170, 185));
        p.drawEllipse(QPointF(54 + s * 11, 42), 4, 17);
    }
    Outlined(p, Ellipse({54, 78}, 26, 22), Shine({54, 76}, 24, white));
    Eyes(p, {45, 74}, {63, 74}, 3.2);
    Outlined(p, Heart({54, 84}, 7), QColor(235, 120, 140), 1.2);
    // The teeth are one white square with a line down x 54 drawn over it.
    Outlined(p, QPainterPath([] {
        QPainterPath t;
        t.addRect(QRectF(51, 90, 6, 6));
        return t;
    }()), Qt::white, 1.2);
    p.setPen(QPen(kInk, 1.2));
    p.drawLine(QPointF(54, 90), QPointF(54, 96));
    p.setPen(Qt::NoPen);
    // Translucent cheek spots (alpha 140) sit over the face.
    p.setBrush(QColor(250, 160, 170, 140));
    p.drawEllipse(QPointF(38, 84), 5, 3);
    p.drawEllipse(QPointF(70, 84), 5, 3);
}

void Dragon(QPainter& p)
{
    const QColor scale(50, 160, 80);
    // A mane of flames behind the head.
    for (int k = -3; k <= 3; ++k) {
        const double a = (-90 + k * 28) * M_PI / 180;
        const QPointF tip = QPointF(54, 70) + QPointF(std::cos(a) * 42, std::sin(a) * 40);
        QPainterPath flame;
        flame.moveTo(QPointF(54, 70) + QPointF(std::cos(a - 0.25) * 20, std::sin(a - 0.25) * 20));
        flame.quadTo(tip + QPointF(-3, 3), tip);
        flame.quadTo(tip + QPointF(4, 6), QPointF(54, 70) + QPointF(std::cos(a + 0.25) * 20, std::sin(a + 0.25) * 20));
        Outlined(p, flame, QColor(250, 170, 40), 1.4);
    }
    for (const int s : {-1, 1}) {
        QPainterPath horn;
        horn.moveTo(54 + s * 8, 48);
        horn.cubicTo(54 + s * 12, 36, 54 + s * 22, 30, 54 + s * 26, 22);
        horn.moveTo(54 + s * 17, 35);
        horn.lineTo(54 + s * 26, 36);
        // Each horn is a curve plus a short spike as a second subpath; Stroke turns both into one
        // 4-wide shape that can be outlined.
        Outlined(p, Stroke(horn, 4), QColor(250, 225, 120), 1.2);
    }
    QPainterPath head;
    head.moveTo(30, 62);
    head.cubicTo(30, 44, 78, 44, 78, 62);
    head.lineTo(76, 88);
    head.cubicTo(72, 100, 36, 100, 32, 88);
    head.closeSubpath();
    Outlined(p, head, Shine({54, 62}, 30, scale));
    Outlined(p, Ellipse({54, 88}, 18, 9), QColor(150, 220, 140), 1.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 60, 30));
    p.drawEllipse(QPointF(48, 86), 2.5, 2);
    p.drawEllipse(QPointF(60, 86), 2.5, 2);
    for (const int s : {-1, 1}) {
        Outlined(p, Ellipse({54.0 + s * 11, 64}, 6.5, 5), QColor(255, 240, 120), 1.4);
        p.setBrush(QColor(20, 10, 5));
        p.setPen(Qt::NoPen);
        // The slit pupils are 1.6 wide and 4 tall.
        p.drawEllipse(QPointF(54.0 + s * 11, 64), 1.6, 4);
        QPainterPath whisker;
        whisker.moveTo(54 + s * 16, 88);
        whisker.cubicTo(54 + s * 30, 86, 54 + s * 34, 100, 54 + s * 44, 96);
        // The whiskers are open curves, so the brush is cleared to keep them unfilled.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(250, 225, 120), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(whisker);
    }
}

void Snake(QPainter& p)
{
    QPainterPath body;
    body.moveTo(22, 104);
    body.cubicTo(22, 86, 86, 96, 86, 76);
    body.cubicTo(86, 58, 30, 68, 32, 52);
    // The body is a 14-wide stroke along an S-curve from (22, 104) to (32, 52). The gradient
    // covers the whole square, so its light and dark follow height.
    const QPainterPath shape = Stroke(body, 14);
    Outlined(p, shape, Gloss(QRectF(20, 40, 70, 70), QColor(70, 170, 60)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 220, 80));
    // The spots fall at 8%, 20% and so on up to 92% along the curve, eight in all.
    for (double t = 0.08; t < 0.95; t += 0.12) p.drawEllipse(body.pointAtPercent(t), 2.6, 2.6);
    QPainterPath tongue;
    tongue.moveTo(48, 40);
    tongue.lineTo(60, 34);
    tongue.lineTo(66, 30);
    // The second moveTo starts the lower fork from the fork point (60, 34); the tongue is drawn
    // before the head, so its root hides under it.
    tongue.moveTo(60, 34);
    tongue.lineTo(66, 37);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(220, 30, 40), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tongue);
    Outlined(p, Ellipse({38, 44}, 14, 10), Shine({38, 44}, 12, QColor(70, 170, 60)));
    Eyes(p, {34, 41}, {44, 40}, 2.4);
}

void Horse(QPainter& p)
{
    const QColor coat(160, 95, 45);
    for (const int s : {-1, 1}) {
        QPainterPath ear;
        // The triangular ears rise from the head's top at x ±8 to tips at x ±16, y 24, and are
        // drawn before the head.
        ear.moveTo(54 + s * 8, 44);
        ear.lineTo(54 + s * 16, 24);
        ear.lineTo(54 + s * 20, 46);
        ear.closeSubpath();
        Outlined(p, ear, coat);
    }
    QPainterPath head;
    head.moveTo(36, 50);
    head.cubicTo(36, 34, 72, 34, 72, 50);
    // The head narrows from x 36 to 72 at the top to x 40 to 68 at y 92, then closes with a
    // rounded chin.
    head.lineTo(68, 92);
    head.cubicTo(66, 106, 42, 106, 40, 92);
    head.closeSubpath();
    Outlined(p, head, Shine({54, 60}, 30, coat));
    // The forelock, the blaze and the muzzle.
    QPainterPath forelock;
    forelock.moveTo(44, 40);
    forelock.cubicTo(50, 30, 60, 30, 64, 40);
    forelock.cubicTo(60, 52, 52, 56, 48, 58);
    forelock.cubicTo(50, 50, 46, 46, 44, 40);
    // The forelock and the blaze are painted over the head; the muzzle that follows covers the
    // blaze's lower end.
    Outlined(p, forelock, QColor(70, 40, 20), 1.4);
    QPainterPath blaze;
    blaze.moveTo(52, 60);
    blaze.lineTo(56, 60);
    blaze.lineTo(58, 84);
    blaze.lineTo(50, 84);
    blaze.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 245, 235));
    p.drawPath(blaze);
    Outlined(p, Ellipse({54, 94}, 14, 9), QColor(120, 75, 55), 1.6);
    p.setBrush(QColor(40, 20, 10));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(48, 94), 2, 3);
    p.drawEllipse(QPointF(60, 94), 2, 3);
    Eyes(p, {42, 62}, {66, 62}, 3.2);
}

void Goat(QPainter& p)
{
    const QColor wool(240, 235, 220);
    for (const int s : {-1, 1}) {
        QPainterPath horn;
        horn.moveTo(54 + s * 6, 46);
        // Horns are closed crescents curling out to x ±30, and the ears are wide ovals at x ±28;
        // both are drawn before the face.
        horn.cubicTo(54 + s * 8, 28, 54 + s * 24, 22, 54 + s * 30, 34);
        horn.cubicTo(54 + s * 22, 30, 54 + s * 16, 36, 54 + s * 14, 48);
        horn.closeSubpath();
        Outlined(p, horn, QColor(150, 140, 125));
        QPainterPath ear;
        ear.addEllipse(QPointF(54 + s * 28, 58), 11, 5);
        Outlined(p, ear, wool);
    }
    QPainterPath beard;
    beard.moveTo(46, 92);
    beard.lineTo(54, 114);
    beard.lineTo(62, 92);
    beard.closeSubpath();
    // The beard goes before the face, whose bottom is at y 98 (70 + 28), so only its point below
    // that shows.
    Outlined(p, beard, QColor(225, 220, 205));
    Outlined(p, Ellipse({54, 70}, 20, 28), Shine({54, 66}, 26, wool));
    for (const int s : {-1, 1}) {
        Outlined(p, Ellipse({54.0 + s * 9, 62}, 5, 4), QColor(230, 190, 60), 1.2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 15, 10));
        // A dark 7 x 2 bar lies across each oval eye.
        p.drawRect(QRectF(54 + s * 9 - 3.5, 61, 7, 2));
    }
    Outlined(p, Ellipse({54, 88}, 9, 6), QColor(235, 190, 185), 1.4);
    p.setPen(QPen(kInk, 1.4));
    p.drawLine(QPointF(51, 88), QPointF(53, 87));
    p.drawLine(QPointF(57, 88), QPointF(55, 87));
}

void Monkey(QPainter& p)
{
    const QColor fur(140, 85, 45), face(240, 200, 160);
    for (const int s : {-1, 1}) {
        // The ears at x ±30 sit behind the head of radius 28, which spans x 26 to 82, so only
        // their outer parts show.
        Outlined(p, Circle({54.0 + s * 30, 68}, 11), fur);
        p.setPen(Qt::NoPen);
        p.setBrush(face);
        p.drawEllipse(QPointF(54.0 + s * 30, 68), 6, 6);
    }
    Outlined(p, Circle({54, 68}, 28), Shine({54, 66}, 28, fur));
    QPainterPath mask;
    mask.addEllipse(QPointF(45, 64), 11, 11);
    mask.addEllipse(QPointF(63, 64), 11, 11);
    mask.addEllipse(QPointF(54, 82), 17, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    // Three overlapping ellipses merged by simplified() form one face shape with no seams inside.
    p.drawPath(mask.simplified());
    Eyes(p, {46, 64}, {62, 64}, 3.2);
    p.setBrush(QColor(90, 50, 30));
    p.drawEllipse(QPointF(51, 77), 1.6, 1.6);
    p.drawEllipse(QPointF(57, 77), 1.6, 1.6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 1.8, Qt::SolidLine, Qt::RoundCap));
    // Qt arc angles are in sixteenths of a degree: 140° from 200° to 340° sweeps through 270°, the
    // bottom of the ellipse.
    p.drawArc(QRectF(45, 78, 18, 10), 200 * 16, 140 * 16);
}

void Rooster(QPainter& p)
{
    const QColor red(220, 30, 35);
    // The comb is three merged circles, drawn first so the head covers its base.
    Outlined(p, [] {
        QPainterPath comb;
        comb.addEllipse(QPointF(42, 42), 8, 9);
        comb.addEllipse(QPointF(54, 36), 8, 10);
        comb.addEllipse(QPointF(66, 42), 8, 9);
        return comb.simplified();
    }(), Shine({54, 38}, 12, red));
    // Neck feathers behind the head.
    for (int k = 0; k < 5; ++k) {
        QPainterPath feather;
        const double x = 36 + k * 9;
        feather.moveTo(x, 80);
        feather.quadTo(x - 4, 100, x + 2, 110);
        feather.quadTo(x + 8, 100, x + 8, 80);
        Outlined(p, feather, k % 2 ? QColor(230, 120, 30) : QColor(200, 70, 20), 1.4);
    }
    Outlined(p, Circle({54, 66}, 22), Shine({54, 62}, 22, QColor(250, 245, 235)));
    QPainterPath beak;
    beak.moveTo(72, 60);
    beak.lineTo(92, 67);
    beak.lineTo(72, 74);
    beak.closeSubpath();
    Outlined(p, beak, QColor(250, 200, 40));
    Outlined(p, Ellipse({72, 84}, 6, 10), red, 1.6);
    // Both arguments are the same point, so a single eye shows, on the side of the beak.
    Eyes(p, {62, 60}, {62, 60}, 3.4);
}

void Dog(QPainter& p)
{
    const QColor coat(215, 170, 110), ears(120, 70, 35);
    Outlined(p, Circle({54, 66}, 27), Shine({54, 64}, 27, coat));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 95, 50));
    // A patch to the right of centre is painted on the face before the ears and eyes.
    p.drawEllipse(QPointF(64, 58), 9, 8);
    for (const int s : {-1, 1}) {
        QPainterPath ear;
        ear.moveTo(54 + s * 18, 44);
        // The ears hang from the head's top at x ±18, out to x ±40 and down to y 84, over the
        // face.
        ear.cubicTo(54 + s * 40, 42, 54 + s * 40, 76, 54 + s * 32, 84);
        ear.cubicTo(54 + s * 24, 76, 54 + s * 24, 60, 54 + s * 18, 44);
        Outlined(p, ear, ears);
    }
    Outlined(p, Ellipse({54, 80}, 15, 11), QColor(245, 225, 195), 1.6);
    Outlined(p, Ellipse({54, 74}, 6, 4.5), QColor(30, 20, 15), 1.2);
    Outlined(p, Ellipse({54, 89}, 4, 5), QColor(235, 100, 120), 1.2);
    p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Two small arcs meet at x 54 under the nose.
    p.drawArc(QRectF(44, 76, 10, 8), 200 * 16, 140 * 16);
    p.drawArc(QRectF(54, 76, 10, 8), 200 * 16, 140 * 16);
    Eyes(p, {45, 60}, {63, 60}, 3.4);
}

void Pig(QPainter& p)
{
    const QColor pink(245, 170, 180);
    for (const int s : {-1, 1}) {
        QPainterPath ear;
        ear.moveTo(54 + s * 10, 46);
        ear.lineTo(54 + s * 26, 32);
        ear.lineTo(54 + s * 26, 54);
        ear.closeSubpath();
        // The ears are a tenth darker than the face, mixed toward black.
        Outlined(p, ear, Mix(pink, Qt::black, 0.1));
    }
    Outlined(p, Circle({54, 70}, 28), Shine({54, 68}, 28, pink));
    Outlined(p, Ellipse({54, 80}, 13, 9), QColor(235, 130, 150), 1.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 60, 80));
    p.drawEllipse(QPointF(49, 80), 2.4, 3.6);
    p.drawEllipse(QPointF(59, 80), 2.4, 3.6);
    p.setBrush(QColor(240, 110, 130, 120));
    p.drawEllipse(QPointF(36, 78), 5, 3.5);
    p.drawEllipse(QPointF(72, 78), 5, 3.5);
    Eyes(p, {44, 64}, {64, 64}, 3.2);
}

} // namespace

void AddEasternAnimals(Album& album)
{
    // The order matters: index 0 is Rat and 11 is Pig, and each picture is named by EasternPicture
    // for its index.
    const Drawing animals[] = {Rat, Ox, Tiger, Rabbit, Dragon, Snake, Horse, Goat, Monkey, Rooster, Dog, Pig};
    for (int animal = 0; animal < 12; ++animal) {
        album.Add(corvane::calendar::EasternPicture(animal),
            Draw(kPictureWidth, kPictureHeight, [&](QPainter& p) {
                Medallion(p);
                animals[animal](p);
            }));
    }
}

} // namespace calendarart
