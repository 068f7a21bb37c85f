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
    setVisible(!text.isEmpty());
    raise();
    update();
}

void NoteBalloon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 200, 0), 1.5));
    p.setBrush(QColor(0, 0, 0, 170));
    const double r = height() / 2.5;
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), r, r);
    QFont font = look_.Font(look_.fonts().serif, FontHeight(look_.Scaled(16), look_.fonts().serifPercent), true);
    p.setFont(font);
    p.setPen(QColor(255, 255, 210));
    // A long line in a narrow window shrinks until it fits.
    const int room = width() - look_.Scaled(16);
    while (font.pixelSize() > 8 && p.fontMetrics().horizontalAdvance(text_) > room) {
        font.setPixelSize(font.pixelSize() - 1);
        p.setFont(font);
    }
    p.drawText(rect(), Qt::AlignCenter, text_);
}

} // namespace corvane
