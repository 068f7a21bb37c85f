// The holiday calendar's rules: the table, the date rules, Easter, the signs, the hints and the cycle.
#include "presentation/calendar/rules/CalendarPictures.h"
#include "presentation/calendar/rules/CalendarPlan.h"
#include "presentation/calendar/rules/CalendarWords.h"
#include "presentation/calendar/rules/DateRule.h"
#include "presentation/calendar/rules/Easter.h"
#include "presentation/calendar/rules/HolidayTable.h"
#include "presentation/calendar/rules/MidnightRefresh.h"
#include "presentation/calendar/rules/RightPageCycle.h"
#include "presentation/calendar/rules/SkySigns.h"

#include "words/Words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::calendar {
namespace {

using namespace std::chrono;
namespace L = words::Language;

// Builds a date without checking it, so an impossible day such as February 31 can still be made
// and passed on, as the last date-rule check does.
year_month_day Date(int y, unsigned m, unsigned d)
{
    return year{y} / month{m} / day{d};
}

// Collects the English text of every holiday HolidaysOn returns for the date, in the order it
// returns them, so a whole day compares as one vector.
std::vector<std::string> EnglishHolidays(year_month_day date)
{
    std::vector<std::string> texts;
    for (const TInfoX& holiday : HolidaysOn(date)) texts.push_back(holiday.Str[L::English]);
    return texts;
}

TEST(HolidayTable, EveryEntryHasItsFieldsWhereTheReaderLooks)
{
    // Later tests read entries 56 and 19 by index, so inserting or removing entries shifts what
    // they check.
    ASSERT_EQ(HolidayTable().size(), 82u);
    for (const std::string_view entry : HolidayTable()) {
        SCOPED_TRACE(std::string(entry));
        // An entry is a 10-character date rule, '#', a 3-character Who field, '#', a 9-character
        // picture name, '#', then the texts. More than 26 characters leaves room for at least one
        // text.
        ASSERT_GT(entry.size(), 26u);
        EXPECT_EQ(entry[10], '#');
        EXPECT_EQ(entry[14], '#');
        EXPECT_EQ(entry[24], '#');
        // The first ten characters of every entry must parse to a rule, never to NoDate.
        EXPECT_FALSE(std::holds_alternative<NoDate>(ParseDateRule(entry)));
        const TInfoX info = TInfoX::Parse(entry);
        // Res is cut from characters 15 to 23, so exactly nine characters with no '#' shows the
        // separators sit where Parse expects them.
        EXPECT_EQ(info.Res.size(), 9u);
        EXPECT_EQ(info.Res.find('#'), std::string::npos);
        for (const std::string& text : info.Str) EXPECT_FALSE(text.empty());
    }
}

TEST(HolidayTable, TextsGoToTheInterfaceLanguages)
{
    // Parse moves each text from its place in the table to the Str slot of its interface language,
    // and the loop checks that slot by index.
    const TInfoX easter = TInfoX::Parse(HolidayTable()[56]);
    const std::vector<std::string> expected{
        "Easter", "Пасха", "Ostern", "Pâques", "Pascua", "復活節", "Pasqua", "Velikonoční", "イースター", "부활절"};
    for (std::size_t language = 0; language < expected.size(); ++language) {
        EXPECT_EQ(easter.Str[language], expected[language]);
    }
    EXPECT_EQ(easter.Year, "0000");
    EXPECT_EQ(easter.Who, "PRA");
    EXPECT_EQ(easter.Res, "R_PASHA00");
    EXPECT_EQ(TInfoX::Parse(HolidayTable()[19]).Year, "1945");
}

TEST(HolidayTable, ShortOrDamagedEntriesGiveEmptyFields)
{
    // The entry ends right after the picture name with no closing '#'. Res is still read, and
    // every text stays empty.
    const TInfoX tooShort = TInfoX::Parse("09.05.1945#RUS#R_RUS");
    EXPECT_EQ(tooShort.Res, "R_RUS");
    for (const std::string& text : tooShort.Str) EXPECT_TRUE(text.empty());
    // A text without its closing "#" does not count.
    const TInfoX unfinished = TInfoX::Parse("09.05.1945#RUS#R_RUSORDN#Один#One");
    // The table's first text is the Russian one and its second the English one, so only the closed
    // Russian text is kept here.
    EXPECT_EQ(unfinished.Str[L::Russian], "Один");
    EXPECT_TRUE(unfinished.Str[L::English].empty());
    // An empty entry gives empty fields rather than failing.
    EXPECT_TRUE(TInfoX::Parse("").Who.empty());
    // Each of these must give NoDate: an empty rule, an unknown Easter letter, a short weekday
    // rule, blank or non-digit fields, a non-digit offset, and ordinal or weekday digits outside
    // the ranges the valid rules use.
    for (const std::string_view bad : {"", "pasha.x000", "****9.9.1", "**** .1.02", "ab.cd.efgh", "pasha.p+4x",
             "****0.5.11", "****4.8.11"}) {
        EXPECT_TRUE(std::holds_alternative<NoDate>(ParseDateRule(bad))) << bad;
    }
}

// One expected pair per year: the Gregorian dates of Western and Orthodox Easter.
struct Easters {
    int year;
    year_month_day catholic;
    year_month_day orthodox;
};

TEST(Easter, KnownYearsOfBothChurches)
{
    // 1818 and 2285 fall on the earliest Western date, March 22. 1818, 2024 and 2100 show a
    // five-week gap, and 1943, 2010, 2025 and 2038 have both churches on one day.
    const Easters cases[] = {
        {1818, Date(1818, 3, 22), Date(1818, 4, 26)},
        {1943, Date(1943, 4, 25), Date(1943, 4, 25)},
        {2000, Date(2000, 4, 23), Date(2000, 4, 30)},
        {2010, Date(2010, 4, 4), Date(2010, 4, 4)},
        {2021, Date(2021, 4, 4), Date(2021, 5, 2)},
        {2023, Date(2023, 4, 9), Date(2023, 4, 16)},
        {2024, Date(2024, 3, 31), Date(2024, 5, 5)},
        {2025, Date(2025, 4, 20), Date(2025, 4, 20)},
        {2026, Date(2026, 4, 5), Date(2026, 4, 12)},
        {2038, Date(2038, 4, 25), Date(2038, 4, 25)},
        // From 2100 the two calendars are 14 days apart.
        {2100, Date(2100, 3, 28), Date(2100, 5, 2)},
        {2101, Date(2101, 4, 17), Date(2101, 4, 24)},
        {2285, Date(2285, 3, 22), Date(2285, 4, 26)},
    };
    for (const Easters& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(Easter(Church::Catholic, year{c.year}), c.catholic);
        EXPECT_EQ(Easter(Church::Orthodox, year{c.year}), c.orthodox);
    }
}

TEST(Easter, AlwaysASundayInItsSeason)
{
    // Covers 401 years for each church. Every result must be a Sunday from March 22 to May 10 of
    // its own year, both bounds included.
    for (int y = 1900; y <= 2300; ++y) {
        for (const Church church : {Church::Catholic, Church::Orthodox}) {
            const year_month_day easter = Easter(church, year{y});
            EXPECT_EQ(weekday{sys_days{easter}}, Sunday) << y;
            EXPECT_GE(easter, Date(y, 3, 22)) << y;
            EXPECT_LE(easter, Date(y, 5, 10)) << y;
        }
    }
}

struct DayCase {
    year_month_day date;
    std::vector<std::string> holidays; // English, in table order
};

TEST(Holidays, OfADay)
{
    // 2026-01-19 is January's third Monday and the 12th its second. 2026-11-19 is only the third
    // Thursday. Orthodox Easter 2026 is April 12: minus 7 gives April 5, plus 39 gives May 21,
    // plus 49 gives May 31. In 2024, April 28 is May 5 minus 7. Day 256 is September 13 after 243
    // days to August's end in a common year, and September 12 in a leap year; 2100 is common and
    // 2000 is leap. On 2025-04-20 both churches meet, so Easter appears twice.
    const DayCase cases[] = {
        {Date(2026, 1, 1), {"New Year"}},
        {Date(2025, 12, 31), {}},
        {Date(2026, 1, 7), {"Christmas"}},
        {Date(2026, 2, 14), {"Valentine`s day"}},
        {Date(2028, 2, 29), {}},
        {Date(2026, 12, 25), {"Christmas"}},
        {Date(2026, 2, 2), {"The day of the victory of Soviet forces in the battle of Stalingrad", "Candlemas"}},
        {Date(2026, 9, 21),
            {"The day of the victory of Russian regiments in the battle of Kulikovo", "Nativity Of The Virgin"}},
        // The third Monday of January, also in a leap year.
        {Date(2026, 1, 19), {"Martin Luther King Day", "Epiphany"}},
        {Date(2026, 1, 12), {}},
        {Date(2028, 1, 17), {"Martin Luther King Day"}},
        {Date(2024, 1, 15), {"Martin Luther King Day"}},
        // The fourth Thursday of November, and no other Thursday of it.
        {Date(2026, 11, 26), {"Thanksgiving"}},
        {Date(2026, 11, 19), {}},
        {Date(2024, 11, 28), {"Thanksgiving"}},
        {Date(2020, 11, 26), {"Thanksgiving"}},
        // Easter of both churches and the days counted from the Orthodox one.
        {Date(2026, 4, 5), {"The entry into Jerusalem", "Easter"}},
        {Date(2026, 4, 12), {"Day of cosmonautics", "Easter"}},
        {Date(2026, 5, 21), {"Ascension Of Our Lord"}},
        {Date(2026, 5, 31), {"Trinity Sunday"}},
        {Date(2025, 4, 20), {"Easter", "Easter"}},
        {Date(2024, 3, 31), {"Easter"}},
        {Date(2024, 4, 28), {"The entry into Jerusalem"}},
        // The 256th day of the year.
        {Date(2026, 9, 13), {"Programmer`s day"}},
        {Date(2026, 9, 12), {}},
        {Date(2028, 9, 12), {"Programmer`s day"}},
        {Date(2028, 9, 13), {}},
        {Date(2100, 9, 13), {"Programmer`s day"}},
        {Date(2000, 9, 12), {"Programmer`s day"}},
    };
    for (const DayCase& c : cases) {
        // Puts the date into each failure message, since one test runs every case.
        SCOPED_TRACE(testing::Message() << int(c.date.year()) << "-" << unsigned(c.date.month()) << "-"
                                        << unsigned(c.date.day()));
        EXPECT_EQ(EnglishHolidays(c.date), c.holidays);
    }
}

TEST(Holidays, NoDayOfTheseYearsHasMorePagesThanThePagesHold)
{
    // Walks nine years day by day, leap days included. At most three holidays keeps a plan at five
    // pages, since the plans below count two pages plus one per holiday.
    for (sys_days d = sys_days{Date(2024, 1, 1)}; d <= sys_days{Date(2032, 12, 31)}; d += days{1}) {
        EXPECT_LE(HolidaysOn(year_month_day{d}).size(), 3u);
    }
}

// A rule text, a date, and whether the rule should fall on that date.
struct WeekdayRuleCase {
    std::string_view rule;
    year_month_day date;
    bool falls;
};

TEST(DateRules, LastWeekdayOfAMonth)
{
    // Weekday rules are "****", an ordinal or "l" for last, a weekday counted from 1 for Sunday,
    // and a two-digit month. So 2026-09-07 is a Monday (2) and 2026-06-27 a Saturday (7). A
    // last-weekday rule holds on the month's final seven days, set by the month's length. Easter
    // rules add a signed two-digit offset to "k" (Western) or "p" (Orthodox) Easter: Western 2026,
    // April 5, minus 2 is April 3; Orthodox, April 12, plus 50 is June 1. Year "0000" matches any
    // year.
    const WeekdayRuleCase cases[] = {
        {"****l.1.02", Date(2024, 2, 25), true}, // leap February: the 23rd to the 29th
        {"****l.1.02", Date(2024, 2, 18), false},
        {"****l.1.02", Date(2032, 2, 29), true},
        {"****l.1.02", Date(2032, 2, 22), false},
        {"****l.1.02", Date(2026, 2, 22), true}, // the 22nd to the 28th
        {"****l.1.02", Date(2027, 2, 28), true},
        {"****l.1.05", Date(2026, 5, 31), true}, // 31 days: the 25th to the 31st
        {"****l.1.05", Date(2026, 5, 24), false},
        {"****l.7.06", Date(2026, 6, 27), true}, // 30 days: the 24th to the 30th
        {"****l.7.06", Date(2026, 7, 25), false}, // the right weekday in another month
        {"****l.7.06", Date(2026, 6, 20), false},
        {"****5.1.03", Date(2026, 3, 29), true}, // a fifth Sunday
        {"****1.2.09", Date(2026, 9, 7), true}, // the first Monday
        {"****1.2.09", Date(2026, 9, 14), false},
        {"31.12.0000", Date(2026, 12, 31), true},
        {"29.02.0000", Date(2028, 2, 29), true},
        {"00.00.0000", Date(2026, 1, 1), false},
        {"pasha.k-02", Date(2026, 4, 3), true}, // Good Friday
        {"pasha.k+01", Date(2024, 4, 1), true}, // Easter Monday across a month's end
        {"pasha.p+50", Date(2026, 6, 1), true},
    };
    for (const WeekdayRuleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rule << " " << int(c.date.year()) << "-" << unsigned(c.date.month())
                                        << "-" << unsigned(c.date.day()));
        EXPECT_EQ(FallsOn(ParseDateRule(c.rule), c.date), c.falls);
    }
    // A rule for February 31 never falls, even on an unchecked date built from the same numbers.
    EXPECT_FALSE(FallsOn(ParseDateRule("31.02.0000"), Date(2026, 2, 31)));
}

