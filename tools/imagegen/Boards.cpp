/*
 * Draws the score board: a wood frame with a gold inner line, a felt field, four sunken number
 * fields and brass corner studs. It is registered at 155 x 95 as "TabloSm" and at 310 x 190 as
 * "TabloBg". Every shape is placed in the small board's units, and drawBoard scales the painter
 * once, so both sizes come from the same coordinates.
 */
#include "Families.h"
#include "Paint.h"

namespace imagegen {

namespace {

// A light field sunk into the board, where the table writes numbers.
void sunkenField(QPainter& p, const QRectF& r)
{
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, QColor(236, 228, 204));
    fill.setColorAt(1, QColor(252, 248, 234));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(r, 3, 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 40, 20, 170), 1.0));
    // The outline is inset half a pixel so its 1-pixel line falls inside the filled shape rather
    // than straddling its edge.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.setPen(QPen(QColor(255, 230, 160, 160), 0.8));
    p.drawLine(QPointF(r.left() + 3, r.bottom() + 0.8), QPointF(r.right() - 3, r.bottom() + 0.8));
}

// The score board in design units of the small one (155 x 95), scaled to the size asked.
QImage drawBoard(double scale)
{
    QImage image = newCanvas(int(155 * scale), int(95 * scale));
    QPainter p(&image);
    prepare(p);
    p.scale(scale, scale);
    const QRectF outer(0.5, 0.5, 154, 94);
    QLinearGradient wood(0, 0, 0, 95);
    wood.setColorAt(0, QColor(150, 92, 44));
    wood.setColorAt(0.5, QColor(112, 62, 26));
    wood.setColorAt(1, QColor(78, 40, 16));
    p.setPen(QPen(QColor(40, 20, 8), 1.0));
    p.setBrush(wood);
    p.drawRoundedRect(outer, 9, 9);
    p.setPen(QPen(QColor(232, 188, 82), 1.6));
    p.setBrush(Qt::NoBrush);
    // The gold line is inset 3.5 units, then the felt is inset 6, leaving a strip of wood between
    // the line and the felt.
    p.drawRoundedRect(outer.adjusted(3.5, 3.5, -3.5, -3.5), 6, 6);
    QRadialGradient felt(QPointF(77, 47), 80);
    felt.setColorAt(0, QColor(24, 112, 60));
    felt.setColorAt(1, QColor(10, 70, 36));
    p.setPen(QPen(QColor(20, 10, 4), 0.8));
    p.setBrush(felt);
    p.drawRoundedRect(outer.adjusted(6, 6, -6, -6), 4, 4);
    // One wide field sits on top and three below. The lower fields span x 15–50, 55–100 and
    // 105–140, leaving 5-unit gaps and matching the top field's 15–140.
    sunkenField(p, QRectF(15, 15, 125, 31));
    sunkenField(p, QRectF(15, 50, 35, 31));
    sunkenField(p, QRectF(55, 50, 45, 31));
    sunkenField(p, QRectF(105, 50, 35, 31));
    // Brass studs at the corners of the frame.
    for (const QPointF& stud : {QPointF(9, 9), QPointF(146, 9), QPointF(9, 86), QPointF(146, 86)}) {
        // Offsetting the gradient centre 0.6 up and left makes each stud brightest toward its
        // top-left.
        QRadialGradient brass(stud - QPointF(0.6, 0.6), 2.6);
        brass.setColorAt(0, QColor(255, 236, 170));
        brass.setColorAt(1, QColor(176, 128, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(brass);
        p.drawEllipse(stud, 2.2, 2.2);
    }
    return image;
}

} // namespace

void addBoards(ImageSet& set)
{
    set.add("TabloSm", FileKind::Png, drawBoard(1.0));
    set.add("TabloBg", FileKind::Png, drawBoard(2.0));
}

} // namespace imagegen
