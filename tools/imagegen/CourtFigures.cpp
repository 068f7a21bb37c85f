/*
 * Draws the top half of a king, queen or jack from vector shapes, coloured by suit. drawCourtHalf
 * maps a window of a fixed design space onto the target rectangle, picks the suit's colours with
 * dressFor, and hands a Figure to the rank's drawing function. Figure wraps the painter and gives
 * every shape one outline colour, with a width scaled to the output size. Each rank function
 * paints back to front, because later fills cover earlier ones, and calls the shared robe, head,
 * arm and suit-mark helpers in between.
 */
#include "CourtFigures.h"

#include "Paint.h"

namespace imagegen {

namespace {

// Shared palette; the outline colour borders every shape drawn with Figure::fill.
const QColor outline(30, 26, 30);
const QColor gold(236, 184, 48);
const QColor red(200, 32, 40);
const QColor blue(34, 62, 160);
const QColor black(30, 30, 36);
const QColor skin(252, 224, 196);
const QColor white(255, 255, 255);
const QColor steel(196, 204, 214);

// The colours of one suit's figures: robe, the panel under it, and the trimming.
struct Dress {
    QColor robe;
    QColor under;
    QColor trim;
    // Hair and beard colour, set by suit alone.
    QColor hair;
};

Dress dressFor(Suit suit, Rank rank)
{
    // The queen gets the same suit colours in another arrangement, which sets her apart from the
    // king and jack. For hearts and clubs the robe and panel colours trade places.
    const bool swap = (rank == Rank::Queen);
    switch (suit) {
    case Suit::Hearts:
        return swap ? Dress {blue, red, gold, QColor(226, 178, 70)}
                    : Dress {red, blue, gold, QColor(226, 178, 70)};
    case Suit::Diamonds:
        return swap ? Dress {red, gold, blue, QColor(120, 76, 36)}
                    : Dress {blue, gold, red, QColor(120, 76, 36)};
    case Suit::Clubs:
        return swap ? Dress {black, red, gold, QColor(226, 178, 70)}
                    : Dress {red, black, gold, QColor(226, 178, 70)};
    case Suit::Spades:
        return swap ? Dress {gold, blue, red, QColor(90, 60, 40)}
                    : Dress {blue, red, gold, QColor(90, 60, 40)};
    }
    // Reached only for a suit value outside the four cases.
    return {red, blue, gold, gold};
}

// Drawing in design units: 92 wide (x 4..96), 92 high, the bottom edge being the card's middle.
class Figure {
public:
    // line is the base outline width in design units; each call multiplies it by its weight.
    Figure(QPainter& painter, double line)
        : m_p(painter)
        , m_line(line)
    {
    }

