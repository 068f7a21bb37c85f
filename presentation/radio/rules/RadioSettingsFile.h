// "QelRadio.ini": seven CR LF lines in code page 1251 (station name, stream address, country name, logo,
// "1" when on, volume, country index). Neither function throws.
#pragma once

#include <filesystem>

#include "presentation/radio/rules/TRadio.h"

namespace corvane::radio {

inline constexpr std::string_view kRadioSettingsName = "QelRadio.ini";

// Reads the file over `radio`: each line present replaces its value, lines missing from a short file
// leave theirs. A volume or country index that is not a number in its range keeps the value before it.
// False when the file does not open (radio unchanged).
bool ReadRadioSettings(const std::filesystem::path& path, TRadio& radio);

// The seven lines of the file; when any of the four texts is empty, all seven are the default station's.
std::string RadioSettingsText(const TRadio& radio);

// Writes the file whole through a temporary file; false when it could not be written (the old file stays).
bool SaveRadioSettings(const std::filesystem::path& path, const TRadio& radio);

} // namespace corvane::radio
