/*
 * Draws the backs of the card-deck pack as images of a requested size and finish. DrawBack first
 * asks RealBackFile for an SVG file from an installed free deck; sets 1, 2 and 11 have one, and
 * RenderSvgBack paints its "back" element. Every other set gets a pattern chosen by PatternOf. The
 * pattern paints in a fixed 146 x 198 unit space that DrawBack scales to the pixel size and clips
 * to the inset field kField. The patterns take their colours from Colourway, indexed by back
 * number, so backs within one set differ. The finish decides between a flat RGB32 image and a
 * transparent ARGB32 image with a rounded card outline.
 */
#include "tools/deckpack/BackArt.h"

#include "tools/deckpack/SuitShapes.h"
#include "tools/deckpack/SvgDeck.h"
#include "tools/imagegen/Paint.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <array>
#include <cmath>

namespace deckart {

namespace {

// DrawBack scales x and y separately by size/kW and size/kH, so a size of another aspect stretches
// the pattern. kField is the card less 8 units on each side: 8, 8, 130 x 182.
constexpr double kW = 146, kH = 198; // backs are drawn in a large wide card's units
const QRectF kField(8, 8, kW - 16, kH - 16);

// Seven colourways; the eighth to tenth backs of the random sets reuse them turned round the wheel.
QColor Colourway(int back, int shade = 0)
{
    // The ten base colours are built once, on the first call.
    static const std::array<QColor, 10> base {QColor(25, 55, 140), QColor(150, 25, 35), QColor(20, 105, 70),
        QColor(95, 40, 120), QColor(180, 110, 20), QColor(20, 110, 130), QColor(60, 60, 70), QColor(130, 70, 40),
        QColor(40, 90, 40), QColor(170, 40, 100)};
    // Backs count from 1, so back 1 takes the first colour and back 11 wraps to it again. Callers
    // pass back + 3 or back + 5 to step round the wheel; for example, back 9 + 3 gives index 11 %
    // 10 = 1.
    const QColor c = base[(back - 1) % 10];
    // A positive shade lightens by that percent and a negative one darkens by its size: shade 35
    // gives lighter(135) and shade -20 gives darker(120).
    return shade > 0 ? c.lighter(100 + shade) : shade < 0 ? c.darker(100 - shade) : c;
}

QString KdeDeck(const char* folder, const char* file)
{
    // The folder and file are taken as Latin-1, so both must be plain Latin-1 text.
    return QStringLiteral("/usr/share/carddecks/%1/%2").arg(QLatin1String(folder), QLatin1String(file));
}

QString GnomeDeck(const QString& file)
{
    return QStringLiteral("/usr/share/aisleriot/cards/") + file;
}

} // namespace

// The free decks' own backs, seven or ten to a set.
QString RealBackFile(int set, int back)
{
    // Each table is built once, on the first call, and lists the files in back order.
    static const std::array<QString, 7> medieval {GnomeDeck("ancient_french.svgz"), GnomeDeck("anglo_modern.svgz"),
        GnomeDeck("lattmann.svgz"), GnomeDeck("rheinland.svgz"), GnomeDeck("orell.svgz"),
        GnomeDeck("tarocco.svgz"), GnomeDeck("guyenne-classic.svgz")};
    static const std::array<QString, 7> classical {GnomeDeck("anglo.svgz"), GnomeDeck("neoclassical.svgz"),
        KdeDeck("svg-standard", "standard.svgz"), KdeDeck("svg-dondorf", "dondorf.svgz"),
        KdeDeck("svg-gm-paris", "paris.svgz"), GnomeDeck("tigullio.svgz"),
        KdeDeck("svg-jolly-royal", "jolly-royal.svgz")};
    static const std::array<QString, 10> other {KdeDeck("svg-oxygen", "oxygen.svgz"),
        KdeDeck("svg-oxygen-air", "oxygen-air.svgz"), KdeDeck("svg-oxygen-white", "oxygen-white.svgz"),
        KdeDeck("svg-penguins", "penguins.svgz"), GnomeDeck("slavic_costumes.svgz"), GnomeDeck("swiss-xvii.svgz"),
        GnomeDeck(QString::fromUtf8("\u0410\u0442\u043b\u0430\u0441\u043d\u044b\u0435.svgz")),
        GnomeDeck("plastic.svgz"), GnomeDeck("tango.svgz"),
        KdeDeck("svg-ancient-egyptians", "Ancient_Egyptians.svgz")};
    // back counts from 1, so back 1 reads element 0. The empty string for every other set tells
    // DrawBack to paint a pattern instead.
    switch (set) {
    case 1:
        return medieval[back - 1];
    case 2:
        return classical[back - 1];
    case 11:
        return other[back - 1];
    default:
        return {};
    }
}

namespace {

QImage RenderSvgBack(const QString& file, QSize size, bool opaque)
{
    QSvgRenderer renderer(file);
    // The opaque case renders one pixel larger on every side. Drawing it at (-1, -1) into the
    // final size then crops that rim; for example, 71 x 96 renders at 73 x 98.
    const QSize drawn = opaque ? size + QSize(2, 2) : size;
    QImage image(drawn, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The element with id "back" is stretched to the whole image, whatever its own aspect.
    renderer.render(&p, QStringLiteral("back"), QRectF(QPointF(0, 0), QSizeF(drawn)));
    p.end();
    // The transparent finish leaves premultiplied alpha for straight ARGB32.
    if (!opaque) return image.convertToFormat(QImage::Format_ARGB32);
    QImage flat(size, QImage::Format_RGB32);
    // The flat image is filled with the colour sampled at the middle of row 3 if that pixel is
    // fully opaque, and white otherwise. Corners that the element leaves clear therefore take the
    // back's own colour, and an image where nothing was drawn comes out white.
    flat.fill(image.pixelColor(drawn.width() / 2, 3).alpha() == 255 ? image.pixelColor(drawn.width() / 2, 3)
                                                                     : QColor(Qt::white));
    QPainter q(&flat);
    q.drawImage(QPoint(-1, -1), image);
    return flat;
}

// Patterns fill the field; they are drawn in units of a large card.

void Carpet(QPainter& p, int back)
{
    // The ground is darkened 20%, and the second border colour is taken three places round the
    // wheel and lightened 10%.
    const QColor ground = Colourway(back, -20), light = QColor(236, 220, 180), mid = Colourway(back + 3, 10);
    p.fillRect(kField, ground);
    // Borders of the rug.
    p.setPen(QPen(light, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(kField.adjusted(5, 5, -5, -5));
    p.setPen(QPen(mid, 3));
    p.drawRect(kField.adjusted(9, 9, -9, -9));
    // Teeth go every 8 units along the top edge. The second stroke reuses the same path under a
    // flip about the card's middle, y to kH - y, so a tooth at y 10 to 14 lands at 188 to 184 on
    // the bottom edge. save/restore undoes the flip for the next tooth.
    for (double x = kField.left() + 8; x < kField.right() - 4; x += 8) {
        QPainterPath tooth;
        tooth.moveTo(x, kField.top() + 2);
        tooth.lineTo(x + 4, kField.top() + 6);
        tooth.lineTo(x + 8, kField.top() + 2);
        p.strokePath(tooth, QPen(light, 1));
        p.save();
        p.translate(0, kH);
        p.scale(1, -1);
        p.strokePath(tooth, QPen(light, 1));
        p.restore();
    }
    // The medallion: nested lozenges and a star.
    const QPointF c(kW / 2, kH / 2);
    // Four lozenges shrink from 44 x 70 to 14 x 22 half-axes, and each is painted over the last.
    // The colours run mid, ground, light, ground from the outside in.
    for (int i = 0; i < 4; ++i) {
        const double rx = 44 - i * 10, ry = 70 - i * 16;
        QPainterPath lozenge;
        lozenge.moveTo(c.x(), c.y() - ry);
        lozenge.lineTo(c.x() + rx, c.y());
        lozenge.lineTo(c.x(), c.y() + ry);
        lozenge.lineTo(c.x() - rx, c.y());
        lozenge.closeSubpath();
        p.fillPath(lozenge, i % 2 ? ground : (i == 0 ? mid : light));
    }
    p.fillPath(imagegen::starPath(c, 9, 4, 8), Colourway(back + 5, 30));
    // Bit 0 of corner picks the right or left side and bit 1 picks the bottom or top; each star
    // sits 22 units in from the field's corner.
    for (int corner = 0; corner < 4; ++corner) {
        const QPointF at(corner % 2 ? kField.right() - 22 : kField.left() + 22,
            corner / 2 ? kField.bottom() - 22 : kField.top() + 22);
        p.fillPath(imagegen::starPath(at, 8, 3.5, 8), light);
    }
}

void Cross(QPainter& p, int back)
{
    // A tartan: broad bands and thin lines across each other.
    const QColor ground = Colourway(back, -10);
    p.fillRect(kField, ground);
    // The thin lines are gold on odd backs and white on even ones.
    const QColor band = Colourway(back + 2, -30), line = back % 2 ? QColor(240, 220, 120) : QColor(240, 240, 240);
    // One loop variable places both the vertical bands (at x) and the horizontal bands (at x +
    // 10), so both directions repeat every 28 units. Alpha 150 lets crossings of bands show
    // darker.
    for (double x = kField.left() - 4; x < kField.right(); x += 28) {
        QColor b = band;
        b.setAlpha(150);
        p.fillRect(QRectF(x, kField.top(), 12, kField.height()), b);
        p.fillRect(QRectF(kField.left(), x + 10, kField.width(), 12), b);
        p.fillRect(QRectF(x + 19, kField.top(), 1.2, kField.height()), line);
        p.fillRect(QRectF(kField.left(), x + 29, kField.width(), 1.2), line);
    }
    // A small cross in the middle on a disc.
    const QPointF c(kW / 2, kH / 2);
    p.setPen(QPen(line, 1.5));
    p.setBrush(ground.darker(130));
    p.drawEllipse(c, 20, 20);
    QPainterPath cross;
    cross.addRect(c.x() - 3, c.y() - 13, 6, 26);
    cross.addRect(c.x() - 13, c.y() - 3, 26, 6);
    // The two bars overlap in the middle. With the default odd-even rule that square would be a
    // hole; winding fill plus simplified() merges them into one outline.
    cross.setFillRule(Qt::WindingFill);
    p.fillPath(cross.simplified(), line);
}

void Chess(QPainter& p, int back)
{
    const QColor dark = Colourway(back, -25), light = QColor(240, 232, 210);
    // The squares are 130 / 8 = 16.25 units. Rows continue while they start inside the field: row
    // 11 starts at 178.75 < 182, so there are 12 rows and the clip trims the last.
    const double step = kField.width() / 8;
    for (int row = 0; row * step < kField.height(); ++row)
        for (int col = 0; col < 8; ++col)
            p.fillRect(QRectF(kField.left() + col * step, kField.top() + row * step, step, step),
                (row + col) % 2 ? dark : light);
    // The back number picks one of these seven characters by (back - 1) % 7.
    static const char16_t pieces[] = {u'\u265A', u'\u265B', u'\u265C', u'\u265D', u'\u265E', u'\u265F', u'\u2654'};
    const QPointF c(kW / 2, kH / 2);
    p.setPen(QPen(dark.darker(150), 2));
    p.setBrush(light);
    p.drawEllipse(c, 30, 30);
    // The character is turned into a path at 100 px so it can be scaled freely.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(100);
    QPainterPath glyph;
    glyph.addText(0, 0, font, QString(QChar(pieces[(back - 1) % 7])));
    const QRectF b = glyph.boundingRect();
    // Read in reverse, the transform moves the glyph's bounding-box centre to the origin, scales
    // it to 40 units tall, and then moves it to the card centre. For example, a box 80 high is
    // scaled by 0.5.
    QTransform t;
    t.translate(c.x(), c.y());
    t.scale(40 / b.height(), 40 / b.height());
    t.translate(-b.center().x(), -b.center().y());
    p.fillPath(t.map(glyph), dark.darker(130));
}

void Diamond(QPainter& p, int back)
{
    // Argyle: lozenges of two shades crossed by thin lines.
    const QColor a = Colourway(back), b = Colourway(back, 35);
    p.fillRect(kField, a.darker(115));
    const double w = 26, h = 36;
    // The lozenges are 26 x 36, and the rows are half a lozenge apart, with odd rows shifted by
    // w/2 so the shapes tile. Starting at -1 covers the top and left edges.
    for (int row = -1; row * h / 2 < kField.height() + h; ++row) {
        for (int col = -1; col * w < kField.width() + w; ++col) {
            const QPointF c(kField.left() + col * w + (row % 2 ? w / 2 : 0), kField.top() + row * h / 2);
            QPainterPath lozenge;
            lozenge.moveTo(c.x(), c.y() - h / 2);
            lozenge.lineTo(c.x() + w / 2, c.y());
            lozenge.lineTo(c.x(), c.y() + h / 2);
            lozenge.lineTo(c.x() - w / 2, c.y());
            lozenge.closeSubpath();
            // The + 8 keeps the operand positive for row -1, where -1 % 4 would be -1; it gives 7
            // % 4 = 3, shade b. Rows then come in shaded pairs: 0 and 1 take a, 2 and 3 take b.
            p.fillPath(lozenge, (row + 8) % 4 < 2 ? a : b);
        }
    }
    p.setPen(QPen(QColor(250, 240, 200, 200), 0.8, Qt::DashLine));
    // The dashed lines start every 26 units. Each drifts w/h sideways per unit down, the slope of
    // the lozenge edges, so they run along the sides. Starting at -kH lets lines that enter from
    // the left side cover the field.
    for (double d = -kH; d < kW + kH; d += w) {
        p.drawLine(QPointF(d, 0), QPointF(d + kH * w / h, kH));
        p.drawLine(QPointF(d, 0), QPointF(d - kH * w / h, kH));
    }
}

void Knightly(QPainter& p, int back)
{
    // A heraldic shield on a diapered field.
    const QColor field = Colourway(back, -30), metal = back % 2 ? QColor(225, 190, 90) : QColor(225, 225, 230);
    p.fillRect(kField, field);
    p.setPen(QPen(field.lighter(130), 0.6));
    // Lines at 45 degrees every 10 units in both directions form the diaper.
    for (double d = -kH; d < kW + kH; d += 10) {
        p.drawLine(QPointF(d, 0), QPointF(d + kH, kH));
        p.drawLine(QPointF(d, 0), QPointF(d - kH, kH));
    }
    const QPointF c(kW / 2, kH / 2);
    QPainterPath shield;
    // The shield is 72 units wide, running from 44 above the centre to a point 52 below it.
    shield.moveTo(c.x() - 36, c.y() - 44);
    shield.lineTo(c.x() + 36, c.y() - 44);
    shield.lineTo(c.x() + 36, c.y() + 2);
    shield.cubicTo(c.x() + 36, c.y() + 30, c.x() + 12, c.y() + 44, c.x(), c.y() + 52);
    shield.cubicTo(c.x() - 12, c.y() + 44, c.x() - 36, c.y() + 30, c.x() - 36, c.y() + 2);
    shield.closeSubpath();
    p.fillPath(shield, Colourway(back + 4, -10));
    p.save();
    // Clipping to the shield lets the charges overrun freely and be cut to its shape. restore
    // comes before the outline stroke, so the stroke is not clipped to half its width.
    p.setClipPath(shield);
    // Each back has its own charge: chevron, bend, cross, pale, saltire, fess, chief.
    QPainterPath charge;
    switch ((back - 1) % 7) {
    case 0:
        charge.moveTo(c.x() - 40, c.y() + 20);
        charge.lineTo(c.x(), c.y() - 14);
        charge.lineTo(c.x() + 40, c.y() + 20);
        charge.lineTo(c.x() + 40, c.y() + 34);
        charge.lineTo(c.x(), c.y());
        charge.lineTo(c.x() - 40, c.y() + 34);
        charge.closeSubpath();
        break;
    case 1:
        charge.moveTo(c.x() - 40, c.y() - 50);
        charge.lineTo(c.x() - 24, c.y() - 50);
        charge.lineTo(c.x() + 40, c.y() + 40);
        charge.lineTo(c.x() + 24, c.y() + 52);
        charge.closeSubpath();
        break;
    case 2:
        charge.addRect(c.x() - 7, c.y() - 50, 14, 110);
        charge.addRect(c.x() - 40, c.y() - 14, 80, 14);
        break;
    case 3:
        charge.addRect(c.x() - 12, c.y() - 50, 24, 110);
        break;
    case 4:
        charge.moveTo(c.x() - 40, c.y() - 44);
        charge.lineTo(c.x() + 40, c.y() + 52);
        charge.moveTo(c.x() + 40, c.y() - 44);
        charge.lineTo(c.x() - 40, c.y() + 52);
        // The saltire is two bare lines, so it is stroked with a 12-unit pen into an outline that
        // can be filled.
        charge = QPainterPathStroker(QPen(Qt::black, 12)).createStroke(charge);
        break;
    case 5:
        charge.addRect(c.x() - 40, c.y() - 10, 80, 20);
        break;
    default:
        charge.addRect(c.x() - 40, c.y() - 50, 80, 26);
        break;
    }
    // Winding fill keeps the overlap of the cross's two bars filled.
    charge.setFillRule(Qt::WindingFill);
    p.fillPath(charge, metal);
    p.restore();
    p.strokePath(shield, QPen(metal, 2.5));
    // A crest above: a helm's plume as three feathers.
    for (int i = -1; i <= 1; ++i) {
        p.save();
        p.translate(c.x() + i * 9, c.y() - 50);
        p.rotate(i * 20);
        p.setPen(Qt::NoPen);
        p.setBrush(metal);
        p.drawEllipse(QPointF(0, -9), 3.5, 10);
        p.restore();
    }
}

// Animals made of a few shapes, scattered over a coloured ground.
QPainterPath Animal(int kind, QPointF c, double s)
{
    // The pieces are joined by union into one outline, so the translucent fill in Animals does not
    // darken where pieces overlap. Offsets and radii are in units of s around c.
    QPainterPath a;
    auto ellipse = [&](double x, double y, double rx, double ry) {
        QPainterPath e;
        e.addEllipse(c + QPointF(x * s, y * s), rx * s, ry * s);
        a = a.united(e);
    };
    auto triangle = [&](QPointF p1, QPointF p2, QPointF p3) {
        QPainterPath t;
        t.moveTo(c + p1 * s);
        t.lineTo(c + p2 * s);
        t.lineTo(c + p3 * s);
        t.closeSubpath();
        a = a.united(t);
    };
    // kind runs from 0 to 8, and any other value draws the elephant.
    switch (kind) {
    case 0: // fish
        ellipse(0, 0, 1.0, 0.55);
        triangle({0.8, 0}, {1.5, -0.5}, {1.5, 0.5});
        break;
    case 1: // cat's head
        ellipse(0, 0.1, 0.9, 0.8);
        triangle({-0.9, -0.2}, {-0.75, -1.1}, {-0.2, -0.6});
        triangle({0.9, -0.2}, {0.75, -1.1}, {0.2, -0.6});
        break;
    case 2: // bird
        ellipse(0, 0, 0.9, 0.5);
        ellipse(-0.75, -0.45, 0.4, 0.38);
        triangle({-1.1, -0.5}, {-1.5, -0.35}, {-1.1, -0.3});
        triangle({0.6, -0.1}, {1.5, -0.6}, {1.3, 0.2});
        break;
    case 3: // butterfly
        ellipse(-0.55, -0.4, 0.55, 0.5);
        ellipse(0.55, -0.4, 0.55, 0.5);
        ellipse(-0.4, 0.45, 0.38, 0.4);
        ellipse(0.4, 0.45, 0.38, 0.4);
        ellipse(0, 0, 0.12, 0.8);
        break;
    case 4: // turtle
        ellipse(0, 0, 0.9, 0.65);
        ellipse(1.05, -0.1, 0.3, 0.25);
        for (double x : {-0.6, 0.6})
            for (double y : {-0.6, 0.6})
                ellipse(x, y, 0.2, 0.2);
        break;
    case 5: // rabbit
        ellipse(0, 0.3, 0.8, 0.65);
        ellipse(-0.3, -0.9, 0.16, 0.6);
        ellipse(0.3, -0.9, 0.16, 0.6);
        break;
    case 6: // snail
        ellipse(0.1, -0.2, 0.7, 0.7);
        ellipse(-0.2, 0.45, 1.2, 0.2);
        ellipse(-1.2, 0.1, 0.2, 0.35);
        break;
    case 7: // owl
        ellipse(0, 0.2, 0.8, 0.95);
        triangle({-0.7, -0.5}, {-0.55, -1.1}, {-0.2, -0.7});
        triangle({0.7, -0.5}, {0.55, -1.1}, {0.2, -0.7});
        break;
    case 8: // mouse
        ellipse(0, 0.2, 0.9, 0.55);
        ellipse(-0.8, -0.3, 0.35, 0.35);
        ellipse(-0.3, -0.4, 0.3, 0.3);
        triangle({0.8, 0.3}, {1.6, 0.0}, {0.8, 0.5});
        break;
    default: // elephant
        ellipse(0, 0, 1.0, 0.7);
        ellipse(-1.0, -0.2, 0.5, 0.45);
        ellipse(-1.4, 0.4, 0.15, 0.5);
        for (double x : {-0.6, 0.6})
            ellipse(x, 0.7, 0.2, 0.3);
        break;
    }
    return a;
}

void Animals(QPainter& p, int back)
{
    const QColor ground = Colourway(back, 45), ink = Colourway(back, -35);
    p.fillRect(kField, ground);
    // Back 1 is the fish, and back 10 falls to the elephant.
    const int kind = back - 1;
    int i = 0;
    // Rows are 28 units apart, and odd rows start 16 units further right, which staggers the
    // pattern; i counts the rows.
    for (double y = kField.top() + 14; y < kField.bottom(); y += 28, ++i)
        for (double x = kField.left() + (i % 2 ? 30 : 14); x < kField.right(); x += 32) {
            QColor c = ink;
            c.setAlpha(110);
            p.fillPath(Animal(kind, QPointF(x, y), 7), c);
        }
    const QPointF c(kW / 2, kH / 2);
    p.setPen(QPen(ink, 2));
    p.setBrush(ground.lighter(115));
    p.drawEllipse(c, 40, 40);
    p.fillPath(Animal(kind, c, 20), ink);
}

void Flower(QPainter& p, QPointF c, double r, int petals, QColor petal, QColor heart, double turn)
{
    for (int i = 0; i < petals; ++i) {
        p.save();
        p.translate(c);
        p.rotate(turn + i * 360.0 / petals);
        p.setPen(Qt::NoPen);
        p.setBrush(petal);
        // A petal's width scales by min(1.6, 8 / petals), so fewer petals are wider up to a cap: 5
        // petals give 0.448 r and 12 give 0.187 r.
        p.drawEllipse(QPointF(0, -r * 0.55), r * 0.28 * std::min(1.6, 8.0 / petals), r * 0.5);
        p.restore();
    }
    p.setBrush(heart);
    p.drawEllipse(c, r * 0.22, r * 0.22);
}

void Flowers(QPainter& p, int back)
{
    // Backs 3, 6 and 9 get a dark ground.
    const QColor ground = back % 3 == 0 ? QColor(30, 40, 35) : QColor(248, 244, 232);
    p.fillRect(kField, ground);
    static const std::array<int, 10> petalCounts {5, 6, 8, 5, 12, 6, 4, 10, 7, 9};
    static const std::array<QColor, 10> petals {QColor(200, 30, 40), QColor(240, 140, 20), QColor(240, 200, 30),
        QColor(240, 120, 170), QColor(120, 50, 160), QColor(40, 90, 200), QColor(250, 250, 245),
        QColor(190, 20, 120), QColor(250, 110, 90), QColor(90, 170, 230)};
    // back counts from 1 and indexes both tables directly.
    const int petalCount = petalCounts[back - 1];
    const QColor petal = petals[back - 1], leaf = QColor(60, 130, 70);
    // Leafy vines in the background.
    p.setPen(QPen(leaf, 1.4));
    for (double x = kField.left() + 10; x < kField.right(); x += 30) {
        QPainterPath vine;
        vine.moveTo(x, kField.top());
        for (double y = kField.top(); y < kField.bottom(); y += 24)
            vine.quadTo(x + (int(y / 24) % 2 ? 10 : -10), y + 12, x, y + 24);
        p.drawPath(vine);
        for (double y = kField.top() + 12; y < kField.bottom(); y += 24) {
            p.save();
            p.translate(x, y);
            p.rotate(int(y / 24) % 2 ? 40 : -40);
            p.setBrush(leaf);
            p.drawEllipse(QPointF(5, 0), 5, 2.2);
            p.restore();
        }
    }
    // Small flowers sit in rows 48 apart, with alternate rows shifted 30 units.
    for (double y = kField.top() + 24; y < kField.bottom(); y += 48)
        for (double x = kField.left() + 25; x < kField.right(); x += 60)
            Flower(p, QPointF(x + (int(y / 48) % 2 ? 30 : 0), y), 10, petalCount, petal.lighter(115), QColor(250, 210, 60), 0);
    // The large flower is turned by half a petal step and the smaller, lighter one is not, so the
    // two layers' petals alternate.
    Flower(p, QPointF(kW / 2, kH / 2), 36, petalCount, petal, QColor(250, 200, 50), 180.0 / petalCount);
    Flower(p, QPointF(kW / 2, kH / 2), 20, petalCount, petal.lighter(140), QColor(250, 200, 50), 0);
}

void Places(QPainter& p, int back)
{
    // A landscape: sky, a far ground, and a feature of its own on each back.
    const int kind = back - 1;
    // Backs 4 and 10 are night scenes.
    const bool night = kind == 3 || kind == 9;
    QLinearGradient sky(0, kField.top(), 0, kField.bottom());
    sky.setColorAt(0, night ? QColor(10, 15, 50) : Colourway(back, 60));
    sky.setColorAt(0.7, night ? QColor(40, 40, 100) : QColor(250, 220, 170));
    p.fillRect(kField, sky);
    // The horizon lies 62% down the field: 8 + 182 x 0.62 = 120.84.
    const double horizon = kField.top() + kField.height() * 0.62;
    p.setPen(Qt::NoPen);
    if (night) {
        // The stars are scattered by an Rng seeded from the back number, within the top 100 units.
        imagegen::Rng rng(back);
        p.setBrush(QColor(255, 255, 230));
        for (int i = 0; i < 40; ++i)
            p.drawEllipse(QPointF(kField.left() + rng.unit() * kField.width(), kField.top() + rng.unit() * 100), 0.7, 0.7);
        p.drawEllipse(QPointF(kW * 0.7, kField.top() + 30), 12, 12);
        p.setBrush(QColor(40, 40, 100));
        // A second disc in the night colour, offset up and to the right, cuts the moon to a
        // crescent.
        p.drawEllipse(QPointF(kW * 0.7 + 5, kField.top() + 27), 11, 11);
    } else {
        p.setBrush(QColor(255, 230, 120));
        p.drawEllipse(QPointF(kW * 0.32, kField.top() + 38), 14, 14);
    }
    QPainterPath ground;
    ground.moveTo(kField.left(), kField.bottom());
    imagegen::Rng rng(back * 7);
    // kind % 5 picks the landform, so backs 1 and 6, 2 and 7, and so on share one kind with
    // different colours.
    switch (kind % 5) {
    case 0: // mountains
        ground.lineTo(kField.left(), horizon);
        for (double x = kField.left(); x <= kField.right() + 20; x += 22)
            ground.lineTo(x + 11, horizon - 25 - rng.unit() * 35), ground.lineTo(x + 22, horizon);
        break;
    case 1: // city
        ground.lineTo(kField.left(), horizon);
        for (double x = kField.left(); x <= kField.right(); x += 12) {
            const double top = horizon - 10 - rng.unit() * 50;
            ground.lineTo(x, top);
            ground.lineTo(x + 12, top);
        }
        break;
    case 2: // dunes and pyramids
        ground.lineTo(kField.left(), horizon + 10);
        ground.lineTo(kW * 0.3, horizon - 40);
        ground.lineTo(kW * 0.5, horizon + 5);
        ground.lineTo(kW * 0.68, horizon - 28);
        ground.lineTo(kField.right(), horizon + 10);
        break;
    case 3: // hills and trees
        ground.lineTo(kField.left(), horizon);
        ground.cubicTo(kW * 0.3, horizon - 30, kW * 0.6, horizon + 10, kField.right(), horizon - 15);
        break;
    default: // sea
        ground.lineTo(kField.left(), horizon);
        for (double x = kField.left(); x <= kField.right(); x += 10)
            ground.quadTo(x + 5, horizon - 3, x + 10, horizon);
        break;
    }
    ground.lineTo(kField.right(), kField.bottom());
    ground.closeSubpath();
    // Dunes and sea have fixed colours and the other kinds take a colour two places round the
    // wheel, darkened; night then replaces them all.
    QColor land = kind % 5 == 2 ? QColor(200, 150, 80) : kind % 5 == 4 ? QColor(40, 90, 150) : Colourway(back + 2, -40);
    if (night) land = kind % 5 == 4 ? QColor(20, 50, 110) : QColor(20, 20, 40);
    p.fillPath(ground, land);
    if (kind % 5 == 1) {
        p.setBrush(QColor(250, 220, 120));
        for (double x = kField.left() + 3; x < kField.right(); x += 6)
            for (double y = horizon - 4; y > horizon - 50; y -= 7)
                if (rng.unit() < 0.2 && ground.contains(QPointF(x, y))) p.drawRect(QRectF(x, y, 2, 3));
    }
    if (kind % 5 == 3) {
        for (double x = kField.left() + 12; x < kField.right(); x += 20) {
            QPainterPath tree;
            // Each tree's base lies 20 to 50 units below the horizon.
            const double base = horizon + 20 + rng.unit() * 30;
            tree.moveTo(x, base - 30);
            tree.lineTo(x + 9, base);
            tree.lineTo(x - 9, base);
            tree.closeSubpath();
            p.fillPath(tree, land.darker(150));
        }
    }
    if (kind % 5 == 4) {
        // A sailing boat.
        QPainterPath sail;
        sail.moveTo(kW * 0.55, horizon - 40);
        sail.lineTo(kW * 0.55, horizon - 6);
        sail.lineTo(kW * 0.7, horizon - 6);
        sail.closeSubpath();
        p.fillPath(sail, QColor(250, 250, 245));
        p.fillRect(QRectF(kW * 0.46, horizon - 5, kW * 0.28, 5), QColor(90, 50, 30));
    }
    // Near ground across the bottom.
    p.fillRect(QRectF(kField.left(), kField.bottom() - 22, kField.width(), 22), land.darker(140));
}

void Russian(QPainter& p, int back)
{
    // Cross-stitch embroidery: red and black stitches on linen, a star-rosette in the middle.
    p.fillRect(kField, QColor(245, 240, 228));
    const QColor red = back % 2 ? QColor(180, 20, 30) : QColor(200, 40, 30), black = QColor(30, 25, 25);
    // The stitch grid is 4 units. The motif repeats every 12 cells, or 48 units, and dx and dy
    // measure from cell 6 of each repeat.
    const double s = 4;
    auto stitch = [&](double x, double y, QColor c) {
        p.setPen(QPen(c, 1.1));
        p.drawLine(QPointF(x, y), QPointF(x + s, y + s));
        p.drawLine(QPointF(x + s, y), QPointF(x, y + s));
    };
    const int motif = (back - 1) % 7;
    for (int gy = 0; gy * s < kField.height(); ++gy) {
        for (int gx = 0; gx * s < kField.width(); ++gx) {
            const int x = gx % 12, y = gy % 12;
            const int dx = std::abs(x - 6), dy = std::abs(y - 6);
            bool on = false;
            switch (motif) {
            // Case 0, for example, lights the diamond ring where dx + dy = 5 and a small plus
            // where one offset is 0 and the other is under 3.
            case 0: on = dx + dy == 5 || (dx == 0 && dy < 3) || (dy == 0 && dx < 3); break;
            case 1: on = dx == dy && dx < 5; break;
            case 2: on = (dx + dy) % 4 == 0 && dx + dy < 7; break;
            case 3: on = dx == 5 || dy == 5 || (dx < 2 && dy < 2); break;
            case 4: on = (dx == 0 || dy == 0) && dx + dy < 6; break;
            case 5: on = dx + dy == 4 || dx + dy == 6; break;
            default: on = (dx * dy) % 5 == 1; break;
            }
            // A stitch is black where dx + dy is a multiple of 3 and red elsewhere.
            if (on) stitch(kField.left() + gx * s, kField.top() + gy * s, (dx + dy) % 3 == 0 ? black : red);
        }
    }
    p.setPen(QPen(red, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(kField.adjusted(3, 3, -3, -3));
}

using Pattern = void (*)(QPainter&, int);

Pattern PatternOf(int set)
{
    // Sets 3 to 10 have their own patterns, and any other set number gets the embroidery.
    switch (set) {
    case 3:
        return Carpet;
    case 4:
        return Cross;
    case 5:
        return Chess;
    case 6:
        return Diamond;
    case 7:
        return Knightly;
    case 8:
        return Animals;
    case 9:
        return Flowers;
    case 10:
        return Places;
    default:
        return Russian;
    }
}

} // namespace

QImage DrawBack(int set, int back, QSize size, CardFinish finish)
{
    const bool opaque = finish == CardFinish::Opaque;
    const QString real = RealBackFile(set, back);
    // A set with a real file skips every step below.
    if (!real.isEmpty()) return RenderSvgBack(real, size, opaque);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? QColor(250, 250, 248) : QColor(Qt::transparent));
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The transparent finish gets a rounded card face in pixel space, before scaling, with a
    // radius of 8 px. The 0.5 offsets put the 1-pixel stroke on pixel centres.
    if (!opaque) {
        p.setPen(QPen(QColor(90, 90, 90), 1.0));
        p.setBrush(QColor(250, 250, 248));
        p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0), 8, 8);
    }
    // From here on, all drawing is in the 146 x 198 unit space.
    p.scale(size.width() / kW, size.height() / kH);
    // The clip is saved and restored around the pattern, so the field border drawn afterwards is
    // not clipped.
    p.save();
    p.setClipRect(kField);
    PatternOf(set)(p, back);
    p.restore();
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(kField, 3, 3);
    p.end();
    // The opaque finish drops alpha, and the transparent one leaves premultiplied form.
    return image.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
}

} // namespace deckart
