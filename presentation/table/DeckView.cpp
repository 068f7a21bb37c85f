/*
 * Paints the deck area from the four values that SetDeck stores. While cards remain, it shows the
 * pile picture, the up-card, a stack of turned backs whose height follows the count, and the count
 * itself. When none remain, it shows the large pile picture with the trump symbol. A right click
 * on a face-up real up-card is reported.
 */
#include "DeckView.h"

#include <QMouseEvent>
#include <QPainter>

namespace corvane {

DeckView::DeckView(const TableLook& look, QWidget* parent)
    : QWidget(parent)
    , look_(look)
    , cards_(look)
{
}

void DeckView::SetDeck(Card upCard, bool upFaceUp, Byte trump, int remaining)
{
    // Repaints only when one of the four values changes.
    if (upCard == up_ && upFaceUp == upFaceUp_ && trump == trump_ && remaining == remaining_) return;
    up_ = upCard;
    upFaceUp_ = upFaceUp;
    trump_ = trump;
    remaining_ = remaining;
    update();
}

void DeckView::paintEvent(QPaintEvent*)
{
    // Any negative count leaves the area unpainted.
    if (remaining_ < 0) return;
    QPainter p(this);
    const TableLook& L = look_;
    const bool small = L.smallWindow();
    if (remaining_ > 0) {
        if (small)
            p.drawImage(20, 1, L.Named(QStringLiteral("GKolodaSmall")));
        else
            p.drawImage(QRect(L.Scaled(20), L.Scaled(1), L.Scaled(58), L.Scaled(25)),
                L.Named(QStringLiteral("GKolodaSmallB")));
        const QRect up = UpCardRect();
        // A face-down up-card is drawn as a back only if it is a real card; a face-up card that is
        // not real draws nothing, through Face.
        if (upFaceUp_)
            cards_.Face(p, up.left(), up.top(), up_);
        else if (IsRealCard(up_))
            cards_.Back(p, up.left(), up.top());
    }
    // The pile of turned backs covers the upper part of the upturned card; later ones lie on top.
    static constexpr int kTops[] = {45, 42, 39, 36, 33, 30};
    int backs = 0;
    // For example, 14 cards left give 5 backs at scaled tops 45 down to 33; counts of 0, 1 or
    // above 18 give none.
    if (remaining_ >= 16 && remaining_ <= 18)
        backs = 6;
    else if (remaining_ >= 13 && remaining_ <= 15)
        backs = 5;
    else if (remaining_ >= 9 && remaining_ <= 12)
        backs = 4;
    else if (remaining_ >= 6 && remaining_ <= 8)
        backs = 3;
    else if (remaining_ >= 3 && remaining_ <= 5)
        backs = 2;
    else if (remaining_ == 2)
        backs = 1;
    // Each later back is drawn 3 units higher, over the one before.
    for (int i = 0; i < backs; ++i)
        cards_.TurnedBack(p, 0, L.Scaled(kTops[i]));

    if (remaining_ > 0) {
        p.setFont(L.Font(QStringLiteral("Comic Sans MS"), 20, true));
        p.setPen(QColor(0, 0, 255));
        const int textHeight = QFontMetrics(p.font()).height();
        // In the large window the count is centred vertically in the 25-unit band of the pile
        // picture; in the small one it sits at scaled 4.
        const int y = small ? L.Scaled(4) : L.Scaled(1) + RoundEven((L.Scaled(25) - textHeight) / 2.0);
        TextCentered(p, QString::number(remaining_), L.Scaled(20), L.Scaled(79), y);
        return;
    }
    // Reached only when no cards remain.
    const int suit = SuitIndex(trump_);
    if (small) {
        p.drawImage(20, 54, L.Named(QStringLiteral("GKolodaLarge")));
        if (suit) p.drawImage(40, 74, L.tables().smallSymbols[suit - 1]);
    } else {
        const int side = L.Scaled(60);
        p.drawImage(QRect(L.Scaled(20), L.Scaled(54), side, side), L.Named(QStringLiteral("GKolodaLargeB")));
        if (suit)
            p.drawImage(L.Scaled(20) + RoundEven(side / 2.0) - 20, L.Scaled(54) + RoundEven(side / 2.0) - 20,
                L.tables().largeSymbols[suit - 1]);
    }
}

QRect DeckView::UpCardRect() const
{
    const TableLook& L = look_;
    const CardCell& cell = L.tables().cell;
    // x is scaled 12 plus the scaled deck offset of the table set; y is scaled 70.
    return QRect(L.Scaled(12) + L.Scaled(L.tables().deckOffset), L.Scaled(70), cell.width, cell.height);
}

void DeckView::mouseReleaseEvent(QMouseEvent* e)
{
    // Only a click on the up-card itself speaks it.
    if (e->button() == Qt::RightButton && IsRealCard(up_) && upFaceUp_
        && UpCardRect().contains(e->position().toPoint()))
        Q_EMIT RightClickedUpCard(up_);
}

} // namespace corvane
