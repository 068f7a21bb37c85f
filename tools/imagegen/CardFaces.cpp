/*
 * Draws every suit and rank as a card face at 69 x 94 and at 146 x 198, naming each by its suit
 * code plus rank code. drawFace takes the FaceLayout for the chosen size and draws one of three
 * bodies: pips for nine and ten, a single large pip for the ace, or otherwise a framed court
 * picture. The corner indices are drawn on top last. Positions come straight from the layout in
 * that size's pixels; only the court picture derives a scale from the frame width.
 */
#include "CardFaces.h"

#include "CourtFigures.h"
#include "Families.h"
#include "Paint.h"

#include <vector>

namespace imagegen {

namespace {

const QColor paper(253, 252, 247);

// Where things sit on one size of card; all in pixels of that size.
struct FaceLayout {
    QSize size;
    double cornerRadius;
    double indexCentreX;
    double rankTop;
    double rankHeight;
    double rankMaxWidth;
    double indexPipWidth;
    double indexPipGap;
    QString rankFamily;
    double pipWidth;
    std::array<double, 3> columns;
    std::array<double, 4> rows;
    double acePipWidth;
    QRectF courtFrame;
};

const FaceLayout& layoutFor(bool large)
{
    // The small card has corner radius 0 because drawFace fills it square and never draws its
    // rounded outline.
    static const FaceLayout small {QSize(69, 94), 0, 7.0, 3.0, 9.0, 12.0, 8.0, 2.5, "DejaVu Sans Condensed",
        12.5, {21.5, 34.5, 47.5}, {16.0, 36.5, 57.5, 78.0}, 30.0, QRectF(16, 7, 37, 80)};
    static const FaceLayout big {QSize(146, 198), 8, 13.5, 7.0, 17.0, 20.0, 13.5, 4.0,
        "DejaVu Serif Condensed", 25.0, {43.0, 73.0, 103.0}, {34.0, 77.0, 121.0, 164.0}, 62.0,
        QRectF(28, 14, 90, 170)};
    return large ? big : small;
}

QString rankLabel(Rank rank)
{
    static const char* const labels[] = {"9", "10", "J", "Q", "K", "A"};
    // Both label tables are indexed by the Rank value, so Rank must run from nine to ace in this
    // order.
    return labels[int(rank)];
}

// The rank letter scaled so that a capital is exactly rankHeight tall.
QPainterPath rankPath(Rank rank, const FaceLayout& layout)
{
    // rankPath measures a 100-point outline. The capital K gives the cap height, and scale maps
    // that height to rankHeight, so every label shares one letter height.
    const QFont font = makeFont(layout.rankFamily, 100, true);
    QPainterPath reference;
    reference.addText(0, 0, font, "K");
    QPainterPath path;
    path.addText(0, 0, font, rankLabel(rank));
    const double scale = layout.rankHeight / reference.boundingRect().height();
    const QRectF capBox = reference.boundingRect();
    const QRectF bounds = path.boundingRect();
    // Only labels wider than rankMaxWidth are narrowed. If "10" came to 24 pixels on the big card,
    // squeeze would be 20/24 ≈ 0.83; narrower labels keep a squeeze of 1.
    const double squeeze = std::min(1.0, layout.rankMaxWidth / (bounds.width() * scale));
    QTransform t;
    t.translate(layout.indexCentreX, layout.rankTop);
    t.scale(scale * squeeze, scale);
    // This last translate is applied to the path first: it centres the label on x 0 and puts the
    // cap top at y 0, so the earlier steps land it at indexCentreX and rankTop.
    t.translate(-bounds.center().x(), -capBox.top());
    return t.map(path);
}

// Rank and small pip in the top-left corner, and the same turned in the bottom-right.
void drawIndices(QPainter& painter, Suit suit, Rank rank, const FaceLayout& layout)
{
    QPainterPath index = rankPath(rank, layout);
    // The index pip sits below the rank; on the big card it starts at y 7 + 17 + 4 = 28.
    const double pipTop = layout.rankTop + layout.rankHeight + layout.indexPipGap;
    const double pipHeight = layout.indexPipWidth * suitAspect(suit);
    index.addPath(suitPath(suit,
        QRectF(layout.indexCentreX - layout.indexPipWidth / 2, pipTop, layout.indexPipWidth, pipHeight)));
    // Winding fill keeps the rank and pip solid wherever their outlines overlap.
    index.setFillRule(Qt::WindingFill);
    const QColor ink = suitInk(suit);
    painter.fillPath(index, ink);
    painter.save();
    // Rotating 180 degrees about the card's far corner maps (x, y) to (width − x, height − y),
    // placing the same index in the bottom-right corner.
    painter.translate(layout.size.width(), layout.size.height());
    painter.rotate(180);
    painter.fillPath(index, ink);
    painter.restore();
}

// A pip; those in the lower half are turned upside down, as on printed cards.
void drawPip(QPainter& painter, Suit suit, QPointF centre, double width, bool turned)
{
    painter.save();
    painter.translate(centre);
    if (turned) painter.rotate(180);
    painter.fillPath(suitPathAt(suit, QPointF(0, 0), width), suitInk(suit));
    painter.restore();
}

void drawPips(QPainter& painter, Suit suit, Rank rank, const FaceLayout& layout)
{
    // Eight pips sit in the outer columns, one per row. Nine adds a single pip at the card's
    // centre; ten adds two in the middle column between rows 0–1 and rows 2–3, at y 55.5 and 142.5
    // on the big card.
    const double middleY = layout.size.height() / 2.0;
    const auto& c = layout.columns;
    const auto& r = layout.rows;
    std::vector<QPointF> spots;
    for (double y : r) {
        spots.emplace_back(c[0], y);
        spots.emplace_back(c[2], y);
    }
    if (rank == Rank::Nine) {
        spots.emplace_back(c[1], middleY);
    } else {
        spots.emplace_back(c[1], (r[0] + r[1]) / 2);
        spots.emplace_back(c[1], (r[2] + r[3]) / 2);
    }
    for (const QPointF& spot : spots)
        drawPip(painter, suit, spot, layout.pipWidth, spot.y() > middleY + 0.5);
}

// The ace: one large pip with a soft sheen, and a engraved ring for the ace of spades.
void drawAce(QPainter& painter, Suit suit, const FaceLayout& layout)
{
    const QPointF centre(layout.size.width() / 2.0, layout.size.height() / 2.0);
    // The ace of spades is drawn 12% wider than the other aces.
    const double width = layout.acePipWidth * (suit == Suit::Spades ? 1.12 : 1.0);
    const QPainterPath pip = suitPathAt(suit, centre, width);
    const QColor ink = suitInk(suit);
    if (suit == Suit::Spades) {
        const double radius = width * 0.78;
        // The line unit equals one pixel per large-card unit, so ring and leaf sizes shrink in
        // proportion on the small card.
        const double line = layout.size.width() / 146.0;
        painter.setPen(QPen(QColor(190, 150, 60), 1.6 * line));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, radius, radius * 1.08);
        painter.setPen(QPen(ink, 0.8 * line));
        painter.drawEllipse(centre, radius - 3.0 * line, radius * 1.08 - 3.0 * line);
        // Small leaves round the ring.
        for (int i = 0; i < 12; ++i) {
            painter.save();
            painter.translate(centre);
            painter.rotate(i * 30.0);
            // After each 30-degree turn, moving up by radius × 1.04 places one of the 12 leaves
            // around the ring.
            painter.translate(0, -(radius * 1.04 + 0.5 * line));
            QPainterPath leaf;
            leaf.addEllipse(QPointF(0, 0), 1.6 * line, 3.4 * line);
            painter.fillPath(leaf, QColor(190, 150, 60));
            painter.restore();
        }
    }
    QRadialGradient sheen(centre - QPointF(width * 0.18, width * 0.22), width * 0.75);
    // The sheen centre sits up and to the left of the pip's centre. Red inks are lightened by a
    // factor of 135, others by 260.
    sheen.setColorAt(0.0, ink.lighter(isRed(suit) ? 135 : 260));
    sheen.setColorAt(1.0, ink);
    painter.fillPath(pip, sheen);
    if (suit == Suit::Spades) {
        // A pale inner line gives the large spade an engraved look.
        QPainterPath inner = suitPathAt(suit, centre + QPointF(0, -width * 0.02), width * 0.8);
        painter.strokePath(inner, QPen(QColor(255, 255, 255, 110), layout.size.width() / 146.0));
    }
}

// The framed court picture: the upper half drawn, then the same turned for the lower half.
void drawCourt(QPainter& painter, Suit suit, Rank rank, const FaceLayout& layout)
{
    const QRectF frame = layout.courtFrame;
    // Court figures are scaled against a 92-unit-wide reference: the big frame (90) gives about
    // 0.98, the small one (37) about 0.40.
    const double scale = frame.width() / 92.0;
    painter.fillRect(frame, QColor(252, 246, 228));
    const QRectF half(frame.left(), frame.top(), frame.width(), frame.height() / 2);
    for (int turn = 0; turn < 2; ++turn) {
        painter.save();
        if (turn == 1) {
            // The second pass rotates 180 degrees about the frame centre. The same upper-half clip
            // and drawing therefore land in the lower half.
            painter.translate(frame.center());
            painter.rotate(180);
            painter.translate(-frame.center());
        }
        painter.setClipRect(half);
        drawCourtHalf(painter, suit, rank, half, scale);
        painter.restore();
    }
    // Line widths never drop below 0.8 pixels, which keeps the small card's frame visible.
    const double line = std::max(0.8, scale);
    painter.setPen(QPen(QColor(200, 160, 60), 1.2 * line));
    painter.drawLine(QPointF(frame.left(), frame.center().y()), QPointF(frame.right(), frame.center().y()));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(28, 44, 110), line));
    painter.drawRect(frame);
    // The outer gold rule needs a scale above 0.6, which among the two layouts only the big card
    // reaches.
    if (scale > 0.6) {
        painter.setPen(QPen(QColor(200, 160, 60), 0.8 * line));
        painter.drawRect(frame.adjusted(-2.5 * line, -2.5 * line, 2.5 * line, 2.5 * line));
    }
}

} // namespace

