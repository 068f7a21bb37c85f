// The temporary tune file: written once from the built-in tune, so that a player can open it by name.
#pragma once

#include <filesystem>
#include <string_view>

namespace corvane {

enum class TuneFile {
    Existed, // left as it was: an earlier start wrote it
    Written,
    Failed, // nothing could be written (no tune, a missing or read-only folder, a full disk)
};

// Writes `tune` to `path` unless a file is there already; a folder in its place is a failure.
TuneFile WriteTuneOnce(std::string_view tune, const std::filesystem::path& path);

} // namespace corvane
