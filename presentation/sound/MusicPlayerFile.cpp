/*
 * Writes the tune once: an existing regular file is kept whatever it holds, and an empty tune
 * writes nothing.
 */
#include "MusicPlayerFile.h"

#include "storage/FileBytes.h"

namespace corvane {

TuneFile WriteTuneOnce(std::string_view tune, const std::filesystem::path& path)
{
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) return TuneFile::Existed;
    if (tune.empty()) return TuneFile::Failed;
    return storage::ReplaceFile(path, tune) ? TuneFile::Written : TuneFile::Failed;
}

} // namespace corvane
