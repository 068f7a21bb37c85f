/*
 * Draws the menu's 48×48 link icons, plus 24 px lamps and 40 px medals, each on its own canvas,
 * and addMenuIcons adds them to an ImageSet as PNGs. Most round icons start with drawBadge, a
 * shaded ball with a drop shadow, and end with drawShine, a highlight laid over the finished
 * symbol. The badge must come first and the shine last. addMenuIcons uses plain add, which throws
 * on a name already in the set, so it must run before anything else adds these names.
 */
#include <cmath>

#include "MenuArt.h"
#include "Paint.h"
#include "Suits.h"

namespace imagegen {

namespace {

constexpr int kIcon = 48;

// A glossy round badge, the ground of most link icons.
void drawBadge(QPainter& p, QColor base, double inset = 2)
{
    // The inset applies on every side, so the default of 2 gives a 44 px ball from 2 to 46.
    const QRectF box(inset, inset, kIcon - 2 * inset, kIcon - 2 * inset);
    p.setBrush(QColor(0, 0, 0, 60));
    p.setPen(Qt::NoPen);
    // The shadow is the same ellipse moved 1.5 px right and 2 px down, painted before the ball.
    p.drawEllipse(box.translated(1.5, 2));
    // The highlight is centred 6 px left and 8 px up of the ball's centre, with a radius of 0.75
    // of its width (33 px at inset 2).
    QRadialGradient ball(box.center() - QPointF(6, 8), box.width() * 0.75);
    ball.setColorAt(0, base.lighter(160));
    ball.setColorAt(0.6, base);
    ball.setColorAt(1, base.darker(170));
    QPainterPath circle;
    circle.addEllipse(box);
    fillOutlined(p, circle, ball, base.darker(250), 1.5);
}

void drawShine(QPainter& p, double inset = 2)
{
    QPainterPath shine;
    // The highlight ellipse is 7 px in from the badge's sides and 16 px tall from 3 px below its
    // top; the gradient below fades it to clear over those 16 px.
    shine.addEllipse(QRectF(inset + 7, inset + 3, kIcon - 2 * inset - 14, 16));
    QLinearGradient g(0, inset + 3, 0, inset + 19);
    g.setColorAt(0, QColor(255, 255, 255, 150));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(shine, g);
}

QImage drawGift()
{
    QImage image = newCanvas(kIcon, kIcon);
    QPainter p(&image);
    prepare(p);
    const QRectF box(7, 20, 34, 25);
    QPainterPath body;
    body.addRoundedRect(box, 3, 3);
    fillOutlined(p, body, glossGradient(box, QColor(200, 20, 36)), QColor(100, 0, 10), 1.5);
    QPainterPath lid;
    // The lid (y 14 to 23) overlaps the top of the body (from y 20) and is drawn after it, so it
    // covers the join.
    lid.addRoundedRect(QRectF(4, 14, 40, 9), 2, 2);
    fillOutlined(p, lid, glossGradient(QRectF(4, 14, 40, 9), QColor(226, 36, 50)), QColor(100, 0, 10), 1.5);
    const QColor gold(246, 200, 70);
    // The 6 px gold band is centred on x 24, and two dark lines mark its edges.
    p.fillRect(QRectF(21, 14, 6, 31), gold);
    p.setPen(QPen(QColor(150, 100, 10), 1));
    p.drawLine(QPointF(21, 14), QPointF(21, 45));
    p.drawLine(QPointF(27, 14), QPointF(27, 45));
    QPainterPath bow;
    bow.moveTo(24, 14);
    // Each loop of the bow is a cubic that leaves (24,14) and returns to it, one to each side.
    bow.cubicTo(12, 0, 4, 10, 24, 14);
    bow.moveTo(24, 14);
    bow.cubicTo(36, 0, 44, 10, 24, 14);
    fillOutlined(p, bow, gold, QColor(150, 100, 10), 1.5);
    p.fillPath(starPath(QPointF(39, 8), 6, 2, 4), QColor(255, 255, 220));
    return image;
}

QImage drawRobot()
{
    QImage image = newCanvas(kIcon, kIcon);
    QPainter p(&image);
    prepare(p);
    drawBadge(p, QColor(40, 70, 40));
    const QColor green(150, 210, 60);
    QPainterPath head;
    head.moveTo(12, 30);
    // The arc starts at 180° and sweeps -180°, which is clockwise over the top of the 24 px
    // circle, giving the dome; it ends at (36,24).
    head.arcTo(QRectF(12, 12, 24, 24), 180, -180);
    head.closeSubpath();
    fillOutlined(p, head, green, QColor(60, 100, 20), 1);
    p.fillRect(QRectF(12, 31, 24, 10), green);
    p.setPen(QPen(green, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17, 16), QPointF(14, 11));
    p.drawLine(QPointF(31, 16), QPointF(34, 11));
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(19, 23), 2, 2);
    p.drawEllipse(QPointF(29, 23), 2, 2);
    drawShine(p);
    return image;
}

QImage drawPlayStore()
{
    QImage image = newCanvas(kIcon, kIcon);
    QPainter p(&image);
    prepare(p);
    drawBadge(p, QColor(240, 240, 245));
    QPainterPath play;
    play.moveTo(16, 11);
    play.lineTo(38, 24);
    play.lineTo(16, 37);
    play.closeSubpath();
    // The gradient runs diagonally across the triangle's bounding box, from its top left corner to
    // its bottom right.
    QLinearGradient g(16, 11, 38, 37);
    g.setColorAt(0, QColor(0, 200, 120));
    g.setColorAt(0.45, QColor(0, 160, 240));
    g.setColorAt(0.7, QColor(250, 190, 0));
    g.setColorAt(1, QColor(230, 40, 60));
    fillOutlined(p, play, g, QColor(40, 40, 60), 1);
    return image;
}

QImage drawGlobe()
{
    QImage image = newCanvas(kIcon, kIcon);
    QPainter p(&image);
    prepare(p);
    drawBadge(p, QColor(30, 100, 200));
    // Two continents, then the meridians and parallels.
    p.setClipRegion(QRegion(QRect(3, 3, 42, 42), QRegion::Ellipse));
    QPainterPath land;
    land.moveTo(10, 14);
    land.cubicTo(20, 8, 26, 16, 22, 22);
    land.cubicTo(18, 30, 24, 34, 18, 42);
    land.cubicTo(10, 36, 6, 24, 10, 14);
    land.moveTo(30, 12);
    land.cubicTo(40, 12, 44, 22, 40, 30);
    land.cubicTo(36, 36, 30, 28, 32, 22);
    land.cubicTo(28, 18, 28, 14, 30, 12);
    p.fillPath(land, QColor(70, 170, 70));
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.setBrush(Qt::NoBrush);
    for (const double w : {8.0, 16.0})
        p.drawEllipse(QPointF(24, 24), w, 21);
    p.drawLine(QPointF(24, 3), QPointF(24, 45));
    for (const double y : {14.0, 24.0, 34.0})
        p.drawLine(QPointF(3, y), QPointF(45, y));
    // Clipping is turned off before the shine, which drawShine places by itself.
    p.setClipping(false);
    drawShine(p);
    return image;
}

QImage drawChart()
{
    QImage image = newCanvas(kIcon, kIcon);
    QPainter p(&image);
    prepare(p);
    QPainterPath board;
    board.addRoundedRect(QRectF(3, 5, 42, 38), 5, 5);
    fillOutlined(p, board, glossGradient(QRectF(3, 5, 42, 38), QColor(250, 248, 236)), QColor(110, 90, 60), 1.5);
    const QColor bars[] = {QColor(220, 40, 50), QColor(250, 180, 30), QColor(60, 170, 70), QColor(40, 110, 220)};
    const double heights[] = {12, 20, 16, 28};
    for (int i = 0; i < 4; ++i) {
        // For example, the last bar (i 3) starts at x 34.5 and is 28 tall, so it spans y 11 to 39,
        // just above the axis at 39.5.
        const QRectF bar(9 + i * 8.5, 39 - heights[i], 6.5, heights[i]);
        QPainterPath b;
        b.addRect(bar);
        fillOutlined(p, b, glossGradient(bar, bars[i]), bars[i].darker(170), 0.8);
    }
    p.setPen(QPen(QColor(80, 60, 40), 1.2));
    p.drawLine(QPointF(7, 39.5), QPointF(42, 39.5));
    return image;
}

QImage drawAccount()
{
    QImage image = newCanvas(kIcon, kIcon);
    QPainter p(&image);
    prepare(p);
    // An inset of 4 gives a smaller ball from 4 to 44, and the clip circle from 5 to 43 cuts off
    // the body ellipse, which reaches y 53.
    drawBadge(p, QColor(90, 60, 150), 4);
    p.setClipRegion(QRegion(QRect(5, 5, 38, 38), QRegion::Ellipse));
    const QColor person(255, 236, 200);
    p.setBrush(person);
    p.setPen(QPen(QColor(120, 80, 40), 1));
    p.drawEllipse(QPointF(24, 20), 7.5, 8.5);
    QPainterPath body;
    body.addEllipse(QRectF(10, 31, 28, 22));
    fillOutlined(p, body, person, QColor(120, 80, 40), 1);
    p.setClipping(false);
    drawShine(p, 4);
    return image;
}

QImage drawLamp(QColor colour)
{
    QImage image = newCanvas(24, 24);
    QPainter p(&image);
    prepare(p);
    QPainterPath rim;
    rim.addEllipse(QRectF(1, 1, 22, 22));
    // The lamp is a dark 22 px rim, a 17 px glass shaded from lighter to darker of the colour, and
    // a small white highlight near the top.
    fillOutlined(p, rim, QColor(60, 60, 70), QColor(20, 20, 24), 1);
    QRadialGradient glass(QPointF(9, 8), 13);
    glass.setColorAt(0, colour.lighter(170));
    glass.setColorAt(0.5, colour);
    glass.setColorAt(1, colour.darker(200));
    p.setBrush(glass);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(3.5, 3.5, 17, 17));
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QRectF(7, 5.5, 7, 4.5));
    return image;
}

