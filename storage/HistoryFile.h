// The numbered history files "History/Corvix_I0001.hst" ...: their check and the append after a game.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "HisStr.h"
#include "HistoryStamp.h"

namespace corvane::storage {

inline constexpr int kGamesPerHistoryFile = 840;
inline constexpr int kLastHistoryFile = 9999;

// The file of number 1-9999 in the history folder.
std::filesystem::path HistoryFilePath(const std::filesystem::path& folder, int number);

struct HistoryContent {
    bool valid = false;
    std::vector<std::string> gameLines; // the lines before the end line, as stored
};

// The game lines of a history file's bytes, valid when every line up to the end line has at least 114
// characters and the sums line after it holds the totals of their line sums.
HistoryContent ReadHistoryText(std::string_view bytes);

struct HistoryCheck {
    bool valid = false;
    int games = 0;
    std::string fileDate; // the modification date, short format, UTF-8
};

HistoryCheck CheckHistoryFile(const std::filesystem::path& folder, int number);

// The game lines of a valid file; invalid when missing or damaged.
HistoryContent LoadHistoryFile(const std::filesystem::path& folder, int number);

enum class HistoryWrite {
    Written,
    Failed, // nothing was written; the old file is unchanged
};

struct [[nodiscard]] AppendOutcome {
    HistoryWrite write = HistoryWrite::Failed;
    int number = 0; // the file the records went to, or the one that could not be written; 0 when none
    int games = 0; // its game lines now
};

// Appends 1-4 records to the first file that is damaged, missing, or valid with fewer than 840 games
// (a damaged one starts anew). Failed: a bad record, every file full, the folder name taken by a file,
// the file's name taken by a folder, or the write or rename failed (a full disk).
[[nodiscard]] AppendOutcome AppendHistory(
    const std::filesystem::path& folder, std::span<const HisStr> records, const HistoryStamp& stamp);

} // namespace corvane::storage
