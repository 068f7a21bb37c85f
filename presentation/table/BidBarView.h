// A player's bid bar: a coloured bar with the player's name or bid written across it.
#pragma once

#include <QWidget>

#include "engine/Effects.h"
#include "presentation/table/TableLook.h"

namespace corvane {

class BidBarView final : public QWidget {
    Q_OBJECT
public:
    BidBarView(const TableLook& look, QWidget* parent);

    // An empty text clears the bar.
    void SetBar(const QString& text, BarColour colour);
    BarColour colour() const { return colour_; }
    const QString& text() const { return text_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const TableLook& look_;
    QString text_;
    BarColour colour_ = BarColour::Yellow;
};

} // namespace corvane
