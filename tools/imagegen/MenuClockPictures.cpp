// The menu clock's and statistics panel's pictures: the glass panel, seven-segment digits in the
// clock's blue and the panel's seven colours, and the panel's small icons.
#include "Families.h"
#include "Paint.h"

#include <array>

namespace imagegen {

namespace {

constexpr int kDigitWidth = 18;
constexpr int kDigitHeight = 40;

// The panel's colour letters and their light.
struct DigitColour {
    const char* letter;
    QColor light;
};
// Each letter gives names such as "GRClock0" to "GRClock9" and "GRClockM", so the panel adds 7 ×
// 11 = 77 pictures.
constexpr std::array<DigitColour, 7> kPanelColours {{
    {"R", QColor(255, 54, 48)},
    {"A", QColor(255, 164, 24)},
    {"G", QColor(60, 235, 80)},
    {"Y", QColor(255, 236, 40)},
    {"V", QColor(206, 104, 255)},
    {"L", QColor(96, 206, 255)},
    {"N", QColor(236, 236, 240)},
}};
const QColor kClockLight(110, 215, 255);

// Segments a-g of each digit, as the usual seven-segment letters: top, top right, bottom right,
// bottom, bottom left, top left, middle.
constexpr std::array<std::array<bool, 7>, 10> kSegments {{
    {true, true, true, true, true, true, false},
    {false, true, true, false, false, false, false},
    {true, true, false, true, true, false, true},
    {true, true, true, true, false, false, true},
    {false, true, true, false, false, true, true},
    {true, false, true, true, false, true, true},
    {true, false, true, true, true, true, true},
    {true, true, true, false, false, false, false},
    {true, true, true, true, true, true, true},
    {true, true, true, true, false, true, true},
}};
// The minus sign lights only g, the middle segment.
constexpr std::array<bool, 7> kMinus {false, false, false, false, false, false, true};

// One segment as a slim hexagon between two points.
QPainterPath segment(QPointF from, QPointF to, double half)
{
    QPainterPath path;
    const bool across = from.y() == to.y();
    if (across) {
        path.moveTo(from.x(), from.y());
        path.lineTo(from.x() + half, from.y() - half);
        path.lineTo(to.x() - half, to.y() - half);
        path.lineTo(to.x(), to.y());
        path.lineTo(to.x() - half, to.y() + half);
        path.lineTo(from.x() + half, from.y() + half);
    } else {
        path.moveTo(from.x(), from.y());
        path.lineTo(from.x() + half, from.y() + half);
        path.lineTo(to.x() + half, to.y() - half);
        path.lineTo(to.x(), to.y());
        path.lineTo(to.x() - half, to.y() - half);
        path.lineTo(from.x() - half, from.y() + half);
    }
    path.closeSubpath();
    return path;
}

// The seven segments of a digit cell, slightly slanted like a real display.
std::array<QPainterPath, 7> segmentPaths(double left)
{
    // In a cell starting at 0 the segments span x 3.5 to 14.5, with rows at 3.5, 20 and 36.5 in
    // the 40 px height.
    const double l = left + 3.5, r = left + 14.5;
    const double t = 3.5, m = 20, b = 36.5;
    const double half = 1.9;
    // Every segment is shortened by 0.8 at each end so neighbouring tips do not meet at the
    // corners.
    const double gap = 0.8;
    // The order matches the a to g columns of kSegments, which drawSegments indexes with the same
    // i.
    std::array<QPainterPath, 7> paths {
        segment({l + gap, t}, {r - gap, t}, half),
        segment({r, t + gap}, {r, m - gap}, half),
        segment({r, m + gap}, {r, b - gap}, half),
        segment({l + gap, b}, {r - gap, b}, half),
        segment({l, m + gap}, {l, b - gap}, half),
        segment({l, t + gap}, {l, m - gap}, half),
        segment({l + gap, m}, {r - gap, m}, half),
    };
    // The translate, shear, translate steps shear about the middle row: x moves by -0.06 × (y -
    // 20), so the top row at 3.5 shifts about 1 px right and the bottom row at 36.5 about 1 px
    // left, giving a forward slant.
    QTransform slant;
    slant.translate(0, m);
    slant.shear(-0.06, 0);
    slant.translate(0, -m);
    for (QPainterPath& p : paths)
        p = slant.map(p);
    return paths;
}

QImage drawSegments(int width, const std::array<bool, 7>& lit, QColor light)
{
    QImage image = newCanvas(width, kDigitHeight);
    QPainter p(&image);
    prepare(p);
    // This centres the 18 px layout in wider cells: the 19 px cell gives a left offset of 0.5.
    const auto paths = segmentPaths((width - kDigitWidth) / 2.0);
    // Unlit segments show faintly through the glass, as on a real display.
    QColor off = light;
    off.setAlpha(24);
    QColor glow = light;
    glow.setAlpha(70);
    // Unlit segments get only the faint fill. Lit ones get a 2.2 px glow stroke first, then the
    // gradient fill painted over the stroke's inner half, so only a halo shows around them.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (!lit[i]) {
            p.fillPath(paths[i], off);
            continue;
        }
        p.strokePath(paths[i], QPen(glow, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QLinearGradient fill(0, 0, 0, kDigitHeight);
        // The top of the segment is the light mixed 35% toward white, shading to the plain light
        // at the bottom.
        fill.setColorAt(0, mix(light, Qt::white, 0.35));
        fill.setColorAt(1, light);
        p.fillPath(paths[i], fill);
    }
    return image;
}

QImage drawColon(QColor light)
{
    // The colon is two 3×3 squares centred at y 5.5 and 19.5 on a 3×27 canvas.
    QImage image = newCanvas(3, 27);
    QPainter p(&image);
    prepare(p);
    for (const double y : {5.5, 19.5}) {
        p.setPen(Qt::NoPen);
        p.setBrush(mix(light, Qt::white, 0.25));
        p.drawRect(QRectF(0, y - 1.5, 3, 3));
    }
    return image;
}

// Dark glass in a gilt frame: the clock's and the panel's face.
QImage drawClockFace()
{
    QImage image = newCanvas(115, 64);
    QPainter p(&image);
    prepare(p);
    // The half-pixel offset places the 1 px outline on pixel centres within the 115×64 canvas.
    const QRectF outer(0.5, 0.5, 114, 63);
    QLinearGradient gilt(0, 0, 0, 64);
    gilt.setColorAt(0, QColor(250, 226, 140));
    gilt.setColorAt(0.5, QColor(196, 146, 44));
    gilt.setColorAt(1, QColor(120, 78, 16));
    p.setPen(QPen(QColor(70, 44, 8), 1));
    p.setBrush(gilt);
    p.drawRoundedRect(outer, 9, 9);
    // The glass sits 4 px inside the gilt on every side.
    const QRectF glass = outer.adjusted(4, 4, -4, -4);
    QLinearGradient dark(0, glass.top(), 0, glass.bottom());
    dark.setColorAt(0, QColor(34, 40, 54));
    dark.setColorAt(1, QColor(6, 8, 14));
    p.setPen(QPen(QColor(60, 40, 10), 1));
    p.setBrush(dark);
    p.drawRoundedRect(glass, 6, 6);
    // A soft reflection across the upper glass.
    QPainterPath shine;
    shine.moveTo(glass.left() + 4, glass.top() + 2);
    shine.lineTo(glass.right() - 4, glass.top() + 2);
    // The highlight runs along a straight edge 2 px below the top of the glass, then curves
    // through a control point 22 px down at the centre back to 14 px down on the left. Its
    // gradient fades to clear by 18 px.
    shine.quadTo(glass.center().x(), glass.top() + 22, glass.left() + 4, glass.top() + 14);
    shine.closeSubpath();
    QLinearGradient light(0, glass.top(), 0, glass.top() + 18);
    light.setColorAt(0, QColor(255, 255, 255, 46));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(shine, light);
    return image;
}

// A desktop screen on its stand: the panel's mark for statistics of the desktop game.
QImage drawDesktop(int size)
{
    QImage image = newCanvas(size, size);
    QPainter p(&image);
    prepare(p);
    // Shapes are laid out on a 48-unit grid and scaled to size, so drawDesktop(48) draws at scale
    // 1.
    p.scale(size / 48.0, size / 48.0);
    QPainterPath stand;
    stand.moveTo(19, 36);
    stand.lineTo(29, 36);
    stand.lineTo(31, 42);
    stand.lineTo(17, 42);
    stand.closeSubpath();
    // The stand is drawn first, so the frame, which ends at y 37, covers its top edge at y 36.
    fillOutlined(p, stand, QColor(150, 156, 170), QColor(40, 44, 56), 1.5);
    p.setPen(QPen(QColor(40, 44, 56), 1.5));
    p.setBrush(QColor(120, 126, 140));
    p.drawRoundedRect(QRectF(12, 41.5, 24, 4), 2, 2);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(3, 6, 42, 31), 3, 3);
    fillOutlined(p, frame, QColor(52, 58, 72), QColor(20, 22, 30), 2);
    const QRectF screen(7, 10, 34, 23);
    QLinearGradient blue(screen.topLeft(), screen.bottomRight());
    blue.setColorAt(0, QColor(110, 200, 255));
    blue.setColorAt(1, QColor(20, 90, 190));
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawRect(screen);
    // Two cards on the screen.
    p.setPen(QPen(QColor(30, 30, 30), 0.8));
    p.setBrush(QColor(255, 255, 250));
    p.drawRoundedRect(QRectF(15, 14, 9, 14), 1.5, 1.5);
    p.drawRoundedRect(QRectF(25, 16, 9, 14), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 30));
    p.drawEllipse(QPointF(19.5, 21), 2.2, 2.2);
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(QPointF(29.5, 23), 2.2, 2.2);
    return image;
}

