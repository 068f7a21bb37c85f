/*
 * Paints a suit-choice button by hand. The rounded face is coloured by suit, darkened while
 * pressed and yellow when disabled. The suit symbol is centred at three fifths of the height, and
 * a dotted inner frame shows focus.
 */
#include "SuitButton.h"

#include <QPainter>

#include "SuitFace.h"

namespace corvane::windows {

SuitButton::SuitButton(Byte suit, QWidget* parent)
    : QAbstractButton(parent)
    , suit_(suit)
{
    // The symbol becomes the button's text, which paintEvent draws with drawText; a suit outside
    // the four shows a blank.
    setText(QString(QChar(SuitSymbol(suit))));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

QSize SuitButton::sizeHint() const
{
    return {64, 80};
}

// Paints the face, yellow when the suit cannot be named, with the suit symbol large on it.
void SuitButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor face = !isEnabled() ? QColor(240, 210, 40)
        : HasRedFace(suit_)          ? QColor(200, 30, 30)
                                     : QColor(30, 60, 190);
    const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setPen(QPen(isDown() ? Qt::black : QColor(90, 90, 90), 2));
    painter.setBrush(isDown() ? face.darker(130) : face);
    painter.drawRoundedRect(box, 8, 8);

    QFont symbolFont = font();
    // At the hinted 80-pixel height the symbol is 48 pixels; below 20 pixels of height the
    // 12-pixel floor takes over.
    symbolFont.setPixelSize(qMax(12, height() * 3 / 5));
    painter.setFont(symbolFont);
    painter.setPen(isEnabled() ? Qt::white : QColor(120, 90, 0));
    painter.drawText(rect(), Qt::AlignCenter, text());

    if (hasFocus()) {
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(4, 4, -4, -4), 5, 5);
    }
}

} // namespace corvane::windows
