// The rows of one world top-ten table on paper: its caption, then place, flag and country, city, nick,
// sex icon and score or rating; "No Connect" in their place when the read failed.
#pragma once

#include <QWidget>

#include "WorldTopTenPlan.h"

namespace corvane::windows {

class WorldRowsView final : public QWidget {
    Q_OBJECT
public:
    WorldRowsView(const QFont& font, QWidget* parent);

    void Show(const WorldTopTenView& view);
    const WorldTopTenView& view() const { return view_; }

    static constexpr int kRowHeight = 24;
    static constexpr int kHeadHeight = 34;
    // The caption, ten rows and the player's own row below them.
    static constexpr int kTableHeight = kHeadHeight + 11 * kRowHeight + 8;
    // The width of the windows that show a table, and their buttons' height.
    static constexpr int kWindowWidth = 620;
    static constexpr int kButtonHeight = 40;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont font_;
    WorldTopTenView view_;
};

} // namespace corvane::windows
