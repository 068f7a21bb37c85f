// Line 2 of the settings file: twenty flag characters, one or two settings each.
#pragma once

#include <string>
#include <string_view>

#include "Settings.h"

namespace corvane::storage {

// The twenty characters for the record; "#" where a field holds a value outside its list.
std::string FlagLineText(const Settings& settings);

// Applies the positions the line has; false when position 13 is not a digit (the reading stops there,
// and the positions after it keep their defaults).
bool ReadFlagLine(std::string_view line, Settings& settings);

} // namespace corvane::storage
