// The menu's digital clock (`ImClock1`): 115 x 64, redrawn on every menu tick.
#pragma once

#include <functional>
#include <vector>

#include <QImage>
#include <QTime>
#include <QWidget>

#include "presentation/menu/StatisticsPanelRules.h"

namespace corvane {

class TableLook;

class MenuClock final : public QWidget {
public:
    static constexpr int kWidth = 115;
    static constexpr int kHeight = 64;
    using Now = std::function<QTime()>;

    // now: the time the clock shows; none means the system clock.
    MenuClock(const TableLook& look, Now now, QWidget* parent);

    // The window's background under the clock, drawn first (none: transparent).
    void SetBackground(const QImage& piece);
    // Draws the current time; in windows scaled below 1.6 the clock hides instead. The widget is
    // repainted only when the picture changes (the colon's blink, a new minute), not on every tick.
    void DrawDigitalClock();
    // The last picture drawn.
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const TableLook& look_;
    const Now now_;
    QImage background_;
    QImage picture_;
    std::vector<Glyph> drawn_; // what picture_ shows; empty: nothing yet
};

} // namespace corvane