    void fill(const QPainterPath& path, const QBrush& brush, double weight = 1.0)
    {
        // Every filled shape gets the same outline colour. weight scales the width, down to 0 for
        // the cheeks.
        fillOutlined(m_p, path, brush, outline, m_line * weight);
    }
    void stroke(const QPainterPath& path, QColor colour, double weight)
    {
        QPen pen(colour, m_line * weight);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        m_p.strokePath(path, pen);
    }
    // Filled with no outline, for small details.
    void dot(QPointF at, double radius, QColor colour)
    {
        QPainterPath path;
        path.addEllipse(at, radius, radius);
        m_p.fillPath(path, colour);
    }
    QPainter& painter() { return m_p; }

private:
    QPainter& m_p;
    double m_line;
};

QPainterPath ellipse(QPointF centre, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

// Joins the points in order and closes the shape. With two points it makes a line there and back,
// which stroke draws as one segment.
QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF& p : points) {
        if (first)
            path.moveTo(p);
        else
            path.lineTo(p);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// Shoulders and robe down to the middle line, with a front panel and trimming.
void drawRobe(Figure& f, const Dress& dress, bool ermine)
{
    // The outline runs from (2, 93) up over the shoulders to a 16 wide neck opening at y 55, then
    // down to (98, 93).
    QPainterPath robe;
    robe.moveTo(2, 93);
    robe.cubicTo(4, 74, 12, 63, 28, 59);
    robe.lineTo(42, 55);
    robe.lineTo(58, 55);
    robe.lineTo(72, 59);
    robe.cubicTo(88, 63, 96, 74, 98, 93);
    robe.closeSubpath();
    f.fill(robe, dress.robe);
    // A fold pattern of small trimming dots on the robe.
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 3; ++i) {
            const double y = 70 + row * 8;
            // Odd rows shift by 3.5 to stagger the dots. Row 0 gives dx of 8, 15 and 22, so the
            // dots fall at x 28, 21 and 14 on the left and 72, 79 and 86 on the right.
            const double dx = 8 + i * 7 + (row % 2) * 3.5;
            f.dot(QPointF(50 - 14 - dx, y), 1.3, dress.trim);
            f.dot(QPointF(50 + 14 + dx, y), 1.3, dress.trim);
        }
    }
    // Trapezoid widening from 14 units at the neck to 28 at the bottom.
    const QPainterPath panel = polygon({{43, 57}, {57, 57}, {64, 93}, {36, 93}});
    f.fill(panel, dress.under);
    // Checked band down the front.
    for (int i = 0; i < 5; ++i) {
        const double y = 62 + i * 6.5;
        const QColor tile = (i % 2 == 0) ? dress.trim : white;
        f.fill(polygon({{50, y - 2.6}, {52.6, y}, {50, y + 2.6}, {47.4, y}}), tile, 0.6);
    }
    // Drawn after the tiles and panel so the trim edges lie on top.
    f.stroke(polygon({{43, 57}, {36, 93}}), dress.trim, 2.2);
    f.stroke(polygon({{57, 57}, {64, 93}}), dress.trim, 2.2);
    if (ermine) {
        QPainterPath collar;
        collar.moveTo(24, 63);
        collar.quadTo(50, 79, 76, 63);
        collar.lineTo(71, 56);
        collar.quadTo(50, 68, 29, 56);
        collar.closeSubpath();
        f.fill(collar, white);
        for (double x : {31.0, 39.0, 47.0, 55.0, 63.0, 70.0}) {
            // The tails follow the collar's dip: y is 67.5 at x 50 and falls with distance from
            // the centre, so x 31 gives about 63.5.
            const double y = 62.5 + 5.0 * (1.0 - std::abs(x - 50) / 24.0);
            f.fill(polygon({{x, y - 1.6}, {x + 1.0, y + 1.2}, {x - 1.0, y + 1.2}}), black, 0.2);
        }
    }
}

// The head with eyes, brows, nose and mouth.
void drawHead(Figure& f, bool lashes)
{
    // The neck goes first so the face oval covers its top.
    f.fill(polygon({{46, 46}, {54, 46}, {55, 57}, {45, 57}}), skin);
    f.fill(ellipse(QPointF(50, 37), 10.5, 12.5), skin);
    QPainterPath brows;
    brows.moveTo(42.5, 32.5);
    brows.quadTo(45.5, 30.5, 48.0, 32.3);
    brows.moveTo(52.0, 32.3);
    brows.quadTo(54.5, 30.5, 57.5, 32.5);
    f.stroke(brows, outline, 0.8);
    for (double x : {45.3, 54.7}) {
        f.fill(ellipse(QPointF(x, 35.3), 2.1, 1.2), white, 0.5);
        f.dot(QPointF(x, 35.3), 1.0, blue.darker(140));
        if (lashes) {
            QPainterPath lash;
            lash.moveTo(x - 2.4, 34.6);
            lash.quadTo(x, 33.3, x + 2.4, 34.6);
            f.stroke(lash, outline, 0.9);
        }
    }
    QPainterPath nose;
    nose.moveTo(50.3, 35.5);
    nose.quadTo(49.0, 39.5, 48.8, 41.0);
    nose.quadTo(50.0, 41.8, 51.4, 41.0);
    f.stroke(nose, outline.lighter(180), 0.7);
    f.fill(ellipse(QPointF(45.0, 40.5), 1.8, 1.1), QColor(244, 170, 160), 0);
    f.fill(ellipse(QPointF(55.0, 40.5), 1.8, 1.1), QColor(244, 170, 160), 0);
    QPainterPath mouth;
    mouth.moveTo(47.2, 44.6);
    mouth.quadTo(50, 46.4, 52.8, 44.6);
    mouth.quadTo(50, 45.2, 47.2, 44.6);
    f.fill(mouth, QColor(196, 40, 48), 0.5);
}

// A sleeve from the shoulder to the hand that holds the figure's object.
void drawArm(Figure& f, const Dress& dress, QPointF shoulder, QPointF hand)
{
    QPainterPath line;
    line.moveTo(shoulder);
    // The control point sits midway across at the hand's height. The sleeve therefore leaves the
    // shoulder and comes in level to the hand.
    line.quadTo(QPointF((shoulder.x() + hand.x()) / 2, hand.y()), hand);
    QPainterPathStroker stroker;
    stroker.setWidth(8.5);
    stroker.setCapStyle(Qt::RoundCap);
    // The stroker turns the centre line into an 8.5 wide shape with round ends, so fill can
    // outline it like any other part.
    f.fill(stroker.createStroke(line), dress.robe.darker(115));
}

void drawSuitMark(Figure& f, Suit suit, QPointF at)
{
    // Suit symbol of size 12, filled through the painter directly, so it has no outline.
    f.painter().fillPath(suitPathAt(suit, at, 12), suitInk(suit));
}

void drawKing(Figure& f, Suit suit, const Dress& dress)
{
    // Sword held upright behind the right shoulder.
    QPainterPath blade = polygon({{74.2, 2}, {77, 8}, {77, 66}, {71.4, 66}, {71.4, 8}});
    QLinearGradient shine(QPointF(71, 0), QPointF(77, 0));
    shine.setColorAt(0, steel.lighter(115));
    shine.setColorAt(1, steel.darker(125));
    f.fill(blade, shine);
    f.stroke(polygon({{74.2, 6}, {74.2, 64}}), steel.darker(150), 0.5);
    // Hair goes before the robe and head, so only its sides show round the face.
    QPainterPath hair;
    hair.moveTo(38, 28);
    hair.cubicTo(33, 36, 35, 46, 38, 52);
    hair.lineTo(62, 52);
    hair.cubicTo(65, 46, 67, 36, 62, 28);
    hair.closeSubpath();
    f.fill(hair, dress.hair);
    // Robe then head, then beard and crown over the head. The arm comes last so the hand lies over
    // both robe and sword.
    drawRobe(f, dress, true);
    drawHead(f, false);
    QPainterPath beard;
    beard.moveTo(39.6, 39);
    beard.cubicTo(40, 52, 45, 60, 50, 62);
    beard.cubicTo(55, 60, 60, 52, 60.4, 39);
    beard.cubicTo(58, 45, 55, 47.5, 50, 47.5);
    beard.cubicTo(45, 47.5, 42, 45, 39.6, 39);
    beard.closeSubpath();
    f.fill(beard, dress.hair);
    for (double x : {45.0, 50.0, 55.0})
        f.stroke(polygon({{x, 50}, {x + (x - 50) * 0.1, 57}}), dress.hair.darker(150), 0.5);
    QPainterPath moustache;
    moustache.moveTo(50, 43);
    moustache.cubicTo(47, 41.5, 44, 43, 42.5, 45.5);
    moustache.moveTo(50, 43);
    moustache.cubicTo(53, 41.5, 56, 43, 57.5, 45.5);
    f.stroke(moustache, dress.hair.darker(130), 1.8);
    // Crown: a velvet cap inside a gold rim with five points and jewels.
    QPainterPath cap;
    cap.moveTo(39, 24);
    cap.cubicTo(40, 13, 60, 13, 61, 24);
    cap.closeSubpath();
    // The cap contrasts with the robe: blue under a red robe, red otherwise.
    f.fill(cap, dress.robe == red ? blue : red);
    QPainterPath points;
    points.moveTo(37, 24);
    // Even indices are the five crown points and odd ones are the dips between them at y 17. The
    // jewel loop below uses the even ones.
    const double xs[] = {37, 41.5, 44, 47, 50, 53, 56, 58.5, 63};
    const double ys[] = {9, 17, 9.5, 17, 7, 17, 9.5, 17, 9};
    for (int i = 0; i < 9; ++i)
        points.lineTo(xs[i], ys[i]);
    points.lineTo(63, 24);
    points.closeSubpath();
    f.fill(points, gold);
    f.fill(polygon({{36.5, 22}, {63.5, 22}, {63.5, 28}, {36.5, 28}}), gold);
    for (int i = 0; i < 5; ++i) {
        f.dot(QPointF(xs[i * 2], ys[i * 2]), 1.5, white);
        // Five band jewels from x 40 to 60, red for even i and blue for odd i.
        f.fill(ellipse(QPointF(40 + i * 5, 25), 1.5, 1.7), i % 2 ? blue : red, 0.4);
    }
    // Hand on the grip, with the cross-guard above it.
    drawArm(f, dress, QPointF(64, 62), QPointF(73, 75));
    f.fill(polygon({{66, 64}, {82, 64}, {82, 67}, {66, 67}}), gold);
    f.fill(polygon({{72.4, 67}, {76, 67}, {76, 80}, {72.4, 80}}), QColor(120, 70, 40));
    f.fill(ellipse(QPointF(74.2, 73), 4.8, 4.2), skin);
    f.fill(polygon({{67, 77}, {81, 77}, {82, 82}, {66, 82}}), dress.trim);
    drawSuitMark(f, suit, QPointF(24, 15));
}

void drawQueen(Figure& f, Suit suit, const Dress& dress)
{
    // The veil goes first, behind everything else, in the panel colour mixed with white.
    QPainterPath veil;
    veil.moveTo(39, 22);
    veil.cubicTo(28, 30, 26, 52, 22, 66);
    veil.lineTo(78, 66);
    veil.cubicTo(74, 52, 72, 30, 61, 22);
    veil.closeSubpath();
    f.fill(veil, mix(dress.under, white, 0.55));
    QPainterPath hair;
    hair.moveTo(39, 26);
    hair.cubicTo(31, 36, 33, 52, 31, 62);
    hair.lineTo(69, 62);
    hair.cubicTo(67, 52, 69, 36, 61, 26);
    hair.closeSubpath();
    f.fill(hair, dress.hair);
    for (double x : {35.0, 65.0}) {
        QPainterPath lock;
        lock.moveTo(x, 34);
        // Each lock bows outward: to the left when x is left of 50, to the right otherwise.
        lock.cubicTo(x + (x < 50 ? -2 : 2), 44, x, 52, x + (x < 50 ? -1 : 1), 60);
        f.stroke(lock, dress.hair.darker(150), 0.6);
    }
    drawRobe(f, dress, false);
    // Square neckline with a string of pearls.
    f.fill(polygon({{42, 54}, {58, 54}, {57, 63}, {43, 63}}), skin);
    for (int i = 0; i < 7; ++i) {
        const double x = 43.5 + i * 2.17;
        // Pearls along a curve: x runs from 43.5 to about 56.5, and y is 57.2 at both ends and
        // sags to 59.8 at i = 3.
        const double y = 57.2 + 2.6 * std::sin(i / 6.0 * M_PI);
        f.fill(ellipse(QPointF(x, y), 1.05, 1.05), white, 0.35);
    }
    drawHead(f, true);
    QPainterPath fringe;
    fringe.moveTo(40, 30);
    fringe.cubicTo(44, 24, 56, 24, 60, 30);
    fringe.cubicTo(56, 27.5, 53, 27.5, 50, 29.5);
    fringe.cubicTo(47, 27.5, 44, 27.5, 40, 30);
    f.fill(fringe, dress.hair, 0.6);
    // A small crown with arches.
    QPainterPath crown;
    crown.moveTo(40, 25);
    crown.lineTo(40, 15);
    crown.quadTo(45, 19, 50, 12);
    crown.quadTo(55, 19, 60, 15);
    crown.lineTo(60, 25);
    crown.closeSubpath();
    f.fill(crown, gold);
    for (const QPointF& p : {QPointF(40, 14.5), QPointF(50, 11.2), QPointF(60, 14.5)})
        f.fill(ellipse(p, 1.6, 1.6), white, 0.4);
    f.fill(ellipse(QPointF(50, 20.5), 2.0, 2.4), red, 0.4);
    f.fill(polygon({{39, 23}, {61, 23}, {61, 26.5}, {39, 26.5}}), gold);
    // A rose held up in the left hand.
    QPainterPath stem;
    stem.moveTo(30, 74);
    stem.cubicTo(28, 66, 27, 58, 28, 51);
    f.stroke(stem, QColor(40, 110, 60), 1.6);
    QPainterPath leaf;
    leaf.moveTo(28, 61);
    leaf.quadTo(20, 57, 19, 52);
    leaf.quadTo(25, 54, 28, 61);
    f.fill(leaf, QColor(48, 126, 70), 0.5);
    for (int i = 0; i < 5; ++i) {
        // Five petals 72 degrees apart, each 3.4 units from the rose's centre. The first points
        // straight up because y grows downward.
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        f.fill(ellipse(QPointF(28 + 3.4 * std::cos(a), 47 + 3.4 * std::sin(a)), 2.9, 2.9), red, 0.5);
    }
    f.fill(ellipse(QPointF(28, 47), 2.1, 2.1), gold, 0.4);
    drawArm(f, dress, QPointF(38, 62), QPointF(31, 75));
    f.fill(ellipse(QPointF(30, 72), 4.6, 4.0), skin);
    f.fill(polygon({{24, 76}, {36, 76}, {37, 81}, {23, 81}}), dress.trim);
    drawSuitMark(f, suit, QPointF(77, 15));
}

void drawJack(Figure& f, Suit suit, const Dress& dress)
{
    // Halberd held upright at the left.
    f.fill(polygon({{23.6, 6}, {26.4, 6}, {26.4, 93}, {23.6, 93}}), QColor(150, 96, 50));
    QPainterPath axe;
    axe.moveTo(26.4, 12);
    axe.cubicTo(35, 12, 38, 18, 37, 26);
    axe.cubicTo(33, 22, 30, 22, 26.4, 24);
    axe.closeSubpath();
    f.fill(axe, steel);
    QPainterPath spike = polygon({{25, 0}, {27.2, 7}, {22.8, 7}});
    f.fill(spike, steel);
    // A small steel barb on the shaft's left side, opposite the blade.
    f.fill(polygon({{23.6, 18}, {17, 14}, {23.6, 22}}), steel, 0.8);
    QPainterPath hair;
    hair.moveTo(39, 27);
    hair.cubicTo(34, 33, 35, 43, 38, 48);
    hair.lineTo(62, 48);
    hair.cubicTo(65, 43, 66, 33, 61, 27);
    hair.closeSubpath();
    f.fill(hair, dress.hair);
    drawRobe(f, dress, false);
    // A white ruff under the chin.
    QPainterPath ruff;
    ruff.moveTo(36, 57);
    // Nine scallops ending at x 38.5 to 66.5. Their control points alternate between y 61 and 63,
    // so the lower edge waves.
    for (int i = 0; i <= 8; ++i)
        ruff.quadTo(37 + i * 3.5, 61 + (i % 2) * 2, 38.5 + i * 3.5, 57);
    ruff.lineTo(64, 53);
    ruff.lineTo(36, 53);
    ruff.closeSubpath();
    f.fill(ruff, white, 0.7);
    drawHead(f, false);
    QPainterPath moustache;
    moustache.moveTo(50, 43.2);
    moustache.quadTo(46, 42.3, 44.5, 44.5);
    moustache.moveTo(50, 43.2);
    moustache.quadTo(54, 42.3, 55.5, 44.5);
    f.stroke(moustache, dress.hair.darker(140), 1.2);
    // A soft cap with a plume.
    QPainterPath plume;
    plume.moveTo(58, 20);
    plume.cubicTo(66, 8, 78, 6, 88, 12);
    plume.cubicTo(80, 12, 70, 16, 62, 24);
    plume.closeSubpath();
    f.fill(plume, white, 0.7);
    f.stroke(polygon({{60, 21}, {86, 11.5}}), dress.trim, 0.7);
    QPainterPath cap;
    cap.moveTo(36, 27);
    cap.cubicTo(34, 16, 46, 10, 56, 13);
    cap.cubicTo(64, 15, 68, 21, 65, 27);
    cap.closeSubpath();
    // The cap is in the panel colour, except where that colour is gold (the diamonds jack), which
    // gets red.
    f.fill(cap, dress.under == gold ? red : dress.under);
    f.fill(polygon({{37.5, 24.5}, {63.5, 24.5}, {63.5, 28.5}, {37.5, 28.5}}), gold);
    f.fill(ellipse(QPointF(50, 26.5), 1.6, 1.6), red, 0.4);
    drawArm(f, dress, QPointF(38, 62), QPointF(26, 75));
    f.fill(ellipse(QPointF(25, 72), 4.6, 4.0), skin);
    f.fill(polygon({{19, 76}, {31, 76}, {32, 81}, {18, 81}}), dress.trim);
    drawSuitMark(f, suit, QPointF(77, 15));
}

} // namespace

void drawCourtHalf(QPainter& painter, Suit suit, Rank rank, const QRectF& half, double pixelsPerUnit)
{
    // Only the window x 14..86, y 6..80 of the design shows, so the figure fills the frame.
    const double sx = half.width() / 72.0;
    const double sy = half.height() / 74.0;
    painter.save();
    painter.translate(half.topLeft());
    painter.scale(sx, sy);
    // This comes after the scaling, so it is in design units. Point (14, 6) lands on the
    // rectangle's corner and (86, 80) on the opposite one. Parts beyond the window, such as the
    // robe below y 80, fall outside the rectangle.
    painter.translate(-14, -6);
    // Outline width in design units, never below 0.9. It grows only when the smaller of sx and
    // pixelsPerUnit is under about 0.61; for example, 0.5 gives 1.1.
    Figure figure(painter, std::max(0.9, 0.55 / std::min(sx, pixelsPerUnit)));
    const Dress dress = dressFor(suit, rank);
    // Any rank other than king or queen draws the jack.
    if (rank == Rank::King)
        drawKing(figure, suit, dress);
    else if (rank == Rank::Queen)
        drawQueen(figure, suit, dress);
    else
        drawJack(figure, suit, dress);
    painter.restore();
}

} // namespace imagegen
