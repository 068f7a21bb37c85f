/*
 * Shows a hand of up to six one-based slots spread across the widget, face up or as backs, with
 * dots on playable cards and a frame on the hinted one, or a waiting text in its place. SpreadHand
 * gives the slot positions, and CardAtX maps the pointer's x back to a slot for the Clicked and
 * Hovered signals.
 */
#include "HandStrip.h"

#include <QMouseEvent>
#include <QPainter>

namespace corvane {

HandStrip::HandStrip(const TableLook& look, QWidget* parent)
    : QWidget(parent)
    , look_(look)
    , cards_(look)
{
    // Tracking makes moves without a held button reach mouseMoveEvent, so Hovered follows the
    // pointer.
    setMouseTracking(true);
}

void HandStrip::SetHand(const Hand& hand, bool faceUp)
{
    // While a waiting text is shown, even the same hand goes through, so that the text is cleared.
    if (hand == hand_ && faceUp == faceUp_ && waiting_.isEmpty()) return;
    hand_ = hand;
    faceUp_ = faceUp;
    waiting_.clear();
    // The indices of the marks belonged to the hand before.
    legal_ = {};
    hinted_ = 0;
    update();
}

void HandStrip::SetLegalMarks(const OneBased<bool, 6>& marks)
{
    if (marks == legal_) return;
    legal_ = marks;
    update();
}

void HandStrip::SetHinted(int index)
{
    // Any index outside 1-6 means no hint.
    const int hinted = index >= 1 && index <= 6 ? index : 0;
    if (hinted == hinted_) return;
    hinted_ = hinted;
    update();
}

void HandStrip::SetWaitingText(const QString& text)
{
    waiting_ = text;
    // Emptying the hand leaves Positions and CardAt with no cards while the text is shown; the
    // next SetHand brings a hand back.
    hand_ = Hand {};
    update();
}

HandPositions HandStrip::Positions() const
{
    return SpreadHand(0, width(), hand_.count, look_.tables().cell.width);
}

int HandStrip::CardAt(int x) const
{
    // Empty slots are marked false so that CardAtX can leave the gaps out; slot i fills holds[i -
    // 1].
    std::array<bool, 6> holds {};
    for (int i = 1; i <= 6; ++i)
        holds[i - 1] = IsRealCard(hand_.slots[i].card);
    // A count above six is capped, as in painting.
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
    PaintMarks(p, xs);
}

void HandStrip::PaintMarks(QPainter& p, const HandPositions& xs) const
{
    const int w = look_.tables().cell.width;
    const int h = look_.tables().cell.height;
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 1; i <= std::min(hand_.count, 6); ++i) {
        if (!IsRealCard(hand_.slots[i].card)) continue;
        // A playable card gets a green dot in its bottom left corner, which the next card never covers;
        // the hinted card a gold frame.
        if (legal_[i]) {
            // The radius is at least 4, and the centre sits r + scaled 4 from the card's left and
            // r + scaled 6 above the bottom. At scale 1 that is r = 7 and centre (x+11, h-13).
            const int r = std::max(4, look_.Scaled(7));
            p.setPen(QPen(QColor(255, 255, 255), 1));
            p.setBrush(QColor(30, 170, 60));
            p.drawEllipse(QPoint(xs[i - 1] + r + look_.Scaled(4), h - r - look_.Scaled(6)), r, r);
        }
        if (i == hinted_) {
            const int pen = std::max(3, look_.Scaled(4));
            p.setPen(QPen(QColor(255, 200, 0), pen));
            p.setBrush(Qt::NoBrush);
            // The frame is inset by half the pen so the stroke stays inside the cell: a pen of 4
            // gives a rect from (x+2, 2), sized w-4 by h-4.
            p.drawRoundedRect(QRectF(xs[i - 1] + pen / 2.0, pen / 2.0, w - pen, h - pen), 6, 6);
        }
    }
}

void HandStrip::mouseReleaseEvent(QMouseEvent* e)
{
    // Reports whatever CardAt finds under x, together with the button that was released.
    Q_EMIT Clicked(CardAt(e->position().toPoint().x()), e->button());
}

void HandStrip::mouseMoveEvent(QMouseEvent* e)
{
    Q_EMIT Hovered(CardAt(e->position().toPoint().x()));
}

void HandStrip::leaveEvent(QEvent*)
{
    // 0 reports that no card is under the pointer.
    Q_EMIT Hovered(0);
}

} // namespace corvane
