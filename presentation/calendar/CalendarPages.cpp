/*
 * Keeps one day's calendar pages and the right side's page cycle: Build draws a fresh TInfoCal
 * over the given backgrounds, dropping everything when drawing fails, and resets the cycle to the
 * new count. Pages are looked up by 1-based number, and a number out of range gives an empty page.
 */
#include "CalendarPages.h"

#include "presentation/calendar/rules/MidnightRefresh.h"

namespace corvane {

bool CalendarPages::Build(const PackLocator& locator, std::chrono::year_month_day today, int language,
    const QImage& leftBackground, const QImage& rightBackground)
{
    TInfoCal fresh;
    fresh.TB[0] = leftBackground;
    for (std::size_t page = 1; page < fresh.TB.size(); ++page) fresh.TB[page] = rightBackground;
    if (!BuildCalendarPages(fresh, locator, today, language)) fresh = TInfoCal{};
    cal_ = std::move(fresh);
    cycle_.SetCount(cal_.Count);
    return HasPages();
}

CalendarPage CalendarPages::Page(int number) const
{
    if (number < 1 || number > cal_.Count) return {};
    return {cal_.TB[std::size_t(number - 1)], cal_.Hint[std::size_t(number - 1)]};
}

CalendarPage CalendarPages::Left() const
{
    return Page(1);
}

CalendarPage CalendarPages::Right() const
{
    return Page(cycle_.Page());
}

std::chrono::year_month_day CalendarPages::DateOf(QDate date)
{
    return std::chrono::year{date.year()} / std::chrono::month{unsigned(date.month())}
        / std::chrono::day{unsigned(date.day())};
}

bool CalendarPages::RebuildsAt(QTime time)
{
    // Milliseconds are cut to whole seconds, so 00:00:01.999 counts as 1 s.
    return calendar::RebuildsAfterMidnight(std::chrono::seconds{time.msecsSinceStartOfDay() / 1000});
}

} // namespace corvane
