// Reading a whole file, and rewriting one so that a failure never leaves it half written.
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

// Writes `bytes` to a new file in the same folder and renames it over `path` once complete and
// flushed; on any failure the old file stays as it was. A read-only file is not replaced.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace corvane::storage
