#include "TurnClockView.h"

#include <QPainter>

#include "lan/TurnClock.h"
#include "presentation/Layout.h"

namespace corvane {

TurnClockView::TurnClockView(const TableLook& look, QWidget* table)
    : QWidget(table)
    , look_(look)
{
    setObjectName(QStringLiteral("TurnClocks"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TurnClockView::ShowClock(int position, int seconds)
{
    if (position == position_ && seconds == seconds_) return;
    position_ = position;
    seconds_ = seconds;
    update();
}

void TurnClockView::paintEvent(QPaintEvent*)
{
    if (parentWidget() && geometry() != parentWidget()->rect()) setGeometry(parentWidget()->rect());
    const TableGeometry g = LayoutTable(look_.scale(), look_.tables().cell, look_.tables().deckOffset);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int p = 1; p <= 3; ++p) {
        const PixelRect& r = g.moveTimers[static_cast<std::size_t>(p - 1)];
        const QRectF face(r.left + 1, r.top + 1, r.width - 2, r.height - 2);
        const bool running = p == position_;
        painter.setPen(QPen(QColor(40, 40, 40), 1.5));
        painter.setBrush(running ? QColor(255, 250, 225) : QColor(200, 200, 200, 160));
        painter.drawEllipse(face);
        if (!running) continue;
        // The hand shows the share of the turn that is gone.
        const double gone = 1.0 - static_cast<double>(seconds_) / lan::TurnClock::kSeconds;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(120, 170, 230, 140));
        painter.drawPie(face, 90 * 16, static_cast<int>(-gone * 360 * 16));
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(std::max(8, r.height / 2));
        painter.setFont(font);
        painter.setPen(seconds_ <= lan::TurnClock::kLastSeconds ? QColor(200, 0, 0) : QColor(20, 20, 20));
        painter.drawText(face, Qt::AlignCenter, QString::number(seconds_));
    }
}

} // namespace corvane