TEST(SkySigns, ZodiacChangesOnItsBoundaries)
{
    // Signs count from 0 at March 21, so the year opens in sign 9, and sign 11 runs from February
    // 21 to March 20 with February 29 included. Pictures number from one, so sign 0 maps to
    // "R_01".
    const struct {
        unsigned month, day;
        int sign;
    } cases[] = {
        {1, 1, 9}, {1, 20, 9}, {1, 21, 10}, {2, 20, 10}, {2, 21, 11}, {2, 29, 11}, {3, 20, 11}, {3, 21, 0},
        {4, 20, 0}, {4, 21, 1}, {5, 20, 1}, {5, 21, 2}, {6, 21, 2}, {6, 22, 3}, {7, 22, 3}, {7, 23, 4},
        {8, 23, 4}, {8, 24, 5}, {9, 23, 5}, {9, 24, 6}, {10, 23, 6}, {10, 24, 7}, {11, 22, 7}, {11, 23, 8},
        {12, 21, 8}, {12, 22, 9}, {12, 31, 9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZodiacSign(month{c.month} / day{c.day}), c.sign) << c.month << "-" << c.day;
    }
    EXPECT_EQ(ZodiacPicture(0), "R_01");
    EXPECT_EQ(ZodiacPicture(11), "R_12");
}

