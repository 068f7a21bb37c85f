/*
 * Draws the menu title and one caption picture per language. Text becomes a path, and fitted()
 * scales it and centres it in a box, so the font size only sets the outline's detail. Gold letters
 * take shadows, a rim and a fill in that order. Captions are all reds, and wordPath is used for
 * Latin text while hanText is used for subtitles that hasHanGlyphs accepts.
 */
#include "Families.h"
#include "HanGlyphs.h"
#include "Paint.h"
#include "Suits.h"

namespace imagegen {

namespace {

const QString gameName = QStringLiteral("Corvane");

// A path scaled and centred into a box, keeping its proportions.
QPainterPath fitted(const QPainterPath& path, const QRectF& box)
{
    const QRectF bounds = path.boundingRect();
    // The same fit as suitPath: the smaller ratio keeps the proportions, and the path's centre is
    // moved onto the box's centre.
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t.map(path);
}

QPainterPath wordPath(const QString& text, const QFont& font)
{
    QPainterPath path;
    // addText puts the baseline at y 0, so the glyphs lie mostly above it; callers re-centre the
    // path with fitted().
    path.addText(0, 0, font, text);
    return path;
}

// Letters in a gold gradient with a dark red rim and a soft shadow.
void drawGoldLetters(QPainter& p, const QPainterPath& letters)
{
    const QRectF box = letters.boundingRect();
    // Four shadows of alpha 40, each offset a little less, overlap so the shade is darkest next to
    // the letters.
    for (int i = 4; i >= 1; --i)
        p.fillPath(letters.translated(i * 0.9, i * 1.1), QColor(0, 0, 0, 40));
    QLinearGradient gold(box.topLeft(), box.bottomLeft());
    gold.setColorAt(0.0, QColor(255, 244, 190));
    gold.setColorAt(0.45, QColor(240, 190, 60));
    gold.setColorAt(0.55, QColor(206, 146, 30));
    gold.setColorAt(1.0, QColor(250, 214, 110));
    // The 5-pixel rim is stroked before the fill, which covers its inner half and leaves 2.5
    // pixels showing outside the letters.
    QPen rim(QColor(110, 16, 20), 5);
    rim.setJoinStyle(Qt::RoundJoin);
    p.strokePath(letters, rim);
    p.fillPath(letters, gold);
    p.strokePath(letters, QPen(QColor(255, 250, 220, 160), 0.8));
}

// The menu title: the game's name in gold between suit pips, over a flourish.
QImage drawGameTitle()
{
    QImage image = newCanvas(600, 160);
    QPainter p(&image);
    prepare(p);
    const QPainterPath letters
        = fitted(wordPath(gameName, makeFont("DejaVu Serif", 100, true)), QRectF(110, 14, 380, 104));
    QPainterPath flourish;
    flourish.moveTo(120, 134);
    flourish.cubicTo(200, 118, 260, 150, 300, 132);
    flourish.cubicTo(340, 114, 400, 150, 480, 134);
    QPen vine(QColor(110, 16, 20), 4);
    vine.setCapStyle(Qt::RoundCap);
    p.strokePath(flourish, vine);
    p.strokePath(flourish, QPen(QColor(240, 190, 60), 2));
    drawGoldLetters(p, letters);
    // Each pip point pairs by index with the suit below it: heart and club on the left, spade and
    // diamond on the right.
    const QPointF pips[] = {{40, 50}, {80, 106}, {560, 50}, {520, 106}};
    const Suit suits[] = {Suit::Hearts, Suit::Clubs, Suit::Spades, Suit::Diamonds};
    for (int i = 0; i < 4; ++i) {
        const QPainterPath pip = suitPathAt(suits[i], pips[i], 38);
        fillOutlined(p, pip, suitInk(suits[i]), QColor(250, 214, 110), 2.5);
    }
    return image;
}

// A caption or strap: everything in reds, since the menu recolours it by swapping channels.
QImage drawCaption(const QString& subtitle)
{
    QImage image = newCanvas(800, 140);
    QPainter p(&image);
    prepare(p);
    const QPainterPath title
        = fitted(wordPath(gameName, makeFont("DejaVu Serif", 100, true)), QRectF(200, 4, 400, 78));
    QPainterPath sub;
    // Subtitles with Han glyphs go through hanText into a narrower box, and other subtitles are
    // laid out by textInBox across the full width.
    if (hasHanGlyphs(subtitle))
        sub = fitted(hanText(subtitle, 11), QRectF(150, 92, 500, 40));
    else
        sub = textInBox(subtitle, makeFont("DejaVu Serif", 36, true), QRectF(40, 92, 720, 40));
    // The cast gives both pointers the type const QPainterPath*, so the braced list has one
    // element type.
    for (const QPainterPath* path : {&title, static_cast<const QPainterPath*>(&sub)}) {
        p.fillPath(path->translated(2.5, 3), QColor(60, 0, 0, 90));
        // The title gets a 5-pixel rim and the subtitle a 3.5-pixel one; the pointer comparison
        // tells the two apart.
        QPen rim(QColor(90, 0, 0), path == &title ? 5 : 3.5);
        rim.setJoinStyle(Qt::RoundJoin);
        p.strokePath(*path, rim);
        // Each gradient spans its own path's height, so the title and the subtitle each run from
        // light red at the top to dark red at the bottom.
        QLinearGradient fill(0, path->boundingRect().top(), 0, path->boundingRect().bottom());
        fill.setColorAt(0, QColor(255, 96, 80));
        fill.setColorAt(0.5, QColor(214, 18, 24));
        fill.setColorAt(1, QColor(150, 0, 8));
        p.fillPath(*path, fill);
    }
    // Heart and diamond pips on either side of the name, in the same reds.
    p.fillPath(suitPathAt(Suit::Hearts, QPointF(170, 44), 30), QColor(200, 16, 24));
    p.fillPath(suitPathAt(Suit::Diamonds, QPointF(630, 44), 26), QColor(200, 16, 24));
    return image;
}

} // namespace

void addTitles(ImageSet& set)
{
    set.add("GTitle", FileKind::Png, drawGameTitle());
    // Each code becomes the name suffix, for example "CapEng", and each caption repeats the same
    // title over its own subtitle.
    const std::pair<const char*, QString> captions[] = {
        {"Eng", QStringLiteral("Three-handed euchre")},
        {"Rus", QStringLiteral("Юкер на троих")},
        {"Deu", QStringLiteral("Euchre zu dritt")},
        {"Fra", QStringLiteral("Euchre à trois")},
        {"Spa", QStringLiteral("Euchre a tres")},
        {"Chi", QStringLiteral("三人尤克牌")},
        {"Ita", QStringLiteral("Euchre a tre")},
        {"Cze", QStringLiteral("Euchre pro tři")},
    };
    for (const auto& [code, subtitle] : captions)
        set.add(QString("Cap") + code, FileKind::Png, drawCaption(subtitle));
}

} // namespace imagegen
