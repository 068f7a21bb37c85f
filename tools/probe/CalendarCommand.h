// The probe command that tells what the menu's calendar pages show on a day.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::probe {

// "calendar <yyyy-mm-dd> <language>": "left=<zodiac picture> right=<picture>,… hints=<hint>|…", the right
// pages in their cycling order and every page's hint in page order, a line break written as "\n".
// nullopt when words[0] is not "calendar"; a malformed command throws ProbeError.
std::optional<std::string> RunCalendarCommand(const std::vector<std::string_view>& words);

} // namespace corvane::probe
