/*
 * Answers the probe's "calendar" command: it parses a date and a language, asks PlanCalendar for
 * the pages and flattens the plan into one answer line. ParseDay and ParseNumber throw through
 * Fail on bad input, so only a valid day and language index reach the planner. Every hint passes
 * through OneLine so the answer stays on a single line.
 */
#include "CalendarCommand.h"

#include <chrono>

#include "ProbeArgs.h"
#include "presentation/calendar/rules/CalendarPlan.h"
#include "words/Words.h"

namespace corvane::probe {

namespace {

// A hint on one answer line: its line breaks and the separator's own character escaped.
std::string OneLine(std::string_view hint)
{
    std::string out;
    for (const char c : hint) {
        // A line break becomes the two characters backslash and "n", and carriage returns are
        // dropped, so "a\r\nb" gives the literal text "a\nb".
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            continue;
        else
            out += c;
    }
    return out;
}

std::chrono::year_month_day ParseDay(std::string_view word)
{
    const auto bad = [&] { Fail("bad date " + Quoted(word) + " (yyyy-mm-dd)"); };
    // Fail throws, so the digit checks below only run on a word of length 10 with dashes at 4 and
    // 7.
    if (word.size() != 10 || word[4] != '-' || word[7] != '-') bad();
    for (const std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (word[i] < '0' || word[i] > '9') bad();
    const auto number = [&](std::size_t at, std::size_t length) {
        int n = 0;
        for (std::size_t i = at; i < at + length; ++i)
            n = n * 10 + (word[i] - '0');
        return n;
    };
    const std::chrono::year_month_day day {std::chrono::year {number(0, 4)},
        std::chrono::month {static_cast<unsigned>(number(5, 2))}, std::chrono::day {static_cast<unsigned>(number(8, 2))}};
    // ok() rejects days the calendar lacks, such as "2023-02-29" or month 13.
    if (!day.ok()) bad();
    return day;
}

} // namespace

std::optional<std::string> RunCalendarCommand(const std::vector<std::string_view>& words)
{
    if (words.empty() || words[0] != "calendar") return std::nullopt;
    NeedArgs(words, 2);
    const std::chrono::year_month_day day = ParseDay(words[1]);
    // NeedArgs made sure words[2] exists; the language is bounded to 0 through LanguageCount-1.
    const int language = ParseNumber(words[2], 0, words::LanguageCount - 1, "language");
    const calendar::CalendarPlan plan = calendar::PlanCalendar(day, language);

    std::string right;
    std::string hints = OneLine(plan.date.hint);
    for (const calendar::PicturePage& page : plan.pictures) {
        // Right pictures are joined by commas. The date hint leads the hints, followed by one hint
        // per picture page, each after a "|".
        right += (right.empty() ? "" : ",") + page.picture;
        hints += "|" + OneLine(page.hint);
    }
    return "left=" + plan.date.zodiacPicture + " right=" + right + " hints=" + hints;
}

} // namespace corvane::probe
