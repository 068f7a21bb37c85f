/*
 * Draws three round turn clocks over the table, one per position, and fills only the running one
 * with the share of its turn that is gone and its remaining seconds. The constructor places the
 * widget at once and connects to the table's LaidOut signal, so Place recomputes the faces after
 * every later Relayout. ShowClock stores the position and seconds and asks for a repaint, and
 * paintEvent draws from those fields and the faces. The widget passes mouse events through and
 * paints no background of its own, so the table shows beneath it.
 */
#include "TurnClockView.h"

#include <QPainter>

#include "lan/TurnClock.h"
#include "presentation/Layout.h"
#include "presentation/table/TableScreen.h"

namespace corvane {

TurnClockView::TurnClockView(const TableLook& look, TableScreen* table)
    : QWidget(table)
    , look_(look)
{
    setObjectName(QStringLiteral("TurnClocks"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // Placing here matters because LaidOut fires only on later Relayouts; without this call the
    // faces would stay empty rectangles until the next layout.
    Place(table->tableGeometry());
    connect(table, &TableScreen::LaidOut, this, &TurnClockView::Place);
}

void TurnClockView::Place(const TableGeometry& g)
{
    // The widget spans the whole parent so that all three faces lie inside it, wherever the
    // geometry puts them.
    if (parentWidget()) setGeometry(parentWidget()->rect());
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        const PixelRect& r = g.moveTimers[i];
        // Inset by one pixel on each side so the 1.5-pixel outline stays inside the move-timer
        // rectangle: a 30x30 rectangle at 10,10 gives the face 11,11,28,28.
        faces_[i] = QRectF(r.left + 1, r.top + 1, r.width - 2, r.height - 2);
        // The digits are half the rectangle's height but never under 8 pixels: a 30-high rectangle
        // gets 15, a 12-high one gets 8.
        digitsHeights_[i] = std::max(8, r.height / 2);
    }
    update();
}

void TurnClockView::ShowClock(int position, int seconds)
{
    // An unchanged report, such as the same second sent again, causes no repaint.
    if (position == position_ && seconds == seconds_) return;
    position_ = position;
    seconds_ = seconds;
    update();
}

void TurnClockView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int p = 1; p <= 3; ++p) {
        const QRectF& face = faces_[static_cast<std::size_t>(p - 1)];
        // With position_ 0 no p matches, so all three faces are drawn idle.
        const bool running = p == position_;
        painter.setPen(QPen(QColor(40, 40, 40), 1.5));
        painter.setBrush(running ? QColor(255, 250, 225) : QColor(200, 200, 200, 160));
        painter.drawEllipse(face);
        if (!running) continue;
        // The hand shows the share of the turn that is gone.
        const double gone = 1.0 - static_cast<double>(seconds_) / lan::TurnClock::kSeconds;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(120, 170, 230, 140));
        // Qt angles are in sixteenths of a degree; starting at twelve o'clock (90 * 16) with a
        // negative span sweeps clockwise, so gone 0.25 gives a span of -1440, a quarter of the
        // face.
        painter.drawPie(face, 90 * 16, static_cast<int>(-gone * 360 * 16));
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(digitsHeights_[static_cast<std::size_t>(p - 1)]);
        painter.setFont(font);
        painter.setPen(seconds_ <= lan::TurnClock::kLastSeconds ? QColor(200, 0, 0) : QColor(20, 20, 20));
        painter.drawText(face, Qt::AlignCenter, QString::number(seconds_));
    }
}

} // namespace corvane
