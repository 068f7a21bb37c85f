// The national flags of the holiday table, each waving from a pole with a gold knob.
#include "Album.h"
#include "Art.h"

#include <cmath>

namespace calendarart {

namespace {

// The cloth's box in picture coordinates. Cloth, the pattern area, the fold shading and the
// outline all use it, so they line up. It starts at x 20, where the pole's right side ends.
const QRectF kCloth(20, 22, 82, 54);

// The cloth's outline: the top and bottom edges ripple.
QPainterPath Cloth()
{
    QPainterPath path;
    constexpr int steps = 24;
    // Each edge is offset by wave(u) * u, so it stays flat at the pole (u = 0) and swings fully at
    // the free end. The wave has 1.2 cycles over the width and is at most 4 px; e.g. u = 1 gives 4
    // * sin(2.4π) ≈ +3.8 px.
    const auto wave = [](double u) { return 4 * std::sin(u * 2 * M_PI * 1.2); };
    for (int i = 0; i <= steps; ++i) {
        const double u = double(i) / steps;
        const QPointF p(kCloth.left() + u * kCloth.width(), kCloth.top() + wave(u) * u);
        if (i == 0) path.moveTo(p);
        else path.lineTo(p);
    }
    // The bottom edge is walked back from the free end to the pole, so the two edges form one
    // outline. It uses the same offset as the top, so the cloth is 54 px tall at every u.
    for (int i = steps; i >= 0; --i) {
        const double u = double(i) / steps;
        path.lineTo(kCloth.left() + u * kCloth.width(), kCloth.bottom() + wave(u) * u);
    }
    // Closing joins the bottom-left point to the top-left one, giving the straight edge along the
    // pole.
    path.closeSubpath();
    return path;
}

using Pattern = std::function<void(QPainter&, const QRectF&)>;

// Pole and knob go first, then the pattern and folds clipped to the cloth. The outline is stroked
// last so no fill covers it.
QImage DrawFlag(const Pattern& pattern)
{
    return Draw(kPictureWidth, kPictureHeight, [&](QPainter& p) {
        // Dark, light, dark across the pole's width (x 12 to 20) makes it look round.
        QLinearGradient pole(12, 0, 20, 0);
        pole.setColorAt(0, QColor(120, 80, 40));
        pole.setColorAt(0.5, QColor(210, 160, 100));
        pole.setColorAt(1, QColor(110, 70, 35));
        QPainterPath stick;
        stick.addRoundedRect(QRectF(13, 16, 7, 110), 3, 3);
        Outlined(p, stick, pole, 1.6);
        Outlined(p, Circle({16.5, 14}, 6), Shine({16.5, 14}, 6, QColor(240, 190, 50)), 1.4);
        const QPainterPath cloth = Cloth();
        // The save/restore pair limits the clip to the pattern and the folds, so the outline drawn
        // after restore is not clipped.
        p.save();
        p.setClipPath(cloth);
        // The pattern is drawn a little larger than the cloth so that the ripples stay covered.
        pattern(p, kCloth.adjusted(0, -5, 0, 5));
        // Light and shade of the folds.
        QLinearGradient folds(kCloth.topLeft(), kCloth.topRight());
        // Seven stops alternate light (even k) and dark (odd k), e.g. white at the left edge and
        // shade at one sixth. The fill is widened 6 px up and down, more than the 4 px ripple.
        for (int k = 0; k <= 6; ++k) folds.setColorAt(k / 6.0, k % 2 ? QColor(0, 0, 0, 40) : QColor(255, 255, 255, 50));
        p.fillRect(kCloth.adjusted(0, -6, 0, 6), folds);
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kInk, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(cloth);
    });
}

// Bands cuts r into stripes sized by their share of the summed weights: top to bottom when across
// is true, left to right otherwise. The weights must add up to more than zero, since every edge is
// divided by the total.
void Bands(QPainter& p, const QRectF& r, std::initializer_list<std::pair<QColor, double>> bands, bool across)
{
    double total = 0;
    for (const auto& band : bands) total += band.second;
    double at = 0;
    for (const auto& [colour, share] : bands) {
        // With weights {1, 2, 1} the total is 4 and the middle band runs from 0.25 to 0.75 of the
        // side. The extra 0.5 px makes neighbours overlap so no gap shows.
        const double from = at / total, to = (at + share) / total;
        const QRectF piece = across
            ? QRectF(r.left(), r.top() + from * r.height(), r.width(), (to - from) * r.height() + 0.5)
            : QRectF(r.left() + from * r.width(), r.top(), (to - from) * r.width() + 0.5, r.height());
        p.fillRect(piece, colour);
        at += share;
    }
}

void UnitedStates(QPainter& p, const QRectF& r)
{
    const QColor red(190, 20, 40), white(250, 250, 250);
    // Stripes with even i are red, so the first and last stripes (i = 0 and 12) are red.
    for (int i = 0; i < 13; ++i) {
        p.fillRect(QRectF(r.left(), r.top() + i * r.height() / 13, r.width(), r.height() / 13 + 0.5),
            i % 2 ? white : red);
    }
    // The canton covers the top 7 of the 13 stripes and 42% of the width.
    const QRectF canton(r.left(), r.top(), r.width() * 0.42, r.height() * 7 / 13);
    p.fillRect(canton, QColor(30, 40, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    // Rows are 6 px apart. Even rows hold six stars; odd rows hold five, shifted 3 px right, for
    // 28 stars in all.
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 6 - row % 2; ++col) {
            const QPointF at(canton.left() + 4 + col * 6 + (row % 2) * 3, canton.top() + 7 + row * 6);
            p.drawPath(Star(at, 2.2, 0.9, 5));
        }
    }
}

// The order of the layers matters: white diagonals 11 px wide, red 4 px diagonals over them, then
// the white 18 px cross and the red 10 px cross. Swapping a pair would hide the red.
void UnionFlag(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(20, 40, 120));
    const QPointF tl = r.topLeft(), br = r.bottomRight(), tr = r.topRight(), bl = r.bottomLeft();
    p.setPen(QPen(Qt::white, 11));
    p.drawLine(tl, br);
    p.drawLine(tr, bl);
    p.setPen(QPen(QColor(200, 20, 40), 4));
    p.drawLine(tl, br);
    p.drawLine(tr, bl);
    const QPointF c = r.center();
    p.fillRect(QRectF(r.left(), c.y() - 9, r.width(), 18), Qt::white);
    p.fillRect(QRectF(c.x() - 9, r.top(), 18, r.height()), Qt::white);
    p.fillRect(QRectF(r.left(), c.y() - 5, r.width(), 10), QColor(200, 20, 40));
    p.fillRect(QRectF(c.x() - 5, r.top(), 10, r.height()), QColor(200, 20, 40));
}

} // namespace

