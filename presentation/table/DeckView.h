// The deck: the pile picture, the upturned card, the pile of turned backs over it and the count.
#pragma once

#include <QWidget>

#include "presentation/table/CardPainter.h"

namespace corvane {

class DeckView final : public QWidget {
    Q_OBJECT
public:
    DeckView(const TableLook& look, QWidget* parent);

    // remaining: cards left in the deck; -1 clears the area. The up-card lies face down once the first
    // bidding round has passed it by.
    void SetDeck(Card upCard, bool upFaceUp, Byte trump, int remaining);
    bool upFaceUp() const { return upFaceUp_; }

Q_SIGNALS:
    void RightClickedUpCard(Card card);

protected:
    void paintEvent(QPaintEvent*) override;
    QRect UpCardRect() const;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    const TableLook& look_;
    CardPainter cards_;
    Card up_ = kNoCard;
    bool upFaceUp_ = true;
    Byte trump_ = Suit::None;
    int remaining_ = -1;
};

} // namespace corvane
