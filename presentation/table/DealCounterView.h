// The deal counter in its frame, with the trump mark once trump is made.
#pragma once

#include <QWidget>

#include "engine/Card.h"
#include "presentation/table/TableLook.h"

namespace corvane {

class DealCounterView final : public QWidget {
    Q_OBJECT
public:
    DealCounterView(const TableLook& look, QWidget* parent);

    // trump Suit::None until trump is made.
    void SetCounter(int deal, Byte trump);
    // The balloon that shows the game counters while the pointer is over the counter.
    void SetBalloon(const QString& title, const QStringList& lines);

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    const TableLook& look_;
    int deal_ = 0;
    Byte trump_ = Suit::None;
    QString balloon_;
};

} // namespace corvane