QImage drawHelp()
{
    QImage image = newCanvas(kIcon, kIcon);
    QPainter p(&image);
    prepare(p);
    drawBadge(p, QColor(30, 120, 210));
    const QPainterPath mark = textInBox(QStringLiteral("?"), makeFont("DejaVu Serif", 34, true), QRectF(8, 8, 32, 32));
    // A copy of the mark moved 1 px right and 1.5 px down gives it a drop shadow.
    p.fillPath(mark.translated(1, 1.5), QColor(0, 0, 0, 80));
    fillOutlined(p, mark, QColor(255, 255, 255), QColor(10, 50, 110), 1);
    drawShine(p);
    return image;
}

QImage drawTrophy()
{
    QImage image = newCanvas(kIcon, kIcon);
    QPainter p(&image);
    prepare(p);
    QLinearGradient gold(8, 0, 40, 0);
    gold.setColorAt(0, QColor(170, 110, 10));
    gold.setColorAt(0.35, QColor(255, 240, 160));
    gold.setColorAt(0.7, QColor(230, 170, 40));
    gold.setColorAt(1, QColor(150, 90, 10));
    const QColor line(100, 60, 5);
    p.setPen(QPen(QColor(210, 150, 30), 3));
    p.setBrush(Qt::NoBrush);
    // drawArc takes angles in sixteenths of a degree: the left handle covers 90° to 270° and the
    // right handle -90° to 90°, and both are drawn before the cup so the cup covers their inner
    // ends.
    p.drawArc(QRectF(4, 8, 14, 16), 90 * 16, 180 * 16);
    p.drawArc(QRectF(30, 8, 14, 16), -90 * 16, 180 * 16);
    QPainterPath cup;
    cup.moveTo(11, 5);
    cup.lineTo(37, 5);
    cup.cubicTo(37, 22, 31, 29, 24, 30);
    cup.cubicTo(17, 29, 11, 22, 11, 5);
    cup.closeSubpath();
    fillOutlined(p, cup, gold, line, 1.2);
    p.fillRect(QRectF(22, 30, 4, 7), gold);
    QPainterPath base;
    base.addRoundedRect(QRectF(13, 37, 22, 8), 2, 2);
    fillOutlined(p, base, QColor(110, 50, 20), line, 1);
    p.fillPath(starPath(QPointF(24, 15), 6, 2.6, 5), QColor(255, 255, 230));
    return image;
}

