// The built-in holiday table: one text per holiday, in the order the pages of a day follow.
#pragma once

#include <span>
#include <string_view>

namespace corvane::calendar {

// Each entry (UTF-8): date rule (10) "#" region code (3) "#" picture (9) "#", then ten texts each ended
// by "#" (Russian, English, German, French, Spanish, Chinese, Italian, Czech, Japanese, Korean), then a
// remark that is never read.
std::span<const std::string_view> HolidayTable();

} // namespace corvane::calendar