// A phone with a card on its screen: statistics of the phone game.
QImage drawPhone(int size)
{
    QImage image = newCanvas(size, size);
    QPainter p(&image);
    prepare(p);
    // This uses the same 48-unit grid as drawDesktop.
    p.scale(size / 48.0, size / 48.0);
    QPainterPath body;
    body.addRoundedRect(QRectF(12, 2, 24, 44), 5, 5);
    fillOutlined(p, body, QColor(60, 150, 70), QColor(20, 50, 24), 2);
    const QRectF screen(15, 7, 18, 32);
    QLinearGradient glass(screen.topLeft(), screen.bottomRight());
    glass.setColorAt(0, QColor(200, 255, 200));
    glass.setColorAt(1, QColor(60, 170, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawRect(screen);
    p.setPen(QPen(QColor(30, 30, 30), 0.8));
    p.setBrush(QColor(255, 255, 250));
    p.drawRoundedRect(QRectF(18.5, 13, 11, 17), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 30));
    QPainterPath diamond;
    diamond.moveTo(24, 16.5);
    diamond.lineTo(27.2, 21.5);
    diamond.lineTo(24, 26.5);
    diamond.lineTo(20.8, 21.5);
    diamond.closeSubpath();
    p.drawPath(diamond);
    p.setBrush(QColor(20, 50, 24));
    // The small dot below the screen uses the body's outline colour.
    p.drawEllipse(QPointF(24, 42.5), 1.8, 1.8);
    return image;
}

// A player's head and shoulders in a blue medallion: the account.
QImage drawAccount()
{
    QImage image = newCanvas(48, 48);
    QPainter p(&image);
    prepare(p);
    QRadialGradient disc(QPointF(20, 16), 30);
    disc.setColorAt(0, QColor(150, 200, 255));
    disc.setColorAt(1, QColor(30, 80, 170));
    p.setPen(QPen(QColor(16, 36, 90), 2));
    p.setBrush(disc);
    p.drawEllipse(QPointF(24, 24), 22, 22);
    QPainterPath person;
    person.addEllipse(QPointF(24, 18), 7.5, 8);
    QPainterPath shoulders;
    shoulders.moveTo(10, 40);
    shoulders.cubicTo(11, 28, 37, 28, 38, 40);
    shoulders.quadTo(24, 46, 10, 40);
    // The head and shoulders are joined into one path. It is then cut to a circle of radius 21, 1
    // px inside the 22 px disc, so the shoulders, which bulge down to y 46, stop at the rim.
    person = person.united(shoulders);
    QPainterPath clip;
    clip.addEllipse(QPointF(24, 24), 21, 21);
    fillOutlined(p, person.intersected(clip), QColor(250, 244, 230), QColor(40, 50, 80), 1.4);
    return image;
}

// The club's points: a gold coin stamped with a club and a star rim.
QImage drawQels()
{
    QImage image = newCanvas(128, 128);
    QPainter p(&image);
    prepare(p);
    QRadialGradient gold(QPointF(50, 44), 80);
    gold.setColorAt(0, QColor(255, 240, 170));
    gold.setColorAt(0.6, QColor(232, 176, 48));
    gold.setColorAt(1, QColor(150, 96, 14));
    p.setPen(QPen(QColor(100, 60, 8), 4));
    p.setBrush(gold);
    // The coin has radius 60 on the 128 px canvas; the inner ring at 50 leaves a band for the
    // stars.
    p.drawEllipse(QPointF(64, 64), 60, 60);
    p.setPen(QPen(QColor(170, 112, 20), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(64, 64), 50, 50);
    // Twelve stars are placed 30° apart at radius 55, in the band between the ring at 50 and the
    // rim at 60; save and restore keep each rotation from adding to the last.
    for (int i = 0; i < 12; ++i) {
        p.save();
        p.translate(64, 64);
        p.rotate(i * 30.0);
        p.fillPath(starPath(QPointF(0, -55), 3.2, 1.4, 5, -90), QColor(255, 248, 200));
        p.restore();
    }
    // A club of three balls and a foot, embossed: a light edge above, the shadow below.
    QPainterPath club;
    club.addEllipse(QPointF(64, 44), 14, 14);
    club.addEllipse(QPointF(48, 68), 14, 14);
    club.addEllipse(QPointF(80, 68), 14, 14);
    QPainterPath foot;
    foot.moveTo(60, 64);
    foot.lineTo(68, 64);
    foot.lineTo(76, 94);
    foot.lineTo(52, 94);
    foot.closeSubpath();
    // united and simplified merge the three overlapping balls and the foot into one outline, so
    // the outline stroke follows only the outer edge.
    club = club.united(foot).simplified();
    // The shadow is the same shape moved 2 px right and 3 px down, painted before the club so the
    // club covers most of it.
    p.fillPath(club.translated(2, 3), QColor(110, 66, 10, 160));
    fillOutlined(p, club, QColor(196, 130, 24), QColor(110, 66, 10), 2);
    return image;
}

// The menu's link icons may draw these first; the panel then shows theirs.
void addUnlessDrawn(ImageSet& set, const QString& name, const QImage& image)
{
    for (const NamedImage& entry : set.images())
        if (entry.name == name) return;
    set.add(name, FileKind::Png, image);
}

} // namespace

// addMenuIcons adds "Android" and "Account48" without a check, so on a shared set it must run
// before this function; in the other order its add throws.
void addMenuClockPictures(ImageSet& set)
{
    set.add("GClockBG", FileKind::Png, drawClockFace());
    for (int d = 0; d < 10; ++d) {
        // Digit 4 alone gets a 19 px cell, and drawSegments centres the usual layout in it half a
        // pixel in.
        const int width = d == 4 ? kDigitWidth + 1 : kDigitWidth;
        set.add(QString("GBClock%1").arg(d), FileKind::Png,
            drawSegments(width, kSegments[static_cast<std::size_t>(d)], kClockLight));
    }
    set.add("GBClockP", FileKind::Png, drawColon(kClockLight));
    for (const DigitColour& c : kPanelColours) {
        // The prefix is "G", the colour letter and "Clock", for example "GRClock".
        const QString prefix = QString("G") + c.letter + "Clock";
        for (int d = 0; d < 10; ++d)
            set.add(prefix + QString::number(d), FileKind::Png,
                drawSegments(kDigitWidth, kSegments[static_cast<std::size_t>(d)], c.light));
        set.add(prefix + "M", FileKind::Png, drawSegments(kDigitWidth, kMinus, c.light));
    }
    addUnlessDrawn(set, "Windows", drawDesktop(48));
    addUnlessDrawn(set, "Android", drawPhone(48));
    addUnlessDrawn(set, "Account48", drawAccount());
    addUnlessDrawn(set, "GQels128", drawQels());
}

} // namespace imagegen
