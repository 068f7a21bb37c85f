// "Corvix.ini": the settings record as 35 lines of code-page-1251 text.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "ProgramFiles.h"
#include "ServiceAddressUpdate.h"
#include "Settings.h"

namespace corvane::storage {

inline constexpr int kSettingsLineCount = 35;

// Applies the well-formed beginning of a settings file to `settings`, which holds the defaults.
// True when the reading went through to line 35; false when the file is short or the reading stopped.
bool ReadSettingsText(std::string_view bytes, Settings& settings);

// The whole file for the record. A text that the reading would stop at (empty, or too short where
// content is required) is written as its default, so that the lines after it are not lost.
std::string SettingsText(const Settings& settings);

// The defaults, the file's well-formed beginning and, when the whole file was read, the address update.
// A missing, unreadable or short file is not an error.
Settings LoadSettings(const std::filesystem::path& file, ServiceAddressUpdate& update);

enum class SaveOutcome {
    Saved,
    Skipped, // a start-up check of the player lists failed: nothing is written this run
    Failed, // the file could not be written; the old one is unchanged
};

// Deletes the temporary tune, then rewrites the settings file unless `listCheckFailed`.
SaveOutcome SaveSettings(const Settings& settings, const ProgramFiles& files, bool listCheckFailed);

} // namespace corvane::storage
