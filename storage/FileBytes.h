// Reading a whole file or its first lines, and rewriting one so that a failure never leaves it half written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::storage {

enum class ReadStatus {
    Read,
    Missing,
    Unreadable, // exists but cannot be opened or read, or is not a regular file
    TooLarge,
};

struct FileRead {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
};

// The bytes of the file, refused when it holds more than `limit` bytes: no file of the program is
// legitimately that large, and a damaged one must not exhaust memory.
FileRead ReadFileBytes(const std::filesystem::path& path, std::size_t limit);

// The first `count` lines of the file with their line ends (CR LF, CR or LF, as SplitLines takes them),
// whatever follows them: the reading goes no further than they reach. A line longer than `longestLine`
// bytes is cut there and ends the reading, so that no file costs more than count * longestLine bytes.
FileRead ReadFirstLines(const std::filesystem::path& path, std::size_t count, std::size_t longestLine);

// Writes `bytes` to a new file in the same folder and renames it over `path` once complete and
// flushed; on any failure the old file stays as it was. A read-only file is not replaced.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace corvane::storage
