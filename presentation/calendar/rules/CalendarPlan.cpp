/*
 * Builds what the calendar shows for one day in one language: page 1 with the day, the month name,
 * a Sunday flag, the zodiac picture and the sign's name, then one picture page for the eastern
 * year and one for each holiday whose date rule falls on the day. Holidays come from the holiday
 * table in table order. Each holiday's hint can gain the years since its event and its region's
 * word in brackets.
 */
#include "CalendarPlan.h"

#include "presentation/calendar/rules/CalendarPictures.h"
#include "presentation/calendar/rules/CalendarWords.h"
#include "presentation/calendar/rules/DateRule.h"
#include "presentation/calendar/rules/HolidayTable.h"
#include "presentation/calendar/rules/SkySigns.h"

#include "words/Words.h"

#include <charconv>

namespace corvane::calendar {

namespace {

using namespace std::chrono;

// Programmer's day is the 256th day of the year: 13 September, or 12 September in a leap year.
DateRule RuleOf(std::string_view entry, year y)
{
    constexpr std::string_view kProgrammersDay = "День программиста";
    const TInfoX info = TInfoX::Parse(entry);
    // The entry is parsed only to find this holiday by its Russian text. In a leap year it gets a
    // fixed 12 September in place of its own rule. The event year of 0 has no effect, because
    // FixedDate matching compares only day and month.
    if (y.is_leap() && info.Str[words::Language::Russian].starts_with(kProgrammersDay)) {
        return FixedDate{12, 9, 0};
    }
    return ParseDateRule(entry);
}

// The years since the event; none for "0000", a damaged year, or an event not yet a year old.
int YearsSince(const std::string& eventYear, year y)
{
    int value = 0;
    // from_chars must consume the whole text, so a Year with any non-digit gives 0. Example:
    // "1945" in 2026 gives 2026 − 1945 = 81.
    const auto [end, error] = std::from_chars(eventYear.data(), eventYear.data() + eventYear.size(), value);
    if (error != std::errc{} || end != eventYear.data() + eventYear.size() || value == 0) return 0;
    const int years = static_cast<int>(y) - value;
    return years > 0 ? years : 0;
}

} // namespace

std::vector<TInfoX> HolidaysOn(std::chrono::year_month_day day)
{
    std::vector<TInfoX> found;
    for (const std::string_view entry : HolidayTable()) {
        // The cap is checked before each entry, so once kMaxHolidays (6) holidays are found, any
        // later matching entry is dropped and the plan stays within kMaxPages.
        if (int(found.size()) == kMaxHolidays) break;
        if (FallsOn(RuleOf(entry, day.year()), day)) found.push_back(TInfoX::Parse(entry));
    }
    return found;
}

std::string HolidayHint(const TInfoX& holiday, int language, std::chrono::year year)
{
    const int lang = words::UsableLanguage(language);
    std::string hint = holiday.Str[std::size_t(lang)];
    const int years = YearsSince(holiday.Year, year);
    const std::string_view region = RegionWord(lang, RegionOf(holiday.Who));
    // With no years and no region word, the hint is the bare text. Otherwise the bracket holds the
    // years, the region word or both, joined by ", " only when both are present, as in "(81-я
    // годовщина, Российский праздник)".
    if (years == 0 && region.empty()) return hint;
    hint += " (";
    if (years > 0) {
        hint += std::to_string(years);
        hint += AnniversaryWord(lang);
        if (!region.empty()) hint += ", ";
    }
    hint += region;
    hint += ")";
    return hint;
}

CalendarPlan PlanCalendar(std::chrono::year_month_day day, int language)
{
    const int lang = words::UsableLanguage(language);
    CalendarPlan plan;
    const int sign = ZodiacSign(month_day{day.month(), day.day()});
    plan.date.day = unsigned(day.day());
    plan.date.month = MonthName(lang, unsigned(day.month()));
    // The weekday is taken only for a valid date, so an impossible day such as 31 April is never
    // marked as a Sunday.
    plan.date.sunday = day.ok() && weekday{sys_days{day}} == Sunday;
    plan.date.zodiacPicture = ZodiacPicture(sign);
    plan.date.hint = ZodiacName(lang, sign);

    // Page 2 is always the eastern year, so every plan has at least two pages, with the holidays
    // after it.
    const int animal = EasternAnimal(day.year());
    plan.pictures.push_back({EasternPicture(animal), std::string(EasternYearName(lang, animal))});
    for (const TInfoX& holiday : HolidaysOn(day)) {
        plan.pictures.push_back({holiday.Res, HolidayHint(holiday, lang, day.year())});
    }
    return plan;
}

} // namespace corvane::calendar
