// The calendar pages as the menu screen shows them: the date page on the left, and on the right the
// eastern year and the day's holidays in turn, each page with its hint.
#pragma once

#include "presentation/calendar/BuildCalendarPages.h"
#include "presentation/calendar/rules/RightPageCycle.h"

#include <QDate>
#include <QImage>
#include <QString>
#include <QTime>
#include <chrono>

namespace corvane {

struct CalendarPage {
    QImage picture; // 60 x 100
    QString hint;
};

class CalendarPages {
public:
    // Draws the pages of the day afresh over the background pieces under the left and the right page
    // (either may be empty). Without the calendar pack there are no pages. The right page goes on in
    // its turn, back to the eastern year when its page is gone.
    bool Build(const PackLocator& locator, std::chrono::year_month_day today, int language,
        const QImage& leftBackground = {}, const QImage& rightBackground = {});

    bool HasPages() const { return cal_.Count > 0; }
    int Count() const { return cal_.Count; }
    // Page 1, the date; empty without pages.
    CalendarPage Left() const;
    // The page the right side shows now; empty without pages.
    CalendarPage Right() const;
    int RightPage() const { return cycle_.Page(); }
    // The calendar timer's tick: the right side turns to its next page.
    void Advance() { cycle_.Advance(); }

    static std::chrono::year_month_day DateOf(QDate date);
    // Whether the calendar timer's tick at this time of day builds the pages again (a new day began).
    static bool RebuildsAt(QTime time);

private:
    CalendarPage Page(int number) const;

    TInfoCal cal_;
    calendar::RightPageCycle cycle_;
};

} // namespace corvane
