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
    // At an online table: the player's picture file, shown 100 x 100 in a balloon while the mouse is
    // over the bar when the file exists; empty: none.
    void SetPicture(const QString& file) { picture_ = file; }
    const QString& picture() const { return picture_; }
    // The balloon's text for the picture; empty when there is no picture to show.
    QString PictureBalloon() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    const TableLook& look_;
    QString text_;
    BarColour colour_ = BarColour::Yellow;
    QString picture_;
};

} // namespace corvane
