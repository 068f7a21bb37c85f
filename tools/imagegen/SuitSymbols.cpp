#include "Families.h"
#include "Paint.h"
#include "Suits.h"

namespace imagegen {

namespace {

const QColor silver(192, 192, 192);

QPainterPath grown(const QPainterPath& path, double by)
{
    QPainterPathStroker stroker;
    stroker.setWidth(2 * by);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path).united(path);
}

// Small symbol on silver: a hard-edged white rim, so no pixel blends into the transparent silver.
QImage smallSymbol(Suit suit)
{
    QImage image = newCanvas(20, 20, silver);
    QPainter p(&image);
    const QPainterPath shape = suitPath(suit, QRectF(3, 2.5, 14, 15));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillPath(grown(shape, 1.4), Qt::white);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillPath(shape, suitInk(suit));
    return image;
}

// Large symbol: white rim and a soft shadow on transparency, readable on any button colour.
QImage largeSymbol(Suit suit)
{
    QImage image = newCanvas(40, 40);
    QPainter p(&image);
    prepare(p);
    const QPainterPath shape = suitPath(suit, QRectF(6, 5, 28, 29));
    p.fillPath(grown(shape, 2.4).translated(1.2, 1.4), QColor(0, 0, 0, 70));
    p.fillPath(grown(shape, 2.2), Qt::white);
    QLinearGradient ink(0, 5, 0, 34);
    ink.setColorAt(0, suitInk(suit).lighter(isRed(suit) ? 125 : 220));
    ink.setColorAt(1, suitInk(suit));
    p.fillPath(shape, ink);
    return image;
}

} // namespace

void addSuitSymbols(ImageSet& set)
{
    static const char* const names[] = {"Cher", "Bubi", "Kres", "Piki"};
    for (Suit suit : allSuits) {
        const QString name = names[int(suit)];
        set.add(name, FileKind::Bmp, smallSymbol(suit));
        set.add(name + "B", FileKind::Png, largeSymbol(suit));
    }
}

} // namespace imagegen