void AddFlags(Album& album)
{
    album.Add("R_USAFLAG", DrawFlag(UnitedStates));
    album.Add("R_RUSFLAG", DrawFlag([](QPainter& p, const QRectF& r) {
        Bands(p, r, {{QColor(250, 250, 250), 1}, {QColor(20, 60, 170), 1}, {QColor(210, 30, 40), 1}}, true);
    }));
    album.Add("R_ISPFLAG", DrawFlag([](QPainter& p, const QRectF& r) {
        Bands(p, r, {{QColor(190, 20, 30), 1}, {QColor(250, 200, 20), 2}, {QColor(190, 20, 30), 1}}, true);
        // The arms, simply: a shield with a crown.
        const QPointF at(r.left() + r.width() * 0.32, r.center().y());
        // The shield sits at 32% of the cloth's width on its middle line, with the crown 10 px
        // above it.
        QPainterPath shield;
        shield.addRoundedRect(QRectF(at.x() - 6, at.y() - 6, 12, 13), 3, 3);
        Outlined(p, shield, QColor(200, 40, 40), 1);
        Outlined(p, Star(at + QPointF(0, -10), 4, 2, 3), QColor(240, 180, 40), 0.8);
    }));
    album.Add("R_FRAFLAG", DrawFlag([](QPainter& p, const QRectF& r) {
        Bands(p, r, {{QColor(20, 40, 150), 1}, {QColor(250, 250, 250), 1}, {QColor(220, 30, 45), 1}}, false);
    }));
    album.Add("R_DEUFLAG", DrawFlag([](QPainter& p, const QRectF& r) {
        Bands(p, r, {{QColor(20, 20, 20), 1}, {QColor(210, 20, 30), 1}, {QColor(250, 200, 20), 1}}, true);
    }));
    album.Add("R_ENGFLAG", DrawFlag(UnionFlag));
}

} // namespace calendarart
