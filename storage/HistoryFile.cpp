/*
 * Reads, checks and appends the numbered history files. ReadHistoryText adds up line sums until
 * the "$" end line and needs the next line to hold those totals. LoadHistoryFile reads the bytes
 * with a size cap and passes them to ReadHistoryText, and CheckHistoryFile adds the game count and
 * modification date. AppendHistory scans numbers from 1 and takes the first file that is not both
 * valid and full. It then rebuilds the end and sums lines from the bytes and replaces that file.
 */
#include "HistoryFile.h"

#include <chrono>

#include "FileBytes.h"
#include "FixedFields.h"
#include "HistoryLine.h"
#include "TextLines.h"

namespace corvane::storage {

namespace fs = std::filesystem;

namespace {

// 840 games of 116 bytes are under 100 KB; a far larger file is not a history file.
constexpr std::size_t kLargestHistoryFile = 4 << 20;
// At most four records are taken per append.
constexpr std::size_t kMostRecords = 4;

// Goes from the file clock to the system clock and then to time_t, giving the local short date; an
// unreadable time gives an empty string.
std::string FileDate(const fs::path& file)
{
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(file, error);
    if (error) return "";
    const auto system = std::chrono::file_clock::to_sys(written);
    return ShortDate(std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(system)));
}

// The three totals in positions 1-10, 11-20 and 21-30 of the sums line.
bool SumsMatch(std::string_view line, const ByteSums& totals)
{
    // A line that is too short, or any field that does not parse, fails the match.
    if (line.size() < kSumsLineLength) return false;
    const auto all = ParseDecimal(Field(line, 1, 10));
    const auto even = ParseDecimal(Field(line, 11, 10));
    const auto third = ParseDecimal(Field(line, 21, 10));
    return all && even && third && ByteSums {*all, *even, *third} == totals;
}

} // namespace

fs::path HistoryFilePath(const fs::path& folder, int number)
{
    return folder / ("Corvix_I" + ZeroPadded(number, 4) + ".hst");
}

HistoryContent ReadHistoryText(std::string_view bytes)
{
    HistoryContent content;
    std::vector<std::string> lines = SplitLines(bytes);
    ByteSums totals;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Any line under 114 characters before the end line makes the whole file invalid.
        if (lines[i].size() < kHistoryLineLength) return {};
        totals += LineSums(lines[i]);
        // The end line's own sums are added before this test, so the sums line totals cover the
        // end line too.
        if (lines[i][0] != '$') {
            content.gameLines.push_back(std::move(lines[i]));
            continue;
        }
        // Valid only when a sums line follows the end line; any lines after the sums line are
        // ignored. An invalid file hands back no game lines.
        content.valid = i + 1 < lines.size() && SumsMatch(lines[i + 1], totals);
        if (!content.valid) content.gameLines.clear();
        return content;
    }
    // Text with no "$" line is invalid.
    return {};
}

HistoryContent LoadHistoryFile(const fs::path& folder, int number)
{
    const FileRead read = ReadFileBytes(HistoryFilePath(folder, number), kLargestHistoryFile);
    // Any read status other than Read gives empty, invalid content.
    if (read.status != ReadStatus::Read) return {};
    return ReadHistoryText(read.bytes);
}

HistoryCheck CheckHistoryFile(const fs::path& folder, int number)
{
    const HistoryContent content = LoadHistoryFile(folder, number);
    if (!content.valid) return {};
    return {true, static_cast<int>(content.gameLines.size()), FileDate(HistoryFilePath(folder, number))};
}

AppendOutcome AppendHistory(
    const fs::path& folder, std::span<const HisStr> records, const HistoryStamp& stamp)
{
    // An empty batch, more than four records, or a kind above Net fails with number 0.
    if (records.empty() || records.size() > kMostRecords) return {};
    for (const HisStr& record : records)
        if (record.Ac > GameKind::Net) return {};

    for (int number = 1; number <= kLastHistoryFile; ++number) {
        HistoryContent content = LoadHistoryFile(folder, number);
        // Only a valid full file is skipped. A missing or damaged one has no game lines here, so
        // it is rewritten holding just the new records.
        if (content.valid && content.gameLines.size() >= static_cast<std::size_t>(kGamesPerHistoryFile))
            continue;
        std::vector<std::string> lines = std::move(content.gameLines);
        for (const HisStr& record : records)
            lines.push_back(GameLineText(record, stamp));
        // Counts the old and new game lines before the end line is added, e.g. 838 old plus 2 new
        // gives 840.
        const int games = static_cast<int>(lines.size());
        lines.push_back(EndLineText());
        // The totals come from the bytes, as the check computes them, so a file the program writes
        // always passes its own check.
        ByteSums totals;
        for (const std::string& line : lines)
            totals += LineSums(line);
        lines.push_back(SumsLineText(totals));
        lines.emplace_back();

        std::error_code error;
        // An error here, such as a file holding the folder's name, fails with this file's number.
        fs::create_directories(folder, error);
        if (error || !ReplaceFile(HistoryFilePath(folder, number), JoinLines(lines)))
            return {HistoryWrite::Failed, number, 0};
        return {HistoryWrite::Written, number, games};
    }
    // All 9999 files are full.
    return {};
}

} // namespace corvane::storage
