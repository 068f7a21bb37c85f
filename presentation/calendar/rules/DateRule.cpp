/*
 * Reads the ten-character date rule at the head of a holiday entry into one DateRule alternative
 * and tests whether a rule falls on a given day. ParseDateRule picks the parser by the opening
 * characters, and any malformed part gives NoDate. FallsOn turns away invalid dates, then
 * dispatches on the alternative through Matcher.
 */
#include "DateRule.h"

#include <optional>

namespace corvane::calendar {

namespace {

using namespace std::chrono;

std::optional<unsigned> Digits(std::string_view text)
{
    // Only plain decimal digits are accepted: no sign, no space and no empty text. The fields read
    // are at most four digits long.
    if (text.empty()) return std::nullopt;
    unsigned value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + unsigned(c - '0');
    }
    return value;
}

DateRule ParseFixed(std::string_view text)
{
    const auto day = Digits(text.substr(0, 2));
    const auto month = Digits(text.substr(3, 2));
    const auto year = Digits(text.substr(6, 4));
    // The text is exactly ten characters here, so indexes 2 and 5 exist. Day and month ranges are
    // not checked: a rule for day 32 parses but never matches a valid date.
    if (!day || !month || !year || text[2] != '.' || text[5] != '.') return NoDate{};
    return FixedDate{*day, *month, int(*year)};
}

// "****W.D.MM" or "****l.D.MM".
DateRule ParseWeekdayRule(std::string_view text)
{
    const auto weekday = Digits(text.substr(6, 1));
    const auto month = Digits(text.substr(8, 2));
    if (!weekday || *weekday < 1 || *weekday > 7 || !month || text[5] != '.' || text[7] != '.') return NoDate{};
    // D counts 1 as Sunday, while std::chrono::weekday counts 0 as Sunday, so D = 2 becomes
    // Monday.
    const std::chrono::weekday day{*weekday - 1};
    // An 'l' in the W position is checked before W is read as a digit.
    if (text[4] == 'l') return LastWeekday{day, *month};
    const auto nth = Digits(text.substr(4, 1));
    if (!nth || *nth < 1) return NoDate{};
    return NthWeekday{*nth, day, *month};
}

// "pasha.p000", "pasha.k+40".
DateRule ParseEaster(std::string_view text)
{
    const char church = text[6];
    if (church != 'p' && church != 'k') return NoDate{};
    // The offset is either "000" or a sign followed by two digits. For example, "p-07" is seven
    // days before the Orthodox Easter.
    const std::string_view offset = text.substr(7, 3);
    int days = 0;
    if (offset != "000") {
        const auto amount = Digits(offset.substr(1));
        if (!amount || (offset[0] != '+' && offset[0] != '-')) return NoDate{};
        days = offset[0] == '-' ? -int(*amount) : int(*amount);
    }
    return EasterOffset{church == 'p' ? Church::Orthodox : Church::Catholic, days};
}

} // namespace

DateRule ParseDateRule(std::string_view text)
{
    if (text.size() < 10) return NoDate{};
    // Only the first ten characters form the rule; the rest of the entry is cut away before the
    // fixed-position reads.
    text = text.substr(0, 10);
    if (text[0] >= '0' && text[0] <= '3') return ParseFixed(text);
    if (text.substr(0, 4) == "****") return ParseWeekdayRule(text);
    if (text.substr(0, 6) == "pasha.") return ParseEaster(text);
    return NoDate{};
}

namespace {

struct Matcher {
    year_month_day date;

    bool operator()(const NoDate&) const { return false; }
    bool operator()(const FixedDate& rule) const
    {
        return unsigned(date.day()) == rule.day && unsigned(date.month()) == rule.month;
    }
    bool operator()(const NthWeekday& rule) const
    {
        const unsigned d = unsigned(date.day());
        // (d − 1) / 7 + 1 counts which occurrence of its weekday the day is: day 12 gives 2.
        return unsigned(date.month()) == rule.month && (d - 1) / 7 + 1 == rule.nth
            && weekday{sys_days{date}} == rule.weekday;
    }
    bool operator()(const LastWeekday& rule) const
    {
        const auto last = year_month_day_last{date.year(), month_day_last{date.month()}}.day();
        // A day is the last of its weekday when a week later would pass the month's end. In April,
        // which has 30 days, day 24 qualifies (24 + 7 = 31 > 30), but day 23 does not.
        return unsigned(date.month()) == rule.month && unsigned(date.day()) + 7 > unsigned(last)
            && weekday{sys_days{date}} == rule.weekday;
    }
    bool operator()(const EasterOffset& rule) const
    {
        // The Easter of the checked day's own year is used, so an offset that crosses into another
        // year matches no day.
        return sys_days{Easter(rule.church, date.year())} + days{rule.days} == sys_days{date};
    }
};

} // namespace

bool FallsOn(const DateRule& rule, std::chrono::year_month_day date)
{
    // Invalid dates are turned away before Matcher converts any date to sys_days.
    if (!date.ok()) return false;
    return std::visit(Matcher{date}, rule);
}

} // namespace corvane::calendar