QString rankCode(Rank rank)
{
    // Each code is two characters, so every face name is the suit code followed by a fixed-width
    // rank part.
    static const char* const codes[] = {"09", "10", "2J", "3Q", "4K", "5A"};
    return codes[int(rank)];
}

QImage drawFace(Suit suit, Rank rank, bool large)
{
    const FaceLayout& layout = layoutFor(large);
    QImage image = newCanvas(layout.size.width(), layout.size.height(), large ? Qt::transparent : paper);
    QPainter painter(&image);
    prepare(painter);
    if (large) {
        const QRectF card(0.5, 0.5, layout.size.width() - 1.0, layout.size.height() - 1.0);
        painter.setPen(QPen(QColor(90, 90, 90), 1.0));
        painter.setBrush(paper);
        painter.drawRoundedRect(card, layout.cornerRadius, layout.cornerRadius);
    }
    switch (rank) {
    case Rank::Nine:
    case Rank::Ten:
        drawPips(painter, suit, rank, layout);
        break;
    case Rank::Ace:
        drawAce(painter, suit, layout);
        break;
    default:
        drawCourt(painter, suit, rank, layout);
        break;
    }
    // Indices are drawn last so they lie above the pips, the ace and the court picture.
    drawIndices(painter, suit, rank, layout);
    painter.end();
    if (!large) {
        // The table's outline leaves the corner pixel open; it completes the cut corner.
        const QRgb black = qRgb(0, 0, 0);
        image.setPixel(0, 0, black);
        image.setPixel(image.width() - 1, 0, black);
        image.setPixel(0, image.height() - 1, black);
        image.setPixel(image.width() - 1, image.height() - 1, black);
    }
    return image;
}

void addCardFaces(ImageSet& set)
{
    for (Suit suit : allSuits) {
        for (Rank rank : allRanks) {
            // Each suit and rank gives a small BMP under the name and a large PNG under the name
            // plus "B".
            const QString name = suitCode(suit) + rankCode(rank);
            set.add(name, FileKind::Bmp, drawFace(suit, rank, false));
            set.add(name + "B", FileKind::Png, drawFace(suit, rank, true));
        }
    }
}

} // namespace imagegen
