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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont font_;
    WorldTopTenView view_;
};

} // namespace corvane::windows
