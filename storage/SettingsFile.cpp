#include "SettingsFile.h"

#include "FileBytes.h"

namespace corvane::storage {

namespace {

// Far beyond any setting the program writes; a longer line is no setting and ends the reading.
constexpr std::size_t kLongestSettingsLine = 64 * 1024;

FileRead ReadSettingsLines(const std::filesystem::path& file)
{
    return ReadFirstLines(file, kSettingsLineCount, kLongestSettingsLine);
}

} // namespace

Settings LoadSettings(const std::filesystem::path& file, ServiceAddressUpdate& update)
{
    Settings settings;
    // Only the 35 lines are read, so whatever follows them never costs the user his settings.
    FileRead read = ReadSettingsLines(file);
    // A file held open by another program may open on the second try.
    if (read.status == ReadStatus::Unreadable) read = ReadSettingsLines(file);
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
