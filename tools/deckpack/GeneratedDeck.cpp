/*
 * Renders one face of a drawn deck into a QImage from a DeckStyle and a card. DrawFace prepares
 * the image and scales the painter so the card is 198 units tall. It then bundles style, card,
 * width in units and a small-card flag into a Face, which every painter here reads. Drawing runs
 * in a fixed order: border, then ace, court or pips, then corner indices on top. Court painting
 * dispatches on the style's CourtKind to painters that share one central field. TextPath turns any
 * label into a path fitted to a box, so letters scale like the other shapes.
 */
#include "tools/deckpack/GeneratedDeck.h"

#include "tools/imagegen/Paint.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <vector>

namespace deckart {

namespace {

// A card drawn 99 pixels high gets a unit of 0.5 pixels. Its width in units is pixel width times
// 198 over pixel height, so a 70 x 99 pixel card is 140 units wide.
constexpr double kHeight = 198; // every face is drawn in units of a large card's height

// A face in the making: the painter works in units, the card being width x 198 units.
struct Face {
    const DeckStyle& style;
    CardId card;
    double width;
    bool small;

    // The suit's value minus one indexes the inks array, so suits count from 1 in the inks order.
    QColor Ink() const { return style.inks[int(card.suit) - 1]; }
    QPainterPath Sign(QPointF centre, double w) const { return SuitSign(style.signs, card.suit, centre, w); }
    // Sign height for a given width, from a per-sign-set, per-suit aspect. DrawIndices uses it to
    // stack the sign just under the rank letter.
    double SignHeight(double w) const { return w * SignAspect(style.signs, card.suit); }
};

QPainterPath TextPath(const QString& text, const QString& family, bool bold, bool italic, QRectF box)
{
    // Renders the text at a 100-pixel font at the origin, then moves the centre of its bounding
    // box to the box centre with one uniform scale. For example, text 60 wide and 70 tall fitted
    // into a 14 x 16 box scales by min(0.233, 0.229) = 0.229. It ends 16 units tall and about 13.7
    // wide, so the shape is never stretched.
    QFont font(family);
    font.setPixelSize(100);
    font.setBold(bold);
    font.setItalic(italic);
    QPainterPath path;
    // Text is laid on a baseline at y = 0 and rises above it. Centring on the bounding box rather
    // than the origin makes the baseline and descenders irrelevant.
    path.addText(0, 0, font, text);
    const QRectF b = path.boundingRect();
    const double scale = std::min(box.width() / b.width(), box.height() / b.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(path);
}

// The rank in the corner and the suit sign under it, then the same turned round in the other corner.
void DrawIndices(QPainter& p, const Face& f)
{
    // On a large card with the default scale, grow is 1: letters are 16 units tall and centred at
    // x = 14. On a small LargePrint card, grow is 1.3 x 1.45 = 1.885: letters are about 30 units
    // tall and centred at x of about 22.
    const double grow = (f.small ? 1.3 : 1.0) * f.style.indexScale;
    const QString& text = f.style.letters[int(f.card.rank) - 1];
    const double height = 16 * grow;
    // Two-character labels such as "10" get a 20-unit box instead of 14, so they are not squeezed
    // below their height.
    const double maxWidth = (text.size() > 1 ? 20 : 14) * grow;
    const double centreX = 5 + 9 * grow;
    const QRectF box(centreX - maxWidth / 2, 6, maxWidth, height);
    QPainterPath index = TextPath(text, f.style.indexFamily, f.style.indexBold, f.style.indexItalic, box);
    // Letters keep their height: a narrow one is not widened to the box.
    const double signWidth = 11.5 * grow;
    // Places the sign so its top sits 4 x grow units below the letter box. It is added to the same
    // path, so each corner is filled with one call.
    index.addPath(f.Sign(QPointF(centreX, box.bottom() + 4 * grow + f.SignHeight(signWidth) / 2), signWidth));
    // With winding fill, overlapping outlines of the letter and the sign stay solid instead of
    // cancelling each other out as they would under odd-even fill.
    index.setFillRule(Qt::WindingFill);
    for (int turn = 0; turn < 2; ++turn) {
        p.save();
        if (turn == 1) {
            // Moving to the far corner and then turning 180 degrees amounts to turning the card
            // about its centre. This puts the copy in the bottom-right corner upside down; restore
            // undoes the turn for later drawing.
            p.translate(f.width, kHeight);
            p.rotate(180);
        }
        p.fillPath(index, f.Ink());
        p.restore();
    }
}

void DrawBorder(QPainter& p, const Face& f)
{
    const QColor c = f.style.frame;
    const QRectF card(0, 0, f.width, kHeight);
    p.setBrush(Qt::NoBrush);
    // All borders are insets from the card edge in units. Line and Double stroke outlines, Band
    // fills a ring, Corners draws curls, and None draws nothing.
    switch (f.style.border) {
    case Border::Line:
        p.setPen(QPen(c, 1.2));
        p.drawRoundedRect(card.adjusted(4.5, 4.5, -4.5, -4.5), 5, 5);
        break;
    case Border::Double:
        p.setPen(QPen(c, 1.6));
        p.drawRect(card.adjusted(4, 4, -4, -4));
        p.setPen(QPen(c, 0.7));
        p.drawRect(card.adjusted(7, 7, -7, -7));
        break;
    // The ring lies between 3 and 7 units in, and the beads at 5 units run along its middle. Beads
    // start at 8 and stop 6 short of the far edge so they stay off the rounded corners. On a
    // 140-unit-wide card that gives beads at x = 8, 14, …, 128.
    case Border::Band: {
        QPainterPath band;
        band.addRoundedRect(card.adjusted(3, 3, -3, -3), 5, 5);
        QPainterPath inner;
        inner.addRoundedRect(card.adjusted(7, 7, -7, -7), 3, 3);
        p.fillPath(band.subtracted(inner), c);
        // A chain of pale beads along the band, like interlace.
        p.setPen(Qt::NoPen);
        p.setBrush(f.style.paper);
        const double step = 6;
        for (double x = 8; x < f.width - 6; x += step) {
            p.drawEllipse(QPointF(x, 5), 1.1, 1.1);
            p.drawEllipse(QPointF(x, kHeight - 5), 1.1, 1.1);
        }
        for (double y = 8; y < kHeight - 6; y += step) {
            p.drawEllipse(QPointF(5, y), 1.1, 1.1);
            p.drawEllipse(QPointF(f.width - 5, y), 1.1, 1.1);
        }
        break;
    }
    case Border::Corners:
        p.setPen(QPen(c, 1.3, Qt::SolidLine, Qt::RoundCap));
        for (int corner = 0; corner < 4; ++corner) {
            p.save();
            // corner % 2 chooses the right edge and corner / 2 the bottom. The negative scales
            // mirror the one curl drawn below into all four corners; corner 3, for example, is
            // mirrored both ways into the bottom right.
            p.translate(corner % 2 ? f.width : 0, corner / 2 ? kHeight : 0);
            p.scale(corner % 2 ? -1 : 1, corner / 2 ? -1 : 1);
            QPainterPath curl;
            curl.moveTo(28, 5);
            curl.cubicTo(40, 5, 44, 12, 38, 15);
            curl.moveTo(5, 52);
            curl.cubicTo(5, 64, 12, 68, 15, 62);
            p.drawPath(curl);
            p.restore();
        }
        p.setPen(QPen(c, 0.8));
        // Thin joining lines run only along the top and bottom, starting where the curls begin at
        // 28 units in from each side.
        p.drawLine(QPointF(28, 5), QPointF(f.width - 28, 5));
        p.drawLine(QPointF(28, kHeight - 5), QPointF(f.width - 28, kHeight - 5));
        break;
    case Border::None:
        break;
    }
}

void DrawPip(QPainter& p, const Face& f, QPointF centre, double w, bool turned)
{
    p.save();
    p.translate(centre);
    // The turn is about the pip's own centre, so a turned pip stays in place and only points the
    // other way.
    if (turned) p.rotate(180);
    p.fillPath(f.Sign(QPointF(0, 0), w), f.Ink());
    p.restore();
}

void DrawPips(QPainter& p, const Face& f)
{
    const double w = f.width;
    // Big corner letters push the pips in from the sides.
    const bool crowded = (f.small ? 1.3 : 1.0) * f.style.indexScale > 1.4;
    const double side = crowded ? 0.37 : 0.3;
    const std::array<double, 3> columns {w * side, w * 0.5, w * (1 - side)};
    // The rows are mirror pairs about the card middle at 99 (36 + 162 = 198 and 79 + 119 = 198),
    // so turned and upright pips balance.
    const std::array<double, 4> rows {36, 79, 119, 162};
    const double pipWidth = w * (crowded ? 0.13 : 0.16);
    std::vector<QPointF> spots;
    for (double y : rows) {
        spots.emplace_back(columns[0], y);
        spots.emplace_back(columns[2], y);
    }
    // Only nines and tens reach this function. Eight side pips plus one centre pip at 99 make
    // nine. The ten gets two centre pips at 57.5 and 140.5, midway between its outer row pairs.
    if (f.card.rank == Rank::Nine) {
        spots.emplace_back(columns[1], kHeight / 2);
    } else {
        spots.emplace_back(columns[1], (rows[0] + rows[1]) / 2);
        spots.emplace_back(columns[1], (rows[2] + rows[3]) / 2);
    }
    for (const QPointF& spot : spots)
        DrawPip(p, f, spot, pipWidth, spot.y() > kHeight / 2 + 0.5);
}

QPainterPath StarPath(QPointF centre, double outer, double inner, int points)
{
    return imagegen::starPath(centre, outer, inner, points);
}

void DrawAce(QPainter& p, const Face& f)
{
    const QPointF centre(f.width / 2, kHeight / 2);
    // w is the width of the central sign: 42% of the card for Plain. Each decorated kind shrinks
    // it so the sign fits inside its ring, rays or wreath, and the ink sign is drawn last, over
    // the decoration.
    double w = f.width * 0.42;
    switch (f.style.ace) {
    case AceKind::Ring:
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(f.style.frame, 2));
        p.drawEllipse(centre, f.width * 0.36, f.width * 0.36);
        p.setPen(QPen(f.style.accent, 0.8));
        p.drawEllipse(centre, f.width * 0.33, f.width * 0.33);
        w = f.width * 0.34;
        break;
    case AceKind::Rays:
        p.setPen(QPen(f.style.accent, 1.0));
        // Thirty-six strokes 10 degrees apart, since i x pi / 18 steps by 10 degrees. Each runs
        // from 20% of the width outward, to 42% for even strokes and 36% for odd ones, so long and
        // short rays alternate.
        for (int i = 0; i < 36; ++i) {
            const double a = i * M_PI / 18;
            const double r0 = f.width * 0.2, r1 = f.width * (i % 2 ? 0.36 : 0.42);
            p.drawLine(centre + QPointF(std::cos(a) * r0, std::sin(a) * r0),
                centre + QPointF(std::cos(a) * r1, std::sin(a) * r1));
        }
        w = f.width * 0.32;
        break;
    case AceKind::Wreath:
        p.setPen(Qt::NoPen);
        p.setBrush(f.style.accent2);
        for (int side = -1; side <= 1; side += 2) {
            // Nine leaves per side at 110 to 246 degrees in 17-degree steps. The side factor
            // mirrors x so the two arcs face each other. y is stretched by 1.1 and lifted 4 units,
            // and each leaf is turned to follow its arc.
            for (int i = 0; i < 9; ++i) {
                const double a = (110 + i * 17.0) * M_PI / 180;
                const double r = f.width * 0.36;
                const QPointF at = centre + QPointF(side * -std::cos(a) * r, std::sin(a) * r * 1.1 - 4);
                p.save();
                p.translate(at);
                p.rotate(side * (i * 17.0 + 20));
                p.drawEllipse(QPointF(0, 0), 2.6, 6.0);
                p.restore();
            }
        }
        w = f.width * 0.32;
        break;
    case AceKind::Star:
        // A star in the accent colour with a paper-coloured sign cut into it, set 2 units low. The
        // early return skips the ink sign that every other ace kind gets.
        p.fillPath(StarPath(centre, f.width * 0.4, f.width * 0.17, 5), f.style.accent);
        w = f.width * 0.2;
        p.fillPath(f.Sign(centre + QPointF(0, 2), w), f.style.paper);
        return;
    case AceKind::Plain:
        break;
    }
    p.fillPath(f.Sign(centre, w), f.Ink());
}

QPainterPath CrownPath(QPointF baseCentre, double width, int points)
{
    QPainterPath crown;
    // The crown is 0.55 of its width tall. Its side walls rise to 0.55 of that height, and each of
    // the points teeth peaks at full height midway across its slot. For width 26 with 5 points,
    // the height is 14.3, the walls are about 7.9 and each tooth is 5.2 wide.
    const double h = width * 0.55;
    const double left = baseCentre.x() - width / 2;
    crown.moveTo(left, baseCentre.y());
    crown.lineTo(left, baseCentre.y() - h * 0.55);
    for (int i = 0; i < points; ++i) {
        const double x0 = left + width * i / points;
        const double x1 = left + width * (i + 0.5) / points;
        const double x2 = left + width * (i + 1) / points;
        crown.lineTo(x0, baseCentre.y() - h * 0.55);
        crown.lineTo(x1, baseCentre.y() - h);
        crown.lineTo(x2, baseCentre.y() - h * 0.55);
    }
    crown.lineTo(left + width, baseCentre.y());
    crown.closeSubpath();
    return crown;
}

QColor Skin()
{
    return QColor(246, 214, 180);
}

// The upper half of a double-headed figure; the caller turns it for the lower half.
void DrawFigureHalf(QPainter& p, const Face& f, const QRectF& half)
{
    // Every position is a fraction of the half's width and height, so one drawing fits any field.
    // On a 140-unit card the field is 84 wide and each half is 82 tall.
    const double cx = half.center().x(), w = half.width(), h = half.height();
    const bool king = f.card.rank == Rank::King, queen = f.card.rank == Rank::Queen;
    // The king's robe uses accent, the queen's accent2 and the jack's the suit ink. The king's
    // trim swaps to accent2 so it still stands out against his robe.
    const QColor robe = king ? f.style.accent : queen ? f.style.accent2 : f.Ink();
    const QColor trim = king ? f.style.accent2 : f.style.accent;
    // Robe: shoulders down to the middle line.
    QPainterPath body;
    body.moveTo(half.left() + w * 0.08, half.bottom());
    body.lineTo(half.left() + w * 0.1, half.top() + h * 0.78);
    body.quadTo(half.left() + w * 0.12, half.top() + h * 0.63, cx - w * 0.2, half.top() + h * 0.62);
    body.lineTo(cx + w * 0.2, half.top() + h * 0.62);
    body.quadTo(half.right() - w * 0.12, half.top() + h * 0.63, half.right() - w * 0.1, half.top() + h * 0.78);
    body.lineTo(half.right() - w * 0.08, half.bottom());
    body.closeSubpath();
    p.fillPath(body, robe);
    if (f.style.robePattern != 0) {
        p.save();
        // Intersecting keeps the clip that DrawDoubleHeaded already set to the half, so the
        // pattern stays inside both the robe and the half.
        p.setClipPath(body, Qt::IntersectClip);
        // The thread is darkened on light robes and lightened on dark ones, so the pattern shows
        // on either.
        const QColor thread = robe.lightness() > 120 ? robe.darker(140) : robe.lighter(160);
        p.setPen(QPen(thread, std::max(0.6, w * 0.018)));
        p.setBrush(thread);
        // The grid steps 9% of the width both ways from 55% of the height down. Pattern 1 breaks
        // after its first row, so each column gets a single full-height stripe, trimmed by the
        // robe clip. Pattern 2 places dots, and any other non-zero value draws short diagonal
        // strokes.
        for (double x = half.left(); x < half.right(); x += w * 0.09) {
            for (double y = half.top() + h * 0.55; y < half.bottom(); y += w * 0.09) {
                if (f.style.robePattern == 1) {
                    p.drawLine(QPointF(x, half.top()), QPointF(x, half.bottom()));
                    break;
                }
                if (f.style.robePattern == 2)
                    p.drawEllipse(QPointF(x, y), w * 0.014, w * 0.014);
                else
                    p.drawLine(QPointF(x, y), QPointF(x + w * 0.045, y + w * 0.045));
            }
        }
        p.restore();
    }
    // A collar and a band down the front.
    QPainterPath collar;
    collar.moveTo(cx - w * 0.2, half.top() + h * 0.62);
    collar.lineTo(cx, half.top() + h * 0.8);
    collar.lineTo(cx + w * 0.2, half.top() + h * 0.62);
    collar.closeSubpath();
    p.fillPath(collar, f.style.paper);
    // The front band runs from the collar's tip to the bottom of the half, where it meets the band
    // of the turned twin.
    p.fillRect(QRectF(cx - w * 0.04, half.top() + h * 0.8, w * 0.08, h * 0.2), trim);
    // Head and hair.
    const QPointF head(cx, half.top() + h * 0.44);
    const double r = w * 0.155;
    p.setPen(Qt::NoPen);
    // The hair is drawn first, larger and a little lower than the face. The face ellipse then
    // covers its middle, leaving a fringe of hair around it.
    p.setBrush(queen ? f.style.frame.darker(130) : QColor(110, 70, 40));
    p.drawEllipse(head + QPointF(0, r * 0.15), r * 1.25, r * 1.2);
    p.setBrush(Skin());
    p.drawEllipse(head, r, r * 1.1);
    p.setBrush(QColor(60, 40, 30));
    p.drawEllipse(head + QPointF(-r * 0.38, -r * 0.1), r * 0.12, r * 0.12);
    p.drawEllipse(head + QPointF(r * 0.38, -r * 0.1), r * 0.12, r * 0.12);
    p.setPen(QPen(QColor(170, 60, 60), std::max(0.6, r * 0.1)));
    p.drawLine(head + QPointF(-r * 0.25, r * 0.45), head + QPointF(r * 0.25, r * 0.45));
    p.setPen(Qt::NoPen);
    if (king) {
        // Beard, then the crown.
        QPainterPath beard;
        beard.moveTo(head + QPointF(-r, r * 0.2));
        beard.cubicTo(head + QPointF(-r, r * 1.6), head + QPointF(r, r * 1.6), head + QPointF(r, r * 0.2));
        beard.cubicTo(head + QPointF(r * 0.5, r * 0.9), head + QPointF(-r * 0.5, r * 0.9), head + QPointF(-r, r * 0.2));
        p.fillPath(beard, QColor(150, 110, 70));
        // The king's crown is wide with 3 points; the queen's is narrower with 5 points and
        // carries a jewel above it.
        p.fillPath(CrownPath(head + QPointF(0, -r * 0.8), r * 2.2, 3), f.style.frame);
    } else if (queen) {
        p.fillPath(CrownPath(head + QPointF(0, -r * 0.85), r * 1.6, 5), f.style.frame);
        p.setBrush(f.style.accent);
        p.drawEllipse(head + QPointF(0, -r * 1.3), r * 0.18, r * 0.18);
    } else {
        // A cap with a feather.
        QPainterPath cap;
        cap.addEllipse(head + QPointF(0, -r * 0.75), r * 1.3, r * 0.5);
        p.fillPath(cap, f.style.accent2);
        QPainterPath feather;
        feather.moveTo(head + QPointF(r * 0.6, -r * 1.0));
        feather.cubicTo(head + QPointF(r * 1.6, -r * 2.2), head + QPointF(r * 2.2, -r * 1.6), head + QPointF(r * 2.3, -r * 0.9));
        feather.cubicTo(head + QPointF(r * 1.8, -r * 1.3), head + QPointF(r * 1.2, -r * 1.2), head + QPointF(r * 0.6, -r * 1.0));
        p.fillPath(feather, f.style.accent);
    }
    // What each holds: a sceptre, a flower, a halberd.
    const QPointF hand(half.left() + w * 0.24, half.top() + h * 0.86);
    // The staff is stroked before the hand. The hand ellipse drawn afterwards covers the staff's
    // lower end.
    p.setPen(QPen(f.style.frame.darker(140), std::max(0.8, w * 0.025), Qt::SolidLine, Qt::RoundCap));
    if (king) {
        p.drawLine(hand, hand + QPointF(0, -h * 0.62));
        p.setPen(Qt::NoPen);
        p.setBrush(f.style.frame);
        p.drawEllipse(hand + QPointF(0, -h * 0.64), w * 0.05, w * 0.05);
    } else if (queen) {
        p.drawLine(hand, hand + QPointF(w * 0.04, -h * 0.3));
        p.setPen(Qt::NoPen);
        // The queen's flower is her own suit sign, filled in the suit ink.
        p.fillPath(f.Sign(hand + QPointF(w * 0.04, -h * 0.36), w * 0.13), f.Ink());
    } else {
        p.drawLine(hand, hand + QPointF(0, -h * 0.7));
        QPainterPath blade;
        blade.moveTo(hand + QPointF(0, -h * 0.7));
        blade.lineTo(hand + QPointF(w * 0.07, -h * 0.58));
        blade.lineTo(hand + QPointF(0, -h * 0.6));
        blade.closeSubpath();
        p.fillPath(blade, QColor(150, 150, 160));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Skin());
    p.drawEllipse(hand, w * 0.045, w * 0.045);
    // The suit in the free upper corner.
    p.fillPath(f.Sign(QPointF(half.right() - w * 0.16, half.top() + h * 0.16), w * 0.14), f.Ink());
}

void DrawDoubleHeaded(QPainter& p, const Face& f, const QRectF& field)
{
    // Both passes draw into the same upper-half rectangle. The second pass turns the painter 180
    // degrees about the field centre, so that rectangle lands on the lower half. Clipping keeps
    // each figure out of the other half, and the line drawn at the middle covers the seam.
    const QRectF half(field.left(), field.top(), field.width(), field.height() / 2);
    for (int turn = 0; turn < 2; ++turn) {
        p.save();
        if (turn == 1) {
            p.translate(field.center());
            p.rotate(180);
            p.translate(-field.center());
        }
        p.setClipRect(half);
        DrawFigureHalf(p, f, half);
        p.restore();
    }
    p.setPen(QPen(f.style.frame, 0.8));
    p.drawLine(QPointF(field.left(), field.center().y()), QPointF(field.right(), field.center().y()));
}

QString CourtGlyph(const Face& f)
{
    // Slot 0 is the jack, 1 the queen and 2 the king. An empty slot falls back to the corner
    // letter, so LargePrint monograms show J, Q and K, and Soviet blocks show the Soviet letters
    // from slots 2 to 4.
    const QString& glyph = f.style.glyphs[int(f.card.rank) - int(Rank::Jack)];
    return glyph.isEmpty() ? f.style.letters[int(f.card.rank) - 1] : glyph;
}

void DrawMonogram(QPainter& p, const Face& f, const QRectF& field)
{
    // The letter box is inset 14% from each side, 26% from the top to leave room for the crown or
    // star, and 20% from the bottom.
    const QRectF box = field.adjusted(field.width() * 0.14, field.height() * 0.26, -field.width() * 0.14, -field.height() * 0.2);
    const QPainterPath letter = TextPath(CourtGlyph(f), f.style.indexFamily, true, f.style.indexItalic, box);
    p.setPen(QPen(f.style.frame, 1.6));
    p.setBrush(f.Ink());
    p.drawPath(letter);
    const QPointF top(field.center().x(), field.top() + field.height() * 0.22);
    // The jack gets a six-point star, the queen a 26-unit crown with 5 points and the king a
    // 34-unit crown with 3 points.
    if (f.card.rank == Rank::Jack)
        p.fillPath(StarPath(top - QPointF(0, 6), 9, 4, 6), f.style.accent);
    else
        p.fillPath(CrownPath(top, f.card.rank == Rank::King ? 34 : 26, f.card.rank == Rank::King ? 3 : 5), f.style.accent);
    const double w = field.width() * 0.14;
    // Four small pips sit 0.9 pip widths in from the field corners; the bottom pair is turned.
    for (int i = 0; i < 4; ++i) {
        const QPointF at(i % 2 ? field.right() - w * 0.9 : field.left() + w * 0.9,
            i / 2 ? field.bottom() - w * 0.9 : field.top() + w * 0.9);
        DrawPip(p, f, at, w, i / 2 == 1);
    }
}

void DrawGlyphSeal(QPainter& p, const Face& f, const QRectF& field)
{
    // A square seal 84% of the field width, centred in the field. The glyph uses a fixed font
    // family here rather than the style's index family.
    const double side = field.width() * 0.84;
    const QRectF seal(field.center().x() - side / 2, field.center().y() - side / 2, side, side);
    p.setPen(Qt::NoPen);
    p.setBrush(f.style.accent);
    p.drawRoundedRect(seal, 6, 6);
    p.setPen(QPen(f.style.paper, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(seal.adjusted(4, 4, -4, -4), 4, 4);
    const QPainterPath glyph = TextPath(CourtGlyph(f), QStringLiteral("WenQuanYi Micro Hei"), true, false,
        seal.adjusted(side * 0.16, side * 0.16, -side * 0.16, -side * 0.16));
    p.fillPath(glyph, f.style.paper);
    // Clouds of the suit above and below the seal.
    const double w = field.width() * 0.2;
    // The suit pips sit 0.75 pip widths beyond the seal's top and bottom edges, and the lower one
    // is turned.
    DrawPip(p, f, QPointF(field.center().x(), seal.top() - w * 0.75), w, false);
    DrawPip(p, f, QPointF(field.center().x(), seal.bottom() + w * 0.75), w, true);
}

void DrawEmblem(QPainter& p, const Face& f, const QRectF& field)
{
    // The emblem is lowered 8 units to leave room for the crown or star above its ring. The
    // 16-unit word band sits just below the ring.
    const QPointF centre = field.center() + QPointF(0, 8);
    const double w = field.width() * 0.5;
    p.setPen(QPen(f.style.accent2, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, w * 0.85, w * 0.85);
    p.fillPath(f.Sign(centre, w), f.Ink());
    const QPointF top(centre.x(), centre.y() - w * 0.95);
    if (f.card.rank == Rank::Jack)
        p.fillPath(StarPath(top - QPointF(0, 5), 8, 3.5, 5), f.style.accent);
    else
        p.fillPath(CrownPath(top, f.card.rank == Rank::King ? 36 : 26, f.card.rank == Rank::King ? 3 : 5), f.style.accent);
    const QRectF word(field.left(), centre.y() + w * 0.95, field.width(), 16);
    p.fillPath(TextPath(CourtGlyph(f), f.style.indexFamily, f.style.indexBold, f.style.indexItalic, word.adjusted(10, 1, -10, -1)),
        f.style.frame);
}

void DrawChess(QPainter& p, const Face& f, const QRectF& field)
{
    static const char16_t pieces[] = {u'\u265E', u'\u265B', u'\u265A'}; // knight, queen, king
    // The rank minus Jack selects one of the three code points, in the same jack-queen-king order
    // as the glyph slots.
    const QString piece(QChar(pieces[int(f.card.rank) - int(Rank::Jack)]));
    const QPointF centre = field.center();
    p.setPen(Qt::NoPen);
    p.setBrush(f.style.accent2);
    p.drawEllipse(centre, field.width() * 0.46, field.width() * 0.46);
    const double s = field.width() * 0.72;
    // The piece is fitted into a square 72% of the field width, over a disc of radius 46%, and
    // filled in the suit ink.
    p.fillPath(TextPath(piece, QStringLiteral("DejaVu Sans"), false, false, QRectF(centre.x() - s / 2, centre.y() - s / 2, s, s)), f.Ink());
    const double w = field.width() * 0.15;
    DrawPip(p, f, QPointF(field.center().x(), field.top() + w), w, false);
    DrawPip(p, f, QPointF(field.center().x(), field.bottom() - w), w, true);
}

void DrawBlocks(QPainter& p, const Face& f, const QRectF& field)
{
    // The diagonal runs from top-right to bottom-left. Filling the whole field with accent2 first
    // and then the triangle with accent splits the field into two colours.
    QPainterPath upper;
    upper.moveTo(field.topLeft());
    upper.lineTo(field.topRight());
    upper.lineTo(field.bottomLeft());
    upper.closeSubpath();
    p.fillRect(field, f.style.accent2);
    p.fillPath(upper, f.style.accent);
    const QPointF c = field.center();
    const double w = field.width();
    // A paper-coloured mark sits above the letter: a star for the king, a disc for the queen and a
    // bar for any other rank, which here is the jack.
    switch (f.card.rank) {
    case Rank::King:
        p.fillPath(StarPath(c + QPointF(0, -w * 0.55), w * 0.24, w * 0.1, 5), f.style.paper);
        break;
    case Rank::Queen:
        p.setPen(Qt::NoPen);
        p.setBrush(f.style.paper);
        p.drawEllipse(c + QPointF(0, -w * 0.55), w * 0.18, w * 0.18);
        break;
    default:
        p.fillRect(QRectF(c.x() - w * 0.3, c.y() - w * 0.62, w * 0.6, w * 0.1), f.style.paper);
        break;
    }
    const QRectF box(field.left() + w * 0.18, c.y() - w * 0.28, w * 0.64, w * 0.7);
    p.fillPath(TextPath(CourtGlyph(f), f.style.indexFamily, true, false, box), f.style.paper);
    DrawPip(p, f, QPointF(c.x(), field.bottom() - w * 0.2), w * 0.2, false);
}

void DrawCourt(QPainter& p, const Face& f)
{
    // The field spans 20% to 80% of the card width and 17 to 181 units down, so it clears the
    // corner indices on both ends.
    const QRectF field(f.width * 0.2, 17, f.width * 0.6, kHeight - 34);
    // save and restore undo any pen, brush and clip a court painter leaves set, before the outline
    // below is drawn.
    p.save();
    switch (f.style.court) {
    case CourtKind::Figure:
        p.fillRect(field, f.style.paper.lighter(104));
        DrawDoubleHeaded(p, f, field);
        break;
    case CourtKind::Monogram:
        DrawMonogram(p, f, field);
        break;
    case CourtKind::Glyph:
        DrawGlyphSeal(p, f, field);
        break;
    case CourtKind::Emblem:
        DrawEmblem(p, f, field);
        break;
    case CourtKind::Chess:
        DrawChess(p, f, field);
        break;
    case CourtKind::Blocks:
        DrawBlocks(p, f, field);
        break;
    }
    p.restore();
    // Only Figure and Blocks courts get an outline; the other kinds stand free on the paper.
    if (f.style.court == CourtKind::Figure || f.style.court == CourtKind::Blocks) {
        p.setPen(QPen(f.style.frame, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(field);
    }
}

} // namespace

QImage DrawFace(const DeckStyle& style, CardId card, QSize size, CardFinish finish)
{
    const bool opaque = finish == CardFinish::Opaque;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // An opaque face is paper to its edges. Otherwise the image starts transparent and gets a
    // rounded paper card with a grey outline.
    image.fill(opaque ? style.paper : QColor(Qt::transparent));
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const double unit = size.height() / kHeight;
    // The Face is built from pixel sizes before any scaling. For example, 70 x 99 pixels gives
    // unit 0.5, width 140 and small set to true.
    const Face face {style, card, size.width() / unit, size.height() < 120};
    if (!opaque) {
        p.setPen(QPen(QColor(90, 90, 90), 1.0));
        p.setBrush(style.paper);
        // Drawn before scaling, so the outline is 1 pixel wide at any size. The 0.5 offset centres
        // that line on pixels, and the corner radius of 8 units is converted to pixels with unit.
        p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0), 8 * unit, 8 * unit);
    }
    p.scale(unit, unit);
    DrawBorder(p, face);
    // Aces and courts get their own painters; every other rank goes to DrawPips, which lays out
    // only nines and tens.
    if (card.rank == Rank::Ace)
        DrawAce(p, face);
    else if (IsCourt(card.rank))
        DrawCourt(p, face);
    else
        DrawPips(p, face);
    // The indices are drawn last so they sit over anything that reaches into the corners.
    DrawIndices(p, face);
    // The painter is ended before the image is converted, so all drawing is finished in it first.
    p.end();
    // Opaque faces drop the alpha channel; transparent ones are returned as straight (not
    // premultiplied) ARGB.
    return image.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
}

} // namespace deckart
