/*
 * Paints up to three trick cards at the spots given by SetSpots, in the order they arrived, so
 * later cards overlap earlier ones. SetCards compares the new cards with the old. A position that
 * gains a card moves to the end of order_. On a right click, the handler walks that order from the
 * top to report the topmost real card under the pointer; a left click anywhere emits Clicked.
 */
#include "TableCentreView.h"

#include <QMouseEvent>
#include <QPainter>

namespace corvane {

TableCentreView::TableCentreView(const TableLook& look, QWidget* parent)
    : QWidget(parent)
    , look_(look)
    , cards_(look)
{
}

void TableCentreView::SetCards(const std::array<Card, 3>& byPosition)
{
    // An identical array neither reorders nor repaints.
    if (byPosition == cards_by_position_) return;
    // A card that arrives now lies on top of those already there.
    for (int p = 1; p <= 3; ++p)
        if (IsRealCard(byPosition[p - 1]) && !IsRealCard(cards_by_position_[p - 1])) {
            std::erase(order_, p);
            order_.push_back(p);
        }
    cards_by_position_ = byPosition;
    update();
}

void TableCentreView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (int pos : order_) {
        const PixelRect& spot = spots_[pos - 1];
        cards_.Face(p, spot.left, spot.top, cards_by_position_[pos - 1]);
    }
}

void TableCentreView::mouseReleaseEvent(QMouseEvent* e)
{
    // The left click is reported wherever it lands, with or without a card there.
    if (e->button() == Qt::LeftButton) Q_EMIT Clicked();
    if (e->button() != Qt::RightButton) return;
    const QPoint at = e->position().toPoint();
    // Later places lie on top.
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        const PixelRect& spot = spots_[*it - 1];
        const Card c = cards_by_position_[*it - 1];
        if (IsRealCard(c) && QRect(spot.left, spot.top, spot.width, spot.height).contains(at)) {
            Q_EMIT RightClickedCard(c);
            return;
        }
    }
}

} // namespace corvane
