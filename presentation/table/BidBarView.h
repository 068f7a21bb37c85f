// A player's bid bar: a coloured bar with the player's name or bid written across it.
#pragma once

#include <QWidget>

#include "presentation/table/TableLook.h"

namespace corvane {

class BidBarView final : public QWidget {
    Q_OBJECT
public:
    BidBarView(const TableLook& look, QWidget* parent);

    // colour: 'b' blue, 'g' green, 'r' red, 'y' yellow, 'o' violet; an empty text clears the bar.
    void SetBar(const QString& text, char colour);
    const QString& text() const { return text_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const TableLook& look_;
    QString text_;
    char colour_ = 'y';
};

} // namespace corvane
