#include "TableButton.h"

#include <QLinearGradient>
#include <QPainter>

namespace corvane {

TableButton::TableButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void TableButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    const bool on = isEnabled();
    fill.setColorAt(0, on ? QColor(214, 48, 40) : QColor(140, 90, 88));
    fill.setColorAt(1, on ? QColor(128, 12, 10) : QColor(96, 70, 68));
    p.setPen(QPen(QColor(60, 0, 0), 1.5));
    p.setBrush(fill);
    const double radius = r.height() / 4;
    p.drawRoundedRect(r, radius, radius);
    p.setPen(!on ? QColor(200, 180, 180) : hover_ ? QColor(255, 255, 0) : QColor(255, 255, 255));
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, text());
}

void TableButton::enterEvent(QEnterEvent*)
{
    hover_ = true;
    update();
}

void TableButton::leaveEvent(QEvent*)
{
    hover_ = false;
    update();
}

} // namespace corvane
