/*
 * Paints a candelabrum, once as drawn and once mirrored, plus a strip of six flame frames on a key
 * colour, and registers them as "GCandleL", "GCandleR" and "GFlames". drawCandelabrum layers the
 * arms, stem, knops and foot, then the candles and their cups, on a 100 x 200 canvas. The candle
 * tops are placed so each wick ends near the flame patch points named below. drawFlames paints
 * each frame antialiased on its own canvas, then copies it into the strip with a hard alpha
 * threshold.
 */
#include <cmath>

#include "MenuArt.h"
#include "Paint.h"

namespace imagegen {

namespace {

constexpr int kWidth = 100;
constexpr int kHeight = 200;
// drawFlames writes this key colour into every strip pixel whose flame alpha is below the cut.
const QColor kKey(0, 128, 0);

// Builds a horizontal brass gradient between left and right: dark ends with a bright highlight at
// 35% of the width. Callers pass each shape's own x extent so the highlight follows that part.
QLinearGradient brass(double left, double right)
{
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0, QColor(120, 76, 14));
    g.setColorAt(0.35, QColor(255, 230, 150));
    g.setColorAt(0.6, QColor(214, 158, 48));
    g.setColorAt(1, QColor(110, 66, 10));
    return g;
}

// A wax candle whose wick stands where its flame's patch ends.
void drawCandle(QPainter& p, double centreX, double top, double bottom)
{
    const QRectF body(centreX - 6, top, 12, bottom - top);
    QLinearGradient wax(body.left(), 0, body.right(), 0);
    wax.setColorAt(0, QColor(230, 220, 196));
    wax.setColorAt(0.4, QColor(255, 252, 240));
    wax.setColorAt(1, QColor(200, 186, 160));
    QPainterPath candle;
    candle.addRoundedRect(body, 2.5, 2.5);
    // fillOutlined takes the path, the fill gradient, an outline colour and a width, and is used
    // the same way for cups, knops and foot.
    fillOutlined(p, candle, wax, QColor(150, 130, 100), 1);
    // A drip of wax down one side.
    QPainterPath drip;
    drip.moveTo(centreX + 1, top + 1);
    drip.cubicTo(centreX + 5, top + 2, centreX + 5, top + 12, centreX + 3, top + 14);
    drip.cubicTo(centreX + 1, top + 12, centreX + 1, top + 4, centreX + 1, top + 1);
    p.fillPath(drip, QColor(255, 255, 250));
    p.setPen(QPen(QColor(60, 40, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
    // The wick rises 4 units above the candle top; drawCandle(p, 51, 34, 84) puts its tip at y 30.
    p.drawLine(QPointF(centreX, top), QPointF(centreX, top - 4));
}

void drawCup(QPainter& p, double centreX, double y)
{
    QPainterPath cup;
    cup.moveTo(centreX - 11, y);
    cup.lineTo(centreX + 11, y);
    cup.cubicTo(centreX + 9, y + 8, centreX + 4, y + 10, centreX, y + 11);
    cup.cubicTo(centreX - 4, y + 10, centreX - 9, y + 8, centreX - 11, y);
    cup.closeSubpath();
    fillOutlined(p, cup, brass(centreX - 11, centreX + 11), QColor(90, 50, 8), 1.2);
    // A lighter rim band covers the cup's mouth from 2 units above y to 1 below. It is drawn after
    // the body so it hides the outline there.
    p.fillRect(QRectF(centreX - 12, y - 2, 24, 3), QColor(230, 190, 90));
}

QImage drawCandelabrum(bool mirrored)
{
    QImage image = newCanvas(kWidth, kHeight);
    QPainter p(&image);
    prepare(p);
    // Mirroring maps x to kWidth − x, making the right picture an exact reflection. Every later
    // coordinate is written for the unmirrored picture.
    if (mirrored) {
        p.translate(kWidth, 0);
        p.scale(-1, 1);
    }
    const QPen armShadow(QColor(60, 34, 4), 7, Qt::SolidLine, Qt::RoundCap);
    const QPen arm(QColor(214, 160, 52), 5, Qt::SolidLine, Qt::RoundCap);
    const QPen armLight(QColor(255, 236, 160), 1.6, Qt::SolidLine, Qt::RoundCap);
    QPainterPath arms;
    arms.moveTo(26, 96);
    arms.cubicTo(24, 130, 50, 132, 50, 122);
    arms.moveTo(76, 96);
    arms.cubicTo(78, 130, 50, 132, 50, 122);
    // The same path is stroked three times, wide dark, then medium brass, then a thin light line,
    // giving the arms a shadow, a body and a highlight in that order.
    for (const QPen& pen : {armShadow, arm, armLight})
        p.strokePath(arms, pen);
    // The stem with its knops, and the foot. The bottom rows stay empty: in the large windows the
    // clock and the statistics panel reach a few pixels up into the picture, and in the small one the
    // top buttons do.
    const QRectF stem(46, 86, 8, 82);
    // The stem runs from y 86 to 168, behind the knops and foot drawn after it, and the rim band
    // ends at y 190, leaving the bottom 10 rows empty.
    p.fillRect(stem, brass(stem.left(), stem.right()));
    for (const double y : {118.0, 137.0, 155.0}) {
        QPainterPath knop;
        knop.addEllipse(QPointF(50, y), 8, 5);
        fillOutlined(p, knop, brass(42, 58), QColor(90, 50, 8), 1);
    }
    QPainterPath foot;
    foot.moveTo(50, 161);
    foot.cubicTo(60, 167, 76, 175, 80, 187);
    foot.lineTo(20, 187);
    foot.cubicTo(24, 175, 40, 167, 50, 161);
    foot.closeSubpath();
    fillOutlined(p, foot, brass(20, 80), QColor(90, 50, 8), 1.4);
    p.fillRect(QRectF(16, 186, 68, 4), QColor(110, 66, 10));
    // Candles: their wicks meet the flame patches at (26, 45), (51, 31) and (76, 45).
    drawCandle(p, 26, 48, 94);
    drawCandle(p, 51, 34, 84);
    drawCandle(p, 76, 48, 94);
    drawCup(p, 26, 94);
    drawCup(p, 51, 84);
    drawCup(p, 76, 94);
    return image;
}

// Six frames of a flame swaying and breathing, on the key colour (0, 128, 0).
QImage drawFlames()
{
    QImage strip = newCanvas(120, 30);
    for (int k = 0; k < 6; ++k) {
        QImage flame = newCanvas(20, 30);
        {
            QPainter p(&flame);
            prepare(p);
            // The angle k·π/3 runs one full cycle over six frames, so the loop joins seamlessly.
            // For example, k = 0 gives sway 0 and k = 2 gives about 1.9.
            const double sway = 2.2 * std::sin(k * M_PI / 3);
            // The height swings between 21 and 27 units, out of phase with the sway, so the tip
            // rises and falls as it leans; k = 0 gives about 26.3.
            const double tall = 24 + 3 * std::cos(k * M_PI / 3 + 0.7);
            const QPointF base(10, 29);
            const QPointF tip(10 + sway, base.y() - tall);
            QPainterPath outer;
            outer.moveTo(base.x(), base.y());
            outer.cubicTo(base.x() - 7.5, base.y() - 2, base.x() - 6 + sway * 0.3, base.y() - tall * 0.55, tip.x(), tip.y());
            outer.cubicTo(base.x() + 6 + sway * 0.3, base.y() - tall * 0.55, base.x() + 7.5, base.y() - 2, base.x(), base.y());
            // The gradient is centred 7 units above the base, so the flame is whitest low down and
            // reddens toward its tip.
            QRadialGradient fire(QPointF(10, base.y() - 7), tall * 0.75);
            fire.setColorAt(0, QColor(255, 255, 236));
            fire.setColorAt(0.35, QColor(255, 236, 120));
            fire.setColorAt(0.7, QColor(255, 150, 30));
            fire.setColorAt(1, QColor(220, 70, 10));
            p.fillPath(outer, fire);
            QPainterPath core;
            core.addEllipse(QPointF(10, base.y() - 3.5), 1.8, 3);
            // A small translucent blue ellipse just above the base forms the flame's cool core.
            p.fillPath(core, QColor(70, 90, 200, 170));
        }
        // No soft edges against the key colour: a pixel is flame or key.
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 20; ++x) {
                const QColor c = flame.pixelColor(x, y);
                // Alpha 110 is the cut. Pixels at or above it keep their colour, fully opaque; the
                // rest become the key colour, so no edge pixel blends with the green.
                strip.setPixelColor(k * 20 + x, y, c.alpha() >= 110 ? QColor(c.red(), c.green(), c.blue()) : kKey);
            }
        }
    }
    return strip;
}

} // namespace

void addCandelabra(ImageSet& set)
{
    set.add("GCandleL", FileKind::Png, drawCandelabrum(false));
    set.add("GCandleR", FileKind::Png, drawCandelabrum(true));
    set.add("GFlames", FileKind::Png, drawFlames());
}

} // namespace imagegen
