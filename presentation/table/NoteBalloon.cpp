/*
 * Draws one caption on a rounded, half-transparent dark plate that ignores the mouse, so clicks
 * reach whatever lies under it. ShowText stores the text, hides the widget when the text is empty,
 * raises it above its siblings and asks for a repaint. paintEvent then wraps the text inside a box
 * inset from the plate's edges. It shrinks the font one pixel at a time until the text fits.
 */
#include "NoteBalloon.h"

#include <QPainter>

#include "presentation/Layout.h"

namespace corvane {

NoteBalloon::NoteBalloon(const TableLook& look, QWidget* parent)
    : QWidget(parent)
    , look_(look)
{
    // The cards and the trick under it stay clickable.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void NoteBalloon::ShowText(const QString& text)
{
    text_ = text;
    // An empty text hides the balloon instead of leaving an empty plate, and callers clear it this
    // way.
    setVisible(!text.isEmpty());
    // Raised on every show, so it is painted over sibling widgets that were created or raised
    // after it.
    raise();
    update();
}

void NoteBalloon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 200, 0), 1.5));
    p.setBrush(QColor(0, 0, 0, 170));
    // The corner radius follows the height: a 40-pixel balloon gets a radius of 16, which makes
    // its ends nearly round.
    const double r = height() / 2.5;
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), r, r);
    QFont font = look_.Font(look_.fonts().serif, FontHeight(look_.Scaled(16), look_.fonts().serifPercent), true);
    p.setFont(font);
    p.setPen(QColor(255, 255, 210));
    // A long line takes two and shrinks until it fits.
    const QRect room = rect().adjusted(look_.Scaled(10), 1, -look_.Scaled(10), -1);
    constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap;
    // The loop stops at 8 pixels even when the text still does not fit, so it always ends; text
    // that is too long then spills over the room.
    while (font.pixelSize() > 8 && !room.contains(p.boundingRect(room, kFlags, text_))) {
        font.setPixelSize(font.pixelSize() - 1);
        p.setFont(font);
    }
    p.drawText(room, kFlags, text_);
}

} // namespace corvane
