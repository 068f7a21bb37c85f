// One hand on the table, spread over its strip; the local hand also answers which card is under x.
#pragma once

#include <QWidget>

#include "engine/GameRecord.h"
#include "presentation/Layout.h"
#include "presentation/table/CardPainter.h"

namespace corvane {

class HandStrip final : public QWidget {
    Q_OBJECT
public:
    HandStrip(const TableLook& look, QWidget* parent);

    void SetHand(const Hand& hand, bool faceUp);
    // The aids' marks over the cards, by hand index; a new hand clears them.
    void SetLegalMarks(const OneBased<bool, 6>& marks);
    void SetHinted(int index); // 0: none
    bool legalMarked(int index) const { return index >= 1 && index <= 6 && legal_[index]; }
    int hinted() const { return hinted_; }
    // The words shown instead of cards while a LAN client waits for the deal.
    void SetWaitingText(const QString& text);
    const Hand& hand() const { return hand_; }
    bool faceUp() const { return faceUp_; }
    // Hand index 1..6 under x, or 0.
    int CardAt(int x) const;

Q_SIGNALS:
    void Clicked(int index, Qt::MouseButton button);
    void Hovered(int index);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent*) override;

private:
    HandPositions Positions() const;
    void PaintMarks(QPainter& p, const HandPositions& xs) const;

    const TableLook& look_;
    CardPainter cards_;
    Hand hand_ {};
    bool faceUp_ = false;
    QString waiting_;
    OneBased<bool, 6> legal_ {};
    int hinted_ = 0;
};

} // namespace corvane