TEST(SkySigns, EasternAnimalChangesOnTheFirstOfJanuary)
{
    // The eastern animal follows the Gregorian year and turns on January 1. Its hint and picture
    // fill the first picture page.
    EXPECT_EQ(PlanCalendar(Date(2025, 12, 31), L::English).pictures.front().hint, "Year Of The Snake");
    EXPECT_EQ(PlanCalendar(Date(2026, 1, 1), L::English).pictures.front().picture, "R_VOSHORS");
    EXPECT_EQ(PlanCalendar(Date(2026, 1, 1), L::English).pictures.front().hint, "Year Of The Horse");
    EXPECT_EQ(PlanCalendar(Date(2024, 1, 1), L::English).pictures.front().hint, "Year Of The Dragon");
    // With 2020 as 0, the index is (year − 2020) mod 12: 2028 gives 8 and 2031 gives 11.
    EXPECT_EQ(EasternAnimal(year{2020}), 0); // the Rat
    EXPECT_EQ(EasternAnimal(year{2028}), 8); // Y mod 12 = 0: the Monkey
    EXPECT_EQ(EasternAnimal(year{2031}), 11); // the Pig
    EXPECT_EQ(EasternPicture(11), "R_VOSPIG0");
}

TEST(Hints, RegionAndAnniversary)
{
    // This Sunday has two holidays, so four pages. pictures[0] is the eastern year, followed by
    // the holidays in table order.
    const CalendarPlan cosmonautics = PlanCalendar(Date(2026, 4, 12), L::English);
    ASSERT_EQ(cosmonautics.PageCount(), 4);
    // A holiday hint appends the region word taken from its Who field, in parentheses.
    EXPECT_EQ(cosmonautics.pictures[1].hint, "Day of cosmonautics (Russian Festival)");
    EXPECT_EQ(cosmonautics.pictures[2].hint, "Easter (The Orthodox holiday)");
    EXPECT_EQ(cosmonautics.pictures[2].picture, "R_PASHA00");

    // The entry year 1945 gives 2026 − 1945 = 81 in the anniversary text, which comes before the
    // region word in the same parentheses.
    EXPECT_EQ(PlanCalendar(Date(2026, 5, 9), L::English).pictures[1].hint,
        "Victory day in Great Patriotic war (81-th anniversary, Russian Festival)");
    // New Year has neither a region word nor an anniversary, so it gets no parentheses.
    EXPECT_EQ(PlanCalendar(Date(2026, 1, 1), L::English).pictures[1].hint, "New Year");

    // Regions without a word show only the years.
    const TInfoX all = TInfoX::Parse("22.06.1941#RU-#R_RUSORDN#а#a#b#c#d#e#f#g#h#i#");
    // 2026 − 1941 = 85. The number's place and suffix come from each language's words.
    EXPECT_EQ(HolidayHint(all, L::English, year{2026}), "a (85-th anniversary)");
    EXPECT_EQ(HolidayHint(all, L::German, year{2026}), "b (85. Jahrestag)");
    // No anniversary before the event's first one.
    EXPECT_EQ(HolidayHint(all, L::English, year{1941}), "a");
    EXPECT_EQ(HolidayHint(all, L::English, year{1900}), "a");
}

