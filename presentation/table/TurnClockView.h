// The three turn clocks of an online table, drawn over the table at the move-timer places beside the
// bid bars: the running one with its seconds (red for the last seven), the others empty. It is a view of
// what it is told; clicks go through to the table.
#pragma once

#include <array>

#include <QRectF>
#include <QWidget>

#include "presentation/table/TableLook.h"

namespace corvane {

class TableScreen;
struct TableGeometry;

class TurnClockView final : public QWidget {
    Q_OBJECT
public:
    // Placed over the table now and each time the table is laid out again.
    TurnClockView(const TableLook& look, TableScreen* table);

    // Covers the table and takes the clocks' faces from its move-timer places.
    void Place(const TableGeometry& g);

    // position 0: no clock runs.
    void ShowClock(int position, int seconds);
    int position() const { return position_; }
    int seconds() const { return seconds_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const TableLook& look_;
    std::array<QRectF, 3> faces_ {}; // by position - 1
    std::array<int, 3> digitsHeights_ {};
    int position_ = 0;
    int seconds_ = 0;
};

} // namespace corvane
