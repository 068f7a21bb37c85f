// The menu's statistics panel (`ImClock2`): 115 x 64, one of seven world statistics, switched once a
// minute. Reads go through a `WorldStatisticsSource`, at most once a minute.
#pragma once

#include <functional>
#include <optional>

#include <QImage>
#include <QTime>
#include <QWidget>

#include "presentation/menu/StatisticsPanelRules.h"
#include "words/Words.h"

namespace corvane {

class TableLook;

class StatisticsPanel final : public QWidget {
public:
    static constexpr int kWidth = 115;
    static constexpr int kHeight = 64;
    using Now = std::function<QTime()>;

    // now: the time the switch reads; none means the system clock.
    StatisticsPanel(const TableLook& look, const words::WordLookup& words, WorldStatisticsSource& source, Now now,
        QWidget* parent);

    // The window's background under the panel, drawn first (none: transparent).
    void SetBackground(const QImage& piece)
    {
        background_ = piece;
        // Over a background of its own the panel covers its place; the window need not paint under it.
        setAttribute(Qt::WA_OpaquePaintEvent, !background_.isNull());
    }
    // The logged-in account player; none shows kind 7 instead of kind 6.
    void SetAccount(std::optional<PanelAccount> account) { account_ = std::move(account); }

    // Reads and draws a kind 1-7; in windows scaled below 1.6 the panel hides instead (and reads nothing).
    void DrawStatisticsPanel(int kind);
    // The kind of the current minute, as the menu is built.
    void DrawForCurrentMinute();
    // The once-a-minute switch, on every menu tick.
    void StatisticsPanelTick();

    const PanelContent& content() const { return content_; }
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void Compose();

    const TableLook& look_;
    const words::WordLookup& words_;
    WorldStatisticsSource& source_;
    const Now now_;
    std::optional<PanelAccount> account_;
    PanelSwitch switch_;
    PanelContent content_;
    QImage background_;
    QImage picture_;
};

} // namespace corvane