TEST(Hints, InTheChosenLanguage)
{
    // Language 42 is outside the languages and must fall back to English in every text.
    const struct {
        int language;
        std::string victory;
        std::string sign;
        std::string animal;
        std::string month;
    } cases[] = {
        {L::English, "Victory day in Great Patriotic war (81-th anniversary, Russian Festival)", "Taurus",
            "Year Of The Horse", "May"},
        {L::Russian, "День Победы в Великой Отечественной войне (81-я годовщина, Российский праздник)", "Телец",
            "Год Лошади", "Мая"},
        {L::German, "Tag des Sieges im Großen Vaterländischen Krieg (81. Jahrestag, Russischer Feiertag)", "Stier",
            "Jahr des Pferdes", "Mai"},
        {L::Chinese, "偉大衛國戰爭勝利日 (81 週年紀念日, 俄羅斯節日)", "金牛座", "馬年", "五月"},
        {L::Korean, "대조국전쟁 승리의 날 (81주년, 러시아 기념일)", "황소자리", "말의 해", "5월"},
        {42, "Victory day in Great Patriotic war (81-th anniversary, Russian Festival)", "Taurus",
            "Year Of The Horse", "May"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // 2026-05-09 has one holiday, so three pages. The date page carries the month name, the
        // day number and the zodiac hint.
        const CalendarPlan plan = PlanCalendar(Date(2026, 5, 9), c.language);
        ASSERT_EQ(plan.PageCount(), 3);
        EXPECT_EQ(plan.pictures[1].hint, c.victory);
        EXPECT_EQ(plan.pictures[0].hint, c.animal);
        EXPECT_EQ(plan.date.hint, c.sign);
        EXPECT_EQ(plan.date.month, c.month);
        EXPECT_EQ(plan.date.day, 9u);
    }
}

TEST(Hints, EveryLanguageHasEveryWord)
{
    // Every language needs every word. Region::None ends the real regions, so each region before
    // it must have a word.
    for (int language = 0; language < words::LanguageCount; ++language) {
        SCOPED_TRACE(language);
        for (unsigned m = 1; m <= 12; ++m) EXPECT_FALSE(MonthName(language, m).empty());
        for (int i = 0; i < 12; ++i) {
            EXPECT_FALSE(ZodiacName(language, i).empty());
            EXPECT_FALSE(EasternYearName(language, i).empty());
        }
        for (int r = 0; r < static_cast<int>(Region::None); ++r) {
            EXPECT_FALSE(RegionWord(language, static_cast<Region>(r)).empty());
        }
        EXPECT_FALSE(AnniversaryWord(language).empty());
    }
    // Month 13 and the regions of "ALL" and "RU-" give empty words rather than failing, which lets
    // hints leave the region out.
    EXPECT_TRUE(MonthName(L::English, 13).empty());
    EXPECT_TRUE(RegionWord(L::English, RegionOf("ALL")).empty());
    EXPECT_TRUE(RegionWord(L::English, RegionOf("RU-")).empty());
}

TEST(DatePage, SundayAndMonth)
{
    // April 12, 2026 is a Sunday and April 13 a Monday. The date page's zodiac picture changes
    // from "R_12" to "R_01" on March 21.
    EXPECT_TRUE(PlanCalendar(Date(2026, 4, 12), L::English).date.sunday);
    EXPECT_FALSE(PlanCalendar(Date(2026, 4, 13), L::English).date.sunday);
    EXPECT_EQ(PlanCalendar(Date(2026, 3, 20), L::English).date.zodiacPicture, "R_12");
    EXPECT_EQ(PlanCalendar(Date(2026, 3, 21), L::English).date.zodiacPicture, "R_01");
    EXPECT_EQ(PlanCalendar(Date(2026, 3, 21), L::English).date.hint, "Aries");
    EXPECT_EQ(PlanCalendar(Date(2026, 6, 21), L::English).date.hint, "Gemini");
    EXPECT_EQ(PlanCalendar(Date(2026, 6, 22), L::English).date.hint, "Cancer");
    // July 1, 2026 has no holiday, so only the date page and the eastern year remain.
    EXPECT_EQ(PlanCalendar(Date(2026, 7, 1), L::English).PageCount(), 2);
}

TEST(RightPageCycle, ShowsPagesTwoToCountInTurn)
{
    // Pages below 2 are never cycled. With a count of 2, page 2, the eastern year, is all that is
    // left.
    RightPageCycle cycle;
    cycle.SetCount(2);
    for (int tick = 0; tick < 3; ++tick) {
        EXPECT_EQ(cycle.Page(), 2);
        cycle.Advance();
    }
    cycle.SetCount(4);
    std::vector<int> shown;
    // With four pages the cycle runs 2, 3, 4 and wraps back to 2.
    for (int tick = 0; tick < 7; ++tick) {
        shown.push_back(cycle.Page());
        cycle.Advance();
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 2, 3, 4, 2}));
    // A new day with fewer pages starts again from the eastern year when the page shown is gone.
    cycle.Advance();
    cycle.Advance(); // page 4
    cycle.SetCount(3);
    EXPECT_EQ(cycle.Page(), 2);
    cycle.Advance();
    // A larger count keeps the page already shown, here 3.
    cycle.SetCount(5);
    EXPECT_EQ(cycle.Page(), 3);
    // A count of 0 still gives page 2.
    cycle.SetCount(0);
    EXPECT_EQ(cycle.Page(), 2);
}

TEST(MidnightRefresh, OnlyTheFirstHalfMinuteOfTheDay)
{
    // Only seconds 0 to 29 after midnight ask for a rebuild; second 30 and noon do not.
    EXPECT_TRUE(RebuildsAfterMidnight(seconds{0}));
    EXPECT_TRUE(RebuildsAfterMidnight(seconds{29}));
    EXPECT_FALSE(RebuildsAfterMidnight(seconds{30}));
    EXPECT_FALSE(RebuildsAfterMidnight(hours{12}));
}

TEST(CalendarPictures, EachNameOnce)
{
    // One base picture, 12 zodiac pictures, 12 eastern pictures and 29 more make 54, with "R_BASE"
    // first.
    const std::vector<std::string> names = AllCalendarPictures();
    EXPECT_EQ(names.size(), 1u + 12u + 12u + 29u);
    EXPECT_EQ(names.front(), "R_BASE");
}

} // namespace
} // namespace corvane::calendar
