#include "Easter.h"

namespace corvane::calendar {

namespace {

using namespace std::chrono;

// The Julian computus gives a date of the Julian calendar: 22 March plus (a + b) days.
year_month_day OrthodoxEaster(int y)
{
    const int a = (19 * (y % 19) + 15) % 30;
    const int b = (2 * (y % 4) + 4 * (y % 7) + 6 * a + 6) % 7;
    // The two calendars drift apart by one day in every century year that is not a Gregorian leap year:
    // 13 days in 1900-2099, 14 in 2100-2199. A fixed 13 would put Easter a day early from 2100 on.
    const int drift = y / 100 - y / 400 - 2;
    return year_month_day{sys_days{year{y} / March / 22} + days{a + b + drift}};
}

year_month_day CatholicEaster(int y)
{
    const int g = y % 19 + 1;
    const int c = y / 100 + 1;
    const int x = 3 * c / 4 - 12;
    const int z = (8 * c + 5) / 25 - 5;
    const int d = 5 * y / 4 - x - 10;
    int e = ((11 * g + 20 + z - x) % 30 + 30) % 30;
    if ((e == 25 && g > 11) || e == 24) ++e;
    int n = 44 - e;
    if (n < 21) n += 30;
    n = n + 7 - (d + n) % 7;
    return year_month_day{sys_days{year{y} / March / 1} + days{n - 1}};
}

} // namespace

std::chrono::year_month_day Easter(Church church, std::chrono::year year)
{
    const int y = static_cast<int>(year);
    return church == Church::Orthodox ? OrthodoxEaster(y) : CatholicEaster(y);
}

} // namespace corvane::calendar
