#include "SettingsFile.h"

#include "FileBytes.h"

namespace corvane::storage {

namespace {

// Far beyond 35 lines of settings; a larger file is not read.
constexpr std::size_t kLargestSettingsFile = 1 << 20;

} // namespace

Settings LoadSettings(const std::filesystem::path& file, ServiceAddressUpdate& update)
{
    Settings settings;
    FileRead read = ReadFileBytes(file, kLargestSettingsFile);
    // A file held open by another program may open on the second try.
    if (read.status == ReadStatus::Unreadable) read = ReadFileBytes(file, kLargestSettingsFile);
    if (read.status != ReadStatus::Read) return settings;
    if (ReadSettingsText(read.bytes, settings)) update.Run(settings);
    return settings;
}

SaveOutcome SaveSettings(const Settings& settings, const ProgramFiles& files, bool listCheckFailed)
{
    std::error_code ignored;
    std::filesystem::remove(files.temporaryTune, ignored);
    if (listCheckFailed) return SaveOutcome::Skipped;
    const std::string text = SettingsText(settings);
    if (ReplaceFile(files.settings, text) || ReplaceFile(files.settings, text)) return SaveOutcome::Saved;
    return SaveOutcome::Failed;
}

} // namespace corvane::storage
