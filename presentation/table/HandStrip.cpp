#include "HandStrip.h"

#include <QMouseEvent>
#include <QPainter>

namespace corvane {

HandStrip::HandStrip(const TableLook& look, QWidget* parent)
    : QWidget(parent)
    , look_(look)
    , cards_(look)
{
    setMouseTracking(true);
}

void HandStrip::SetHand(const Hand& hand, bool faceUp)
{
    if (hand == hand_ && faceUp == faceUp_ && waiting_.isEmpty()) return;
    hand_ = hand;
    faceUp_ = faceUp;
    waiting_.clear();
    update();
}

void HandStrip::SetWaitingText(const QString& text)
{
    waiting_ = text;
    hand_ = Hand {};
    update();
}

HandPositions HandStrip::Positions() const
{
    return SpreadHand(0, width(), hand_.count, look_.tables().cell.width);
}

int HandStrip::CardAt(int x) const
{
    std::array<bool, 6> holds {};
    for (int i = 1; i <= 6; ++i)
        holds[i - 1] = IsRealCard(hand_.slots[i].card);
    return CardAtX(Positions(), std::min(hand_.count, 6), holds, x, look_.tables().cell.width);
}

void HandStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!waiting_.isEmpty()) {
        p.setFont(
            look_.Font(look_.fonts().decor, FontHeight(look_.Scaled(24), look_.fonts().decorPercent), false));
        p.setPen(QColor(255, 255, 0));
        TextCentered(p, waiting_, 0, width(), look_.Scaled(40));
        return;
    }
    const HandPositions xs = Positions();
    for (int i = 1; i <= std::min(hand_.count, 6); ++i) {
        const Card c = hand_.slots[i].card;
        if (!IsRealCard(c)) continue; // an empty slot leaves a gap
        if (faceUp_)
            cards_.Face(p, xs[i - 1], 0, c);
        else
            cards_.Back(p, xs[i - 1], 0);
    }
}

void HandStrip::mouseReleaseEvent(QMouseEvent* e)
{
    Q_EMIT Clicked(CardAt(e->position().toPoint().x()), e->button());
}

void HandStrip::mouseMoveEvent(QMouseEvent* e)
{
    Q_EMIT Hovered(CardAt(e->position().toPoint().x()));
}

void HandStrip::leaveEvent(QEvent*)
{
    Q_EMIT Hovered(0);
}

} // namespace corvane
