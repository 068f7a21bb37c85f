#include "SkySigns.h"

#include <array>

namespace corvane::calendar {

namespace {

// The first day of each sign from Aries on, in the order of the year starting with Capricorn's part of
// January: a day belongs to the last sign that starts on or before it.
struct SignStart {
    unsigned month;
    unsigned day;
    int sign;
};
constexpr std::array<SignStart, 12> kStarts{{
    {1, 21, 10}, // Aquarius
    {2, 21, 11}, // Pisces
    {3, 21, 0}, // Aries
    {4, 21, 1}, // Taurus
    {5, 21, 2}, // Gemini
    {6, 22, 3}, // Cancer
    {7, 23, 4}, // Leo
    {8, 24, 5}, // Virgo
    {9, 24, 6}, // Libra
    {10, 24, 7}, // Scorpio
    {11, 23, 8}, // Sagittarius
    {12, 22, 9}, // Capricorn
}};
constexpr int kCapricorn = 9;

} // namespace

int ZodiacSign(std::chrono::month_day day)
{
    const unsigned m = unsigned(day.month());
    const unsigned d = unsigned(day.day());
    if (m < 1 || m > 12) return 0;
    int sign = kCapricorn; // 1-20 January
    for (const SignStart& start : kStarts) {
        if (m > start.month || (m == start.month && d >= start.day)) sign = start.sign;
    }
    return sign;
}

int EasternAnimal(std::chrono::year year)
{
    return ((static_cast<int>(year) - 4) % 12 + 12) % 12;
}

} // namespace corvane::calendar