// A medal on a ribbon: gold, silver or bronze, with its place on it.
QImage drawMedal(int place)
{
    const QColor metals[] = {QColor(240, 190, 40), QColor(200, 204, 214), QColor(196, 120, 60)};
    // place must be 1, 2 or 3 (gold, silver or bronze), since it indexes metals at place - 1.
    const QColor metal = metals[place - 1];
    QImage image = newCanvas(40, 40);
    QPainter p(&image);
    prepare(p);
    // The ribbon is two strips crossing into a V that meets at y 16, behind the coin centred at y
    // 27.
    QPainterPath ribbon;
    ribbon.moveTo(10, 0);
    ribbon.lineTo(18, 0);
    ribbon.lineTo(24, 16);
    ribbon.lineTo(16, 16);
    ribbon.closeSubpath();
    ribbon.moveTo(30, 0);
    ribbon.lineTo(22, 0);
    ribbon.lineTo(16, 16);
    ribbon.lineTo(24, 16);
    ribbon.closeSubpath();
    p.fillPath(ribbon, QColor(30, 70, 190));
    p.fillRect(QRectF(12, 0, 3, 6), QColor(220, 30, 40));
    p.fillRect(QRectF(25, 0, 3, 6), QColor(220, 30, 40));
    QRadialGradient disc(QPointF(17, 22), 16);
    disc.setColorAt(0, metal.lighter(150));
    disc.setColorAt(0.7, metal);
    disc.setColorAt(1, metal.darker(170));
    QPainterPath coin;
    coin.addEllipse(QPointF(20, 27), 12, 12);
    fillOutlined(p, coin, disc, metal.darker(250), 1.5);
    p.setPen(QPen(metal.darker(140), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(20, 27), 9, 9);
    const QPainterPath digit
        = textInBox(QString::number(place), makeFont("DejaVu Sans", 14, true), QRectF(14, 20, 12, 14));
    p.fillPath(digit, metal.darker(260));
    return image;
}

} // namespace

