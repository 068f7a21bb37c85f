#include <cmath>

#include "MenuArt.h"
#include "Paint.h"

namespace imagegen {

namespace {

// The set is drawn at (37, 6) of the menu's radio icon, the shelf at (0, 71) under it; the lamps lie
// over the set at the same place, clear but for the lamp itself.
constexpr int kSetWidth = 145;
constexpr int kSetHeight = 90;
const QPointF kLampCentre(126, 17);
constexpr double kLampRadius = 6.5;
constexpr int kButton = 60;

const QColor kWalnut(112, 62, 30);
const QColor kWalnutDark(58, 30, 12);
const QColor kBrass(214, 172, 82);
const QColor kBrassDark(128, 92, 30);

// A wooden shelf seen a little from above: its top, its front edge and two brackets.
QImage drawShelf()
{
    QImage image = newCanvas(220, 54);
    QPainter p(&image);
    prepare(p);
    // The brackets go first, the board hides their tops.
    for (const double x : {34.0, 170.0}) {
        QPainterPath bracket;
        bracket.moveTo(x, 30);
        bracket.lineTo(x + 16, 30);
        bracket.lineTo(x + 16, 34);
        bracket.cubicTo(x + 14, 44, x + 8, 50, x + 3, 53);
        bracket.lineTo(x, 53);
        bracket.closeSubpath();
        fillOutlined(p, bracket, glossGradient(QRectF(x, 30, 16, 23), kWalnut.darker(120)), kWalnutDark, 1);
    }
    QPainterPath top;
    top.moveTo(14, 1);
    top.lineTo(206, 1);
    top.lineTo(218, 22);
    top.lineTo(2, 22);
    top.closeSubpath();
    QLinearGradient wood(0, 1, 0, 22);
    wood.setColorAt(0, kWalnut.darker(135));
    wood.setColorAt(1, kWalnut.lighter(125));
    fillOutlined(p, top, wood, kWalnutDark, 1);
    // The grain of the top.
    Rng rng(71);
    p.setPen(QPen(QColor(60, 30, 10, 70), 0.8));
    for (int i = 0; i < 9; ++i) {
        const double y = 3 + i * 2.1 + rng.unit();
        const double inset = 12 * (1 - (y - 1) / 21);
        QPainterPath grain;
        grain.moveTo(4 + inset, y);
        grain.cubicTo(70, y - 1 + 2 * rng.unit(), 150, y + 1 - 2 * rng.unit(), 216 - inset, y);
        p.drawPath(grain);
    }
    const QRectF front(2, 22, 216, 9);
    QPainterPath edge;
    edge.addRoundedRect(front, 2, 2);
    fillOutlined(p, edge, glossGradient(front, kWalnut), kWalnutDark, 1);
    p.setPen(QPen(QColor(255, 220, 160, 110), 1));
    p.drawLine(QPointF(4, 23.5), QPointF(216, 23.5));
    return image;
}

// A table radio in a walnut cabinet: the cloth of the speaker, the lit dial with its needle, two brass
// knobs and the place of the lamp.
QImage drawRadioSet()
{
    QImage image = newCanvas(kSetWidth, kSetHeight);
    QPainter p(&image);
    prepare(p);
    // Shadow and feet.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QRectF(8, 80, 129, 9));
    p.setBrush(kWalnutDark);
    p.drawRoundedRect(QRectF(16, 80, 14, 7), 2, 2);
    p.drawRoundedRect(QRectF(115, 80, 14, 7), 2, 2);
    // The cabinet, its top rounded.
    QPainterPath cabinet;
    cabinet.moveTo(4, 82);
    cabinet.lineTo(4, 24);
    cabinet.cubicTo(4, 6, 24, 2, 72.5, 2);
    cabinet.cubicTo(121, 2, 141, 6, 141, 24);
    cabinet.lineTo(141, 82);
    cabinet.closeSubpath();
    QLinearGradient wood(0, 2, kSetWidth, 82);
    wood.setColorAt(0, kWalnut.lighter(140));
    wood.setColorAt(0.45, kWalnut);
    wood.setColorAt(1, kWalnut.darker(150));
    fillOutlined(p, cabinet, wood, kWalnutDark, 1.5);
    // The grain.
    Rng rng(90);
    p.save();
    p.setClipPath(cabinet);
    p.setPen(QPen(QColor(50, 24, 8, 60), 0.9));
    for (int i = 0; i < 12; ++i) {
        const double y = 8 + i * 6.5 + 2 * rng.unit();
        QPainterPath grain;
        grain.moveTo(0, y);
        grain.cubicTo(40, y - 3 + 6 * rng.unit(), 100, y + 3 - 6 * rng.unit(), kSetWidth, y);
        p.drawPath(grain);
    }
    p.restore();
    // A gloss along the rounded top.
    QPainterPath shine;
    shine.moveTo(12, 22);
    shine.cubicTo(14, 10, 30, 7, 72, 7);
    shine.cubicTo(112, 7, 128, 10, 132, 18);
    shine.cubicTo(110, 12, 40, 12, 12, 22);
    p.fillPath(shine, QColor(255, 235, 200, 90));
    // The brass trim round the front.
    const QRectF face(12, 28, 121, 50);
    QPainterPath facePath;
    facePath.addRoundedRect(face, 7, 7);
    fillOutlined(p, facePath, QColor(40, 22, 10), kBrass, 2);
    // The speaker cloth with its slats.
    const QRectF cloth(17, 32, 58, 42);
    QPainterPath clothPath;
    clothPath.addRoundedRect(cloth, 5, 5);
    QLinearGradient weave(cloth.topLeft(), cloth.bottomRight());
    weave.setColorAt(0, QColor(196, 168, 120));
    weave.setColorAt(1, QColor(140, 110, 70));
    fillOutlined(p, clothPath, weave, kBrassDark, 1);
    p.save();
    p.setClipPath(clothPath);
    p.setPen(QPen(QColor(90, 62, 30, 90), 0.7));
    for (double x = cloth.left() + 1.5; x < cloth.right(); x += 2.2)
        p.drawLine(QPointF(x, cloth.top()), QPointF(x, cloth.bottom()));
    p.restore();
    p.setPen(QPen(kBrass, 2.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        const double x = cloth.left() + 9 + i * 13.3;
        p.drawLine(QPointF(x, cloth.top() + 3), QPointF(x, cloth.bottom() - 3));
    }
    // The dial: a warm-lit window with its scale and needle.
    const QRectF dial(81, 33, 47, 22);
    QPainterPath dialPath;
    dialPath.addRoundedRect(dial, 4, 4);
    QLinearGradient glow(dial.topLeft(), dial.bottomLeft());
    glow.setColorAt(0, QColor(255, 236, 170));
    glow.setColorAt(1, QColor(232, 186, 90));
    fillOutlined(p, dialPath, glow, kBrassDark, 1.2);
    p.setPen(QPen(QColor(90, 50, 20), 0.8));
    for (int i = 0; i <= 10; ++i) {
        const double x = dial.left() + 4 + i * 3.9;
        p.drawLine(QPointF(x, dial.bottom() - 4), QPointF(x, dial.bottom() - (i % 5 == 0 ? 10 : 7)));
    }
    p.setPen(QPen(QColor(190, 20, 20), 1.3));
    p.drawLine(QPointF(dial.left() + 28, dial.top() + 2), QPointF(dial.left() + 28, dial.bottom() - 2));
    // Two knobs under the dial.
    for (const double x : {91.0, 118.0}) {
        QRadialGradient knob(QPointF(x - 2, 63), 9);
        knob.setColorAt(0, kBrass.lighter(150));
        knob.setColorAt(0.6, kBrass);
        knob.setColorAt(1, kBrassDark);
        QPainterPath k;
        k.addEllipse(QPointF(x, 66), 7, 7);
        fillOutlined(p, k, knob, QColor(70, 45, 10), 1);
        p.setPen(QPen(QColor(70, 45, 10), 1.2));
        p.drawLine(QPointF(x, 66), QPointF(x + 3.5, 61));
    }
    // The lamp's socket; the lamp pictures light it.
    p.setPen(QPen(kBrassDark, 1));
    p.setBrush(kBrass);
    p.drawEllipse(kLampCentre, kLampRadius + 2.5, kLampRadius + 2.5);
    return image;
}

// A lamp over the set: the glass glowing in its colour, or dark grey when there is no radio.
QImage drawSetLamp(QColor colour, bool lit)
{
    QImage image = newCanvas(kSetWidth, kSetHeight);
    QPainter p(&image);
    prepare(p);
    if (lit) {
        QRadialGradient halo(kLampCentre, kLampRadius * 2.6);
        QColor outer = colour;
        outer.setAlpha(0);
        QColor inner = colour;
        inner.setAlpha(120);
        halo.setColorAt(0, inner);
        halo.setColorAt(1, outer);
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(kLampCentre, kLampRadius * 2.6, kLampRadius * 2.6);
    }
    QRadialGradient glass(kLampCentre - QPointF(2, 2.5), kLampRadius * 1.4);
    glass.setColorAt(0, lit ? colour.lighter(175) : colour.lighter(130));
    glass.setColorAt(0.55, colour);
    glass.setColorAt(1, colour.darker(lit ? 190 : 160));
    QPainterPath bulb;
    bulb.addEllipse(kLampCentre, kLampRadius, kLampRadius);
    fillOutlined(p, bulb, glass, QColor(30, 20, 10), 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, lit ? 190 : 110));
    p.drawEllipse(QRectF(kLampCentre.x() - 4, kLampCentre.y() - 4.5, 4.5, 3));
    return image;
}

// The round ground of a music button: a burgundy face in a brass ring, like the table's buttons.
void drawButtonGround(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawEllipse(QRectF(3, 4, 55, 55));
    QPainterPath ring;
    ring.addEllipse(QRectF(1, 1, 56, 56));
    QLinearGradient brass(0, 1, 0, 57);
    brass.setColorAt(0, kBrass.lighter(140));
    brass.setColorAt(0.5, kBrass);
    brass.setColorAt(1, kBrassDark);
    fillOutlined(p, ring, brass, QColor(80, 55, 15), 1);
    QRadialGradient face(QPointF(24, 20), 34);
    face.setColorAt(0, QColor(176, 40, 52));
    face.setColorAt(0.7, QColor(120, 16, 28));
    face.setColorAt(1, QColor(70, 6, 14));
    QPainterPath facePath;
    facePath.addEllipse(QRectF(6, 6, 46, 46));
    fillOutlined(p, facePath, face, QColor(60, 20, 10), 1);
}

void drawButtonShine(QPainter& p)
{
    QPainterPath shine;
    shine.addEllipse(QRectF(13, 8, 32, 15));
    QLinearGradient g(0, 8, 0, 23);
    g.setColorAt(0, QColor(255, 255, 255, 120));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(shine, g);
}

const QColor kGlyph(255, 238, 190);

QImage drawMusicButton(void (*glyph)(QPainter&))
{
    QImage image = newCanvas(kButton, kButton);
    QPainter p(&image);
    prepare(p);
    drawButtonGround(p);
    glyph(p);
    drawButtonShine(p);
    return image;
}

void glyphPlay(QPainter& p)
{
    QPainterPath triangle;
    triangle.moveTo(23, 17);
    triangle.lineTo(40, 29);
    triangle.lineTo(23, 41);
    triangle.closeSubpath();
    fillOutlined(p, triangle, kGlyph, QColor(90, 30, 10), 1);
}

void glyphPause(QPainter& p)
{
    for (const double x : {20.0, 32.0}) {
        QPainterPath bar;
        bar.addRoundedRect(QRectF(x, 18, 7, 22), 1.5, 1.5);
        fillOutlined(p, bar, kGlyph, QColor(90, 30, 10), 1);
    }
}

void glyphNext(QPainter& p)
{
    QPainterPath arrows;
    arrows.moveTo(16, 19);
    arrows.lineTo(28, 29);
    arrows.lineTo(16, 39);
    arrows.closeSubpath();
    arrows.moveTo(27, 19);
    arrows.lineTo(39, 29);
    arrows.lineTo(27, 39);
    arrows.closeSubpath();
    arrows.addRoundedRect(QRectF(39, 19, 4, 20), 1, 1);
    fillOutlined(p, arrows, kGlyph, QColor(90, 30, 10), 1);
}

// The volume: a little speaker above, a dark well for the number the game writes at y = 23, and the
// halves that lower and raise it marked below.
void glyphVolume(QPainter& p)
{
    QPainterPath speaker;
    speaker.moveTo(24, 12);
    speaker.lineTo(27, 12);
    speaker.lineTo(31, 9);
    speaker.lineTo(31, 20);
    speaker.lineTo(27, 17);
    speaker.lineTo(24, 17);
    speaker.closeSubpath();
    fillOutlined(p, speaker, kGlyph, QColor(90, 30, 10), 0.8);
    p.setPen(QPen(kGlyph, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(29, 10, 6, 9), -60 * 16, 120 * 16);
    p.drawArc(QRectF(29, 8, 9, 13), -60 * 16, 120 * 16);
    QPainterPath well;
    well.addRoundedRect(QRectF(15, 22, 29, 17), 5, 5);
    fillOutlined(p, well, QColor(40, 4, 8, 220), QColor(210, 160, 80), 1);
    p.setPen(QPen(kGlyph, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 45), QPointF(22, 45));
    p.drawLine(QPointF(37, 45), QPointF(43, 45));
    p.drawLine(QPointF(40, 42), QPointF(40, 48));
}

} // namespace

void addRadioPictures(ImageSet& set)
{
    set.add("GPolkaNw", FileKind::Png, drawShelf());
    set.add("GRadioA", FileKind::Png, drawRadioSet());
    set.add("GRadioB", FileKind::Png, drawSetLamp(QColor(96, 100, 110), false));
    set.add("GRadioR", FileKind::Png, drawSetLamp(QColor(225, 30, 30), true));
    set.add("GRadioG", FileKind::Png, drawSetLamp(QColor(40, 220, 70), true));
    set.add("MP_Play", FileKind::Png, drawMusicButton(glyphPlay));
    set.add("MP_Pause", FileKind::Png, drawMusicButton(glyphPause));
    set.add("MP_Next", FileKind::Png, drawMusicButton(glyphNext));
    set.add("MP_Volume", FileKind::Png, drawMusicButton(glyphVolume));
}

} // namespace imagegen
