// The middle of the table: the cards of the trick in progress, each at its player's spot.
#pragma once

#include <array>
#include <vector>

#include <QWidget>

#include "engine/GameRecord.h"
#include "presentation/Layout.h"
#include "presentation/table/CardPainter.h"

namespace corvane {

class TableCentreView final : public QWidget {
    Q_OBJECT
public:
    TableCentreView(const TableLook& look, QWidget* parent);

    void SetSpots(const std::array<PixelRect, 3>& spots) { spots_ = spots; }
    // The cards of the trick by the position that played them; kNoCard where none.
    void SetCards(const std::array<Card, 3>& byPosition);
    const std::array<Card, 3>& cards() const { return cards_by_position_; }

Q_SIGNALS:
    void RightClickedCard(Card card);
    void Clicked(); // a left click anywhere on the played-cards area

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    const TableLook& look_;
    CardPainter cards_;
    std::array<PixelRect, 3> spots_ {};
    std::array<Card, 3> cards_by_position_ {kNoCard, kNoCard, kNoCard};
    std::vector<int> order_ {1, 2, 3}; // positions in the order their cards came
};

} // namespace corvane