void addMenuIcons(ImageSet& set)
{
    set.add("AdvGiftR", FileKind::Png, drawGift());
    set.add("Android", FileKind::Png, drawRobot());
    set.add("GooglePlay", FileKind::Png, drawPlayStore());
    set.add("Earth48", FileKind::Png, drawGlobe());
    set.add("Stats", FileKind::Png, drawChart());
    set.add("Account48", FileKind::Png, drawAccount());
    set.add("LampR24", FileKind::Png, drawLamp(QColor(230, 30, 30)));
    set.add("LampY24", FileKind::Png, drawLamp(QColor(250, 210, 20)));
    set.add("LampG24", FileKind::Png, drawLamp(QColor(40, 200, 60)));
    set.add("GHelp48", FileKind::Png, drawHelp());
    set.add("GTour48", FileKind::Png, drawTrophy());
    // The tournament window's game server state: on, off.
    set.add("GTourOn", FileKind::Png, drawLamp(QColor(40, 200, 60)));
    set.add("GTourOff", FileKind::Png, drawLamp(QColor(230, 30, 30)));
    for (int place = 1; place <= 3; ++place)
        set.add(QStringLiteral("GMEDAL%1").arg(place, 2, 10, QLatin1Char('0')), FileKind::Png, drawMedal(place));
}

} // namespace imagegen
