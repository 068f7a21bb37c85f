// The end-of-game and top ten windows' pictures: the three outcome animations, the club animations,
// the medal with its place numbers, the tower of coins, the top ten's banner and its paper.
#include "Families.h"
#include "Paint.h"
#include "Suits.h"

#include <cmath>

namespace imagegen {

namespace {

// The same three golds as the dialog pictures; goldGradient runs through them from the light one
// to the dark one.
const QColor kGoldLight(255, 238, 170);
const QColor kGold(222, 170, 50);
const QColor kGoldDark(140, 92, 10);

// Runs diagonally from the box's top-left to its bottom-right, so the box should be the bounds of
// the shape being filled. With the bright band at 0.7 and the dark stop at 1, the lower-right edge
// always reads darker.
QLinearGradient goldGradient(const QRectF& box)
{
    QLinearGradient g(box.topLeft(), box.bottomRight());
    g.setColorAt(0, kGoldLight);
    g.setColorAt(0.4, QColor(232, 180, 56));
    g.setColorAt(0.7, QColor(250, 214, 110));
    g.setColorAt(1, kGoldDark);
    return g;
}

// A rounded velvet field in a thin gold frame: the stage of every animation, opaque as GIF frames are.
void drawField(QPainter& p, const QSizeF& size, QColor velvet)
{
    // Fills the whole canvas first, so the corners outside the rounded frame are opaque too.
    p.fillRect(QRectF(QPointF(0, 0), size), velvet.darker(220));
    const QRectF outer(1, 1, size.width() - 2, size.height() - 2);
    QPainterPath frame;
    frame.addRoundedRect(outer, 6, 6);
    fillOutlined(p, frame, goldGradient(outer), kGoldDark, 1.5);
    // For a 100 x 200 canvas the outer frame is (1, 1, 98, 198) and the velvet (5, 5, 90, 190).
    // The glow's centre sits 28.5 above the middle, at (50, 71.5), with a radius of 142.5, so the
    // light falls from the top.
    const QRectF inner = outer.adjusted(4, 4, -4, -4);
    QRadialGradient field(inner.center() - QPointF(0, inner.height() * 0.15), inner.height() * 0.75);
    field.setColorAt(0, velvet.lighter(160));
    field.setColorAt(1, velvet.darker(170));
    QPainterPath in;
    in.addRoundedRect(inner, 4, 4);
    p.fillPath(in, field);
}

// Expects glow in 0..1. At glow 1 the star reaches its full size and alpha 255, and at glow 0 it
// has half the size and alpha 70. The alpha is not clamped, so a glow above 1 would push it past
// 255.
void sparkle(QPainter& p, QPointF at, double size, double glow)
{
    p.fillPath(starPath(at, size * (0.5 + 0.5 * glow), size * 0.16, 4),
        QColor(255, 250, 215, static_cast<int>(70 + 185 * glow)));
}

// Light rays turning round a point.
void rays(QPainter& p, QPointF centre, double length, double turn, QColor colour)
{
    // The save and restore keep the translation and rotation from leaking into the caller's later
    // drawing.
    p.save();
    p.translate(centre);
    p.rotate(turn);
    // Twelve wedges 30 degrees apart fill the full turn. The pattern therefore looks the same
    // after any turn of 30 degrees, so at 6 degrees a frame it repeats every five frames.
    for (int i = 0; i < 12; ++i) {
        QPainterPath ray;
        ray.moveTo(0, 0);
        ray.lineTo(length, -length * 0.09);
        ray.lineTo(length, length * 0.09);
        ray.closeSubpath();
        // Each wedge fades from the colour at the centre to transparent at its tip.
        QRadialGradient fade(QPointF(0, 0), length);
        fade.setColorAt(0, colour);
        fade.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
        p.fillPath(ray, fade);
        p.rotate(30);
    }
    p.restore();
}

// A cubic ease-out: fast at first, slowing to rest. It is clamped, so values past 1 hold at 1; for
// example t = 0.5 gives 1 - 0.125 = 0.875.
double easeOut(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

QPainterPath cup()
{
    // A two-handled cup on a stem and a stepped foot, 60 wide, its rim at y = 0.
    QPainterPath bowl;
    // The bowl runs from y 0 to 44, the stem from 42 to 60 and the two feet from 58 to 72. The cup
    // is 72 tall, which is the lift used in drawEndBest. The handle rings reach out to x = ±36.
    bowl.moveTo(-26, 0);
    bowl.cubicTo(-26, 30, -14, 42, 0, 44);
    bowl.cubicTo(14, 42, 26, 30, 26, 0);
    bowl.closeSubpath();
    QPainterPath handles;
    for (const int side : {-1, 1}) {
        QPainterPath h;
        h.addEllipse(QPointF(side * 27, 14), 9, 11);
        QPainterPath hole;
        hole.addEllipse(QPointF(side * 27, 14), 5, 7);
        // Each handle is a ring: an ellipse minus a smaller one with the same centre.
        handles = handles.united(h.subtracted(hole));
    }
    QPainterPath stem;
    stem.addRect(QRectF(-4, 42, 8, 18));
    QPainterPath foot;
    foot.addRoundedRect(QRectF(-16, 58, 32, 7), 2, 2);
    foot.addRoundedRect(QRectF(-21, 64, 42, 8), 2, 2);
    // Uniting and simplifying gives one outline. The outline stroke then follows only the outer
    // edge and leaves no seams where the parts overlap.
    return bowl.united(handles).united(stem).united(foot).simplified();
}

// The best result: a gold cup rises onto its plinth, then shines among turning rays and sparkles.
std::vector<QImage> drawEndBest()
{
    std::vector<QImage> frames;
    constexpr int kFrames = 30;
    for (int f = 0; f < kFrames; ++f) {
        QImage image = newCanvas(100, 200, Qt::black);
        QPainter p(&image);
        prepare(p);
        drawField(p, image.size(), QColor(110, 30, 130));
        // rise reaches 1 at frame 14 and stays there, so the cup stands still for the last 16
        // frames.
        const double rise = easeOut(f / 14.0);
        // The rays begin at frame 12 and brighten by 25 alpha a frame. Frame 12 gives 25, and
        // frame 17 reaches the cap of 150.
        if (f >= 12) rays(p, {50, 82}, 60, f * 6.0, QColor(255, 236, 150, std::min(150, (f - 11) * 25)));
        // The plinth, with a star of the order on it.
        QPainterPath plinth;
        plinth.addRoundedRect(QRectF(22, 150, 56, 36), 3, 3);
        fillOutlined(p, plinth, glossGradient(QRectF(22, 150, 56, 36), QColor(70, 20, 80)), kGoldDark, 1.5);
        p.fillPath(starPath({50, 168}, 10, 4, 5), kGold);
        p.save();
        // At rise 0 the rim is at y = 150 + 60 = 210, below the 200-high canvas, so the cup starts
        // out of sight. At rise 1 the rim is at 78, and the foot's bottom at 78 + 72 = 150 rests
        // on the plinth's top.
        p.translate(50, 150 - 72 * rise - (1 - rise) * -60);
        const QPainterPath shape = cup();
        fillOutlined(p, shape, goldGradient(shape.boundingRect()), kGoldDark, 1.5);
        p.fillPath(suitPathAt(Suit::Hearts, {0, 18}, 16), QColor(200, 20, 30));
        // The cup's gloss slides across once it stands.
        if (f >= 14) {
            // The bar moves 5 a frame, from x = -30 at frame 14 to 45 at frame 29. The clip is set
            // inside save, so the restore below removes it.
            const double x = -30 + (f - 14) * 5.0;
            p.setClipPath(shape);
            p.fillRect(QRectF(x, -5, 6, 80), QColor(255, 255, 240, 120));
        }
        p.restore();
        // Created with the same seed on every frame, so each sparkle keeps its place and phase
        // while only f advances it. The size draw is reached only when the sparkle is drawn, which
        // is the same for every frame from 15 on.
        Rng rng(7);
        for (int s = 0; s < 9; ++s) {
            const QPointF at(14 + rng.unit() * 72, 14 + rng.unit() * 120);
            const double phase = rng.unit() * 6.28;
            if (f >= 15) sparkle(p, at, 5 + rng.unit() * 4, 0.5 + 0.5 * std::sin(phase + f * 0.7));
        }
        frames.push_back(image);
    }
    return frames;
}

// A good result: a medal swings in on its ribbon and settles, its rim glinting.
std::vector<QImage> drawEndGood()
{
    std::vector<QImage> frames;
    constexpr int kFrames = 28;
    for (int f = 0; f < kFrames; ++f) {
        QImage image = newCanvas(100, 200, Qt::black);
        QPainter p(&image);
        prepare(p);
        drawField(p, image.size(), QColor(140, 20, 24));
        // A damped swing. Frame 0 gives 1 (28 degrees), and frame 6 gives about 0.37 × 0.63 ≈ 0.23
        // (about 6.5 degrees). From frame 22 the medal hangs straight.
        const double settle = f < 22 ? std::exp(-f / 6.0) * std::cos(f * 0.9) : 0;
        p.save();
        // The pivot is the ribbon's top at (50, 12), so the whole medal swings from there.
        p.translate(50, 12);
        p.rotate(settle * 28);
        // The ribbon: two bands in a V from the top.
        for (const int side : {-1, 1}) {
            QPainterPath band;
            band.moveTo(side * 4, 0);
            band.lineTo(side * 22, 0);
            band.lineTo(side * 8, 92);
            band.lineTo(side * -6, 92);
            band.closeSubpath();
            fillOutlined(p, band, QColor(side < 0 ? 30 : 200, side < 0 ? 60 : 30, side < 0 ? 170 : 40), QColor(30, 10, 10), 1);
        }
        // In the rotated frame, so at rest the disc's centre lands at (50, 130) on the canvas. The
        // gradient box just below is the disc's bounds.
        const QPointF centre(0, 118);
        if (f >= 20) rays(p, centre, 46, f * 7.0, QColor(255, 236, 150, 120));
        QPainterPath disc;
        disc.addEllipse(centre, 32, 32);
        fillOutlined(p, disc, goldGradient(QRectF(-32, 86, 64, 64)), kGoldDark, 2);
        p.setPen(QPen(QColor(160, 110, 20), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, 25, 25);
        p.fillPath(starPath(centre, 18, 7.5, 5), QColor(255, 244, 200));
        p.fillPath(starPath(centre, 13, 5.5, 5), QColor(200, 140, 30));
        // The glint goes once round a circle of radius 30 every 14 frames, twice over the 28
        // frames.
        const double glint = (f % 14) / 14.0 * 6.28;
        sparkle(p, centre + QPointF(std::cos(glint) * 30, std::sin(glint) * 30), 7, 1);
        p.restore();
        frames.push_back(image);
    }
    return frames;
}

// Not in the top ten: rain from a grey cloud on a card lying face down; it loops.
std::vector<QImage> drawEndBad()
{
    std::vector<QImage> frames;
    constexpr int kFrames = 12;
    for (int f = 0; f < kFrames; ++f) {
        QImage image = newCanvas(100, 200, Qt::black);
        QPainter p(&image);
        prepare(p);
        drawField(p, image.size(), QColor(30, 40, 110));
        // The card, a little askew, in a puddle.
        p.save();
        p.translate(50, 168);
        p.rotate(-8);
        p.setBrush(QColor(60, 90, 160, 120));
        p.setPen(Qt::NoPen);
        // The puddle is drawn before the card, so the card lies in it.
        p.drawEllipse(QPointF(0, 12), 40, 7);
        QPainterPath card;
        card.addRoundedRect(QRectF(-22, -14, 44, 28), 3, 3);
        fillOutlined(p, card, QColor(150, 20, 30), QColor(250, 250, 250), 2);
        p.setPen(QPen(QColor(255, 210, 210, 120), 1));
        for (int d = -40; d < 40; d += 6)
            p.drawLine(QPointF(d, -14), QPointF(d + 28, 14));
        p.restore();
        // Rain: each drop falls a fixed step a frame and wraps, so the loop is seamless.
        Rng rng(11);
        p.setPen(QPen(QColor(170, 200, 255, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
        for (int d = 0; d < 16; ++d) {
            const double x = 16 + rng.unit() * 68;
            const double start = rng.unit() * 120;
            // Ten per frame over twelve frames is 120, the wrap length. Frame 12 would equal frame
            // 0, so the loop has no jump. Drops start between y 56 and 176.
            const double y = 56 + std::fmod(start + f * 10.0, 120.0);
            p.drawLine(QPointF(x, y), QPointF(x - 2, y + 8));
        }
        // The cloud, drifting a pixel left and right.
        const double drift = std::sin(f * 6.28 / kFrames) * 2;
        QPainterPath cloud;
        for (const auto& [cx, cy, r] : {std::tuple {30.0, 44.0, 16.0}, {50.0, 34.0, 20.0}, {70.0, 44.0, 16.0},
                 {44.0, 50.0, 14.0}, {60.0, 50.0, 14.0}})
            cloud.addEllipse(QPointF(cx + drift, cy), r, r);
        // Winding fill plus simplified merges the overlapping circles into one shape, so the
        // outline does not cross the cloud's inside. The cloud is drawn after the rain and hides
        // drops while they are still behind it.
        cloud.setFillRule(Qt::WindingFill);
        cloud = cloud.simplified();
        QLinearGradient grey(0, 14, 0, 64);
        grey.setColorAt(0, QColor(200, 205, 215));
        grey.setColorAt(1, QColor(110, 115, 130));
        fillOutlined(p, cloud, grey, QColor(70, 75, 90), 1.5);
        frames.push_back(image);
    }
    return frames;
}

// A club on a medallion of its colour with a glint that runs round it; loops.
std::vector<QImage> drawClub(QColor colour)
{
    std::vector<QImage> frames;
    constexpr int kFrames = 16;
    for (int f = 0; f < kFrames; ++f) {
        QImage image = newCanvas(60, 75, Qt::black);
        QPainter p(&image);
        prepare(p);
        drawField(p, image.size(), colour);
        const QPointF centre(30, 37.5);
        QPainterPath disc;
        disc.addEllipse(centre, 24, 24);
        QRadialGradient face(centre - QPointF(6, 8), 30);
        face.setColorAt(0, colour.lighter(170));
        face.setColorAt(1, colour.darker(150));
        fillOutlined(p, disc, face, kGold, 2.5);
        // The club's size pulses by ±6% over one full sine cycle per loop.
        const double beat = 1 + 0.06 * std::sin(f * 6.28 / kFrames);
        const QPainterPath club = suitPathAt(Suit::Clubs, centre, 26 * beat);
        p.fillPath(club.translated(1.5, 2), QColor(0, 0, 0, 90));
        fillOutlined(p, club, goldGradient(club.boundingRect()), kGoldDark, 1);
        // The angle starts at -π/2, the top of the disc. Because y grows downward, the glint then
        // runs clockwise, once round per 16 frames.
        const double angle = f * 6.28 / kFrames - 1.57;
        sparkle(p, centre + QPointF(std::cos(angle) * 24, std::sin(angle) * 24), 6, 1);
        frames.push_back(image);
    }
    return frames;
}

QImage drawMedal()
{
    QImage image = newCanvas(64, 64);
    QPainter p(&image);
    prepare(p);
    const QPointF centre(32, 32);
    QPainterPath rim;
    // Twenty-four small circles of radius 4 on a circle of radius 27, united with a disc of 28,
    // give a scalloped rim. Its reach of 31 from the centre leaves a 1-pixel margin on the 64
    // canvas.
    for (int i = 0; i < 24; ++i) {
        const double a = i * 6.2832 / 24;
        rim.addEllipse(centre + QPointF(std::cos(a), std::sin(a)) * 27, 4, 4);
    }
    rim.addEllipse(centre, 28, 28);
    rim.setFillRule(Qt::WindingFill);
    rim = rim.simplified();
    fillOutlined(p, rim, goldGradient(QRectF(2, 2, 60, 60)), kGoldDark, 1.5);
    QRadialGradient face(centre - QPointF(5, 6), 26);
    face.setColorAt(0, QColor(255, 248, 220));
    face.setColorAt(1, QColor(236, 200, 110));
    QPainterPath inner;
    inner.addEllipse(centre, 21, 21);
    fillOutlined(p, inner, face, QColor(170, 120, 30), 1.5);
    return image;
}

// A place number to lie on the medal's face.
QImage drawPlace(int place)
{
    QImage image = newCanvas(40, 28);
    QPainter p(&image);
    prepare(p);
    const QPainterPath digits = textInBox(QString::number(place), makeFont("DejaVu Serif", 24, true), QRectF(2, 1, 36, 26));
    // The light stroke is drawn before the fill. Only its outer half shows, as a 1.5-wide halo
    // round the dark red digits.
    QPen pen(QColor(255, 250, 230), 3);
    pen.setJoinStyle(Qt::RoundJoin);
    p.strokePath(digits, pen);
    p.fillPath(digits, QColor(140, 0, 0));
    return image;
}

// Three coins of the service stacked: the coin of "GQels128" at three sizes.
QImage drawQelsTower(const QImage& coin)
{
    QImage image = newCanvas(128, 128);
    QPainter p(&image);
    prepare(p);
    // Two 72-pixel coins side by side at the bottom, and a 76-pixel one over them. The drawing
    // order puts the top coin over the two lower ones.
    const QRect places[] = {{4, 52, 72, 72}, {52, 52, 72, 72}, {26, 6, 76, 76}};
    for (const QRect& at : places) {
        p.setBrush(QColor(0, 0, 0, 60));
        p.setPen(Qt::NoPen);
        // Each coin's shadow is an ellipse in its rectangle, offset by (2, 3) and drawn under it.
        p.drawEllipse(at.translated(2, 3));
        p.drawImage(at, coin);
    }
    return image;
}

// The top ten's banner: "TOP 10" in gold between two laurel branches, a glint passing over it.
std::vector<QImage> drawTopTenBanner()
{
    std::vector<QImage> frames;
    constexpr int kFrames = 20;
    // The letters are built once, outside the loop, since only the glint and sparkle change
    // between frames.
    const QPainterPath letters = textInBox(QStringLiteral("TOP 10"), makeFont("DejaVu Serif", 48, true), QRectF(58, 30, 124, 56));
    for (int f = 0; f < kFrames; ++f) {
        QImage image = newCanvas(240, 120, Qt::black);
        QPainter p(&image);
        prepare(p);
        drawField(p, image.size(), QColor(20, 90, 50));
        for (const int side : {-1, 1}) {
            // A branch of leaves along an arc on either side.
            for (int leaf = 0; leaf < 9; ++leaf) {
                const double a = 2.3 - leaf * 0.2;
                const QPointF at(120 + side * std::cos(a) * -80, 64 - std::sin(a) * 40 + leaf * 3);
                p.save();
                p.translate(at);
                p.rotate(side * (leaf * 14 - 40));
                QPainterPath l;
                // A leaf is a lens of two quadratic curves, 12 wide and 18 tall, matching its
                // gradient box.
                l.moveTo(0, -9);
                l.quadTo(6, 0, 0, 9);
                l.quadTo(-6, 0, 0, -9);
                fillOutlined(p, l, goldGradient(QRectF(-6, -9, 12, 18)), kGoldDark, 0.8);
                p.restore();
            }
        }
        p.fillPath(letters.translated(2, 2), QColor(0, 0, 0, 110));
        QPen rim(QColor(90, 40, 0), 3);
        rim.setJoinStyle(Qt::RoundJoin);
        p.strokePath(letters, rim);
        p.fillPath(letters, goldGradient(letters.boundingRect()));
        // The glint moves 16 a frame, from x = -40 to 264 at frame 19. It crosses the letters,
        // which lie between x 58 and 182, roughly from frame 5 to frame 14.
        const double x = -40 + f * 16.0;
        p.save();
        p.setClipPath(letters);
        QLinearGradient shine(x - 12, 0, x + 12, 0);
        shine.setColorAt(0, QColor(255, 255, 255, 0));
        shine.setColorAt(0.5, QColor(255, 255, 255, 200));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(QRectF(x - 12, 0, 24, 120), shine);
        p.restore();
        // The sparkle's place steps through fixed modular sequences; for example frame 1 is at
        // (57, 41). Its glow follows sin(f) in radians.
        sparkle(p, {double((f * 37) % 200 + 20), double(18 + (f * 23) % 84)}, 6, 0.5 + 0.5 * std::sin(f));
        frames.push_back(image);
    }
    return frames;
}

// The top ten's paper: warm parchment in a double red rule with a crown over the heading.
QImage drawTopTenPaper()
{
    constexpr int width = 450, height = 570;
    QImage image = newCanvas(width, height, QColor(250, 242, 220));
    QPainter p(&image);
    prepare(p);
    QRadialGradient warm(width / 2.0, height / 2.0, height * 0.7);
    warm.setColorAt(0, QColor(253, 248, 232));
    warm.setColorAt(1, QColor(236, 220, 180));
    p.fillRect(image.rect(), warm);
    Rng rng(91);
    // Nine hundred faint specks give the parchment its grain.
    for (int i = 0; i < 900; ++i) {
        p.fillRect(QRectF(rng.unit() * width, rng.unit() * height, 1.5, 1.5), QColor(150, 110, 60, 18));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(128, 0, 0), 3));
    p.drawRect(QRectF(8, 8, width - 16, height - 16));
    p.setPen(QPen(QColor(128, 0, 0, 150), 1));
    p.drawRect(QRectF(14, 14, width - 28, height - 28));
    // A crown over the heading.
    QPainterPath crown;
    crown.moveTo(195, 58);
    crown.lineTo(189, 28);
    crown.lineTo(207, 42);
    crown.lineTo(225, 20);
    crown.lineTo(243, 42);
    crown.lineTo(261, 28);
    crown.lineTo(255, 58);
    crown.closeSubpath();
    fillOutlined(p, crown, goldGradient(crown.boundingRect()), kGoldDark, 1.5);
    // A red jewel on each of the crown's three peaks.
    for (const QPointF at : {QPointF(189, 28), QPointF(225, 20), QPointF(261, 28)})
        fillOutlined(p, [&] { QPainterPath b; b.addEllipse(at, 4, 4); return b; }(), QColor(200, 20, 30), kGoldDark, 1);
    // Faint lines under the ten rows and the column heads.
    p.setPen(QPen(QColor(128, 0, 0, 40), 1));
    // Eleven lines, from y 128 to 458, 33 apart: one under the column heads and one under each of
    // the ten rows.
    for (int row = 0; row <= 10; ++row) {
        const int y = 120 + 33 * row + 8;
        p.drawLine(60, y, 400, y);
    }
    return image;
}

} // namespace

void addEndGamePictures(ImageSet& set)
{
    set.addAnimation("GEndBest", drawEndBest(), 80);
    set.addAnimation("GEndGood", drawEndGood(), 80);
    set.addAnimation("GEndBads", drawEndBad(), 90);
    set.addAnimation("GClubB", drawClub(QColor(30, 60, 170)), 90);
    set.addAnimation("GClubF", drawClub(QColor(20, 120, 60)), 90);
    set.addAnimation("GClubG", drawClub(QColor(150, 30, 120)), 90);
    set.add("GMedal", FileKind::Png, drawMedal());
    // The names are zero-padded to two digits, GPlace01 to GPlace10.
    for (int place = 1; place <= 10; ++place)
        set.add(QStringLiteral("GPlace%1").arg(place, 2, 10, QLatin1Char('0')), FileKind::Png, drawPlace(place));
    // Reads the coin back from the set, so "GQels128" must be added before this function runs.
    set.add("GQelsT128", FileKind::Png, drawQelsTower(set.find("GQels128")));
    set.addAnimation("GTopTen", drawTopTenBanner(), 80);
    set.add("GTopTenPaper", FileKind::Png, drawTopTenPaper());
}

} // namespace imagegen
