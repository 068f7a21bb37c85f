// The sign of the zodiac of a day and the animal of the eastern zodiac of a year.
#pragma once

#include <chrono>

namespace corvane::calendar {

// 0 Aries ... 11 Pisces; an invalid day gives Aries.
int ZodiacSign(std::chrono::month_day day);

// 0 Rat ... 11 Pig, counted on the calendar year (it changes on 1 January): 2020 is the Rat.
int EasternAnimal(std::chrono::year year);

} // namespace corvane::calendar
