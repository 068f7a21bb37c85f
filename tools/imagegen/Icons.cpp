/*
 * Draws the intro logo, the notice bar and the warning triangle with QPainter, each on its own
 * canvas from newCanvas, and addIcons adds them, plus a blank 10×10 canvas, to an ImageSet as PNG
 * files under fixed resource names. Each drawing function sets up its painter with prepare before
 * drawing. ImageSet::add throws on a name already in the set, so each of these names can be added
 * only once per set.
 */
#include "Families.h"
#include "Paint.h"
#include "Suits.h"

namespace imagegen {

namespace {

// The intro logo: two small cards, a heart and a spade, on a gold medallion.
QImage drawLogo()
{
    QImage image = newCanvas(64, 64);
    QPainter p(&image);
    prepare(p);
    // The light spot sits up and left of the medallion's centre (26,24 against 32,32), and the
    // radius of 40 reaches past the rim, so the disc darkens toward the lower right.
    QRadialGradient medal(QPointF(26, 24), 40);
    medal.setColorAt(0, QColor(255, 236, 160));
    medal.setColorAt(1, QColor(186, 128, 30));
    p.setPen(QPen(QColor(100, 60, 10), 1.6));
    p.setBrush(medal);
    // A radius of 30.5 about 32 leaves 1.5 px to each edge, which holds half of the 1.6 px
    // outline; the red ring at 26.5 lies 4 px inside it.
    p.drawEllipse(QPointF(32, 32), 30.5, 30.5);
    p.setPen(QPen(QColor(120, 20, 24), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(32, 32), 26.5, 26.5);
    // Each pair is a rotation in degrees and a suit: the heart leans 14° one way and the spade 14°
    // the other.
    const std::pair<double, Suit> cards[] = {{-14, Suit::Hearts}, {14, Suit::Spades}};
    for (const auto& [angle, suit] : cards) {
        // save and restore give each card a fresh transform; without them the spade would be
        // rotated and moved again from the heart's frame.
        p.save();
        // Both cards pivot on (32,52), low in the medallion, so they fan out from one point.
        // Unrotated, the card spans y 14 to 45.
        p.translate(32, 52);
        p.rotate(angle);
        QPainterPath card;
        card.addRoundedRect(QRectF(-11, -38, 22, 31), 3, 3);
        fillOutlined(p, card, QColor(253, 252, 247), QColor(40, 40, 40), 1.0);
        // The pip sits at -22.5, the card's vertical middle (-38 + 31 / 2).
        p.fillPath(suitPathAt(suit, QPointF(0, -22.5), 13), suitInk(suit));
        p.restore();
    }
    return image;
}

// The notice bar behind "Please, wait...": parchment with a double gold border.
QImage drawNoticeBar()
{
    QImage image = newCanvas(350, 80);
    QPainter p(&image);
    prepare(p);
    // The bar is inset 1 px so the 2 px border, half of which lies outside the path, stays on the
    // 350×80 canvas.
    const QRectF bar(1, 1, 348, 78);
    QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
    fill.setColorAt(0, QColor(255, 252, 236));
    fill.setColorAt(1, QColor(236, 222, 184));
    p.setPen(QPen(QColor(110, 70, 20), 2));
    p.setBrush(fill);
    p.drawRoundedRect(bar, 12, 12);
    p.setPen(QPen(QColor(224, 176, 64), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(bar.adjusted(5, 5, -5, -5), 8, 8);
    p.setPen(QPen(QColor(160, 30, 36), 0.8));
    p.drawRoundedRect(bar.adjusted(9, 9, -9, -9), 6, 6);
    return image;
}

// A yellow warning triangle with an exclamation mark.
QImage drawAttention()
{
    QImage image = newCanvas(48, 48);
    QPainter p(&image);
    prepare(p);
    QPainterPath triangle;
    triangle.moveTo(24, 3);
    triangle.lineTo(45.5, 43);
    triangle.lineTo(2.5, 43);
    triangle.closeSubpath();
    QLinearGradient fill(0, 3, 0, 43);
    fill.setColorAt(0, QColor(255, 236, 110));
    fill.setColorAt(1, QColor(240, 176, 0));
    fillOutlined(p, triangle, fill, QColor(70, 40, 0), 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 20, 10));
    QPainterPath bar;
    // The bar of the exclamation mark tapers from 5.6 px wide at y 15 to 2.8 px at y 31, above the
    // dot at 36.5.
    bar.moveTo(21.2, 15);
    bar.lineTo(26.8, 15);
    bar.lineTo(25.4, 31);
    bar.lineTo(22.6, 31);
    bar.closeSubpath();
    p.drawPath(bar);
    p.drawEllipse(QPointF(24, 36.5), 2.8, 2.8);
    return image;
}

} // namespace

void addIcons(ImageSet& set)
{
    set.add("Logo", FileKind::Png, drawLogo());
    // The resizer copies this picture before stretching it, so only its kind (RGBA) matters.
    set.add("GFree", FileKind::Png, newCanvas(10, 10));
    set.add("AdvBar3", FileKind::Png, drawNoticeBar());
    set.add("Attention48", FileKind::Png, drawAttention());
}

} // namespace imagegen
