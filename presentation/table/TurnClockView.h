// The three turn clocks of an online table, drawn over the table at the move-timer places beside the
// bid bars: the running one with its seconds (red for the last seven), the others empty. It is a view of
// what it is told; clicks go through to the table.
#pragma once

#include <QWidget>

#include "presentation/table/TableLook.h"

namespace corvane {

class TurnClockView final : public QWidget {
    Q_OBJECT
public:
    TurnClockView(const TableLook& look, QWidget* table);

    // position 0: no clock runs.
    void ShowClock(int position, int seconds);
    int position() const { return position_; }
    int seconds() const { return seconds_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const TableLook& look_;
    int position_ = 0;
    int seconds_ = 0;
};

} // namespace corvane
