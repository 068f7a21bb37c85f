/*
 * Draws a card picture from the look's tables at a point, sized to the table's card cell. Face,
 * Back and TurnedBack only choose the picture and the sides of the cell; Draw frames the picture
 * according to the cell's image class.
 */
#include "CardPainter.h"

#include <QPainterPath>

namespace corvane {

void CardPainter::Face(QPainter& p, int x, int y, Card card) const
{
    // Codes that are not real cards draw nothing.
    if (!IsRealCard(card)) return;
    const CardCell& cell = look_.tables().cell;
    Draw(p, x, y, look_.tables().Face(SuitIndex(card.suit), RankValue(card.rank)), cell.width, cell.height);
}

void CardPainter::Back(QPainter& p, int x, int y) const
{
    const CardCell& cell = look_.tables().cell;
    Draw(p, x, y, look_.tables().Back(), cell.width, cell.height);
}

void CardPainter::TurnedBack(QPainter& p, int x, int y) const
{
    const CardCell& cell = look_.tables().cell;
    // Width and height are swapped because the back lies on its side: a w x h cell becomes h x w.
    Draw(p, x, y, look_.tables().TurnedBack(), cell.height, cell.width);
}

void CardPainter::Draw(QPainter& p, int x, int y, const QImage& picture, int w, int h) const
{
    if (look_.tables().cell.imageClass == ImageClass::Small) {
        // The small pictures sit 1 pixel inside a black outline whose corners are cut.
        p.setPen(Qt::black);
        // Each edge stops 2 pixels short of the corners, which leaves the corners cut. With w = 71
        // the top line runs from x+2 to x+68, and the picture is drawn unscaled at (x+1, y+1).
        p.drawLine(x + 2, y, x + w - 3, y);
        p.drawLine(x + 2, y + h - 1, x + w - 3, y + h - 1);
        p.drawLine(x, y + 2, x, y + h - 3);
        p.drawLine(x + w - 1, y + 2, x + w - 1, y + h - 3);
        p.drawImage(x + 1, y + 1, picture);
        return;
    }
    const QImage sized = look_.Resized(picture, w, h);
    // Corner radius is half of scaled 8.
    const double r = look_.Scaled(8) / 2.0;
    QPainterPath corners;
    corners.addRoundedRect(QRectF(x, y, w, h), r, r);
    // save and restore keep the clip path and antialiasing from leaking into the caller's painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(corners);
    p.drawImage(x, y, sized);
    p.restore();
}

} // namespace corvane
