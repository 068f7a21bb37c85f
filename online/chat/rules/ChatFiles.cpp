/*
 * Reads and writes the small number files the chat keeps between runs. Each load reads the first
 * lines through FirstLines, which yields none on a failed read, and parses each line with
 * NumberLine, so an unreadable or malformed line keeps its field's default. Only the chat file is
 * created when it is missing.
 */
#include "ChatFiles.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "storage/FileBytes.h"
#include "storage/TextLines.h"

namespace corvane::online::chat {

namespace {

constexpr std::size_t kChatLines = 3;
constexpr std::size_t kLongestLine = 64;

std::vector<std::string> FirstLines(const std::filesystem::path& path, std::size_t count)
{
    const storage::FileRead read = storage::ReadFirstLines(path, count, kLongestLine);
    if (read.status != storage::ReadStatus::Read) return {};
    return storage::SplitLines(read.bytes);
}

// A whole non-negative number, blanks around it allowed.
std::optional<int> NumberLine(const std::vector<std::string>& lines, std::size_t index)
{
    if (index >= lines.size()) return std::nullopt;
    std::string_view text = lines[index];
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    int value = 0;
    // The whole trimmed text must parse: "7x" stops early, "" and "x" fail, and "99999999999999"
    // overflows int; "-5" parses, but value < 0 refuses it.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

} // namespace

ChatFile LoadChatFile(const std::filesystem::path& path)
{
    std::error_code error;
    // Only a file known to be absent is created; when exists itself fails, the read below runs and
    // yields the defaults.
    if (!std::filesystem::exists(path, error) && !error) {
        const ChatFile fresh;
        SaveChatFile(path, fresh);
        return fresh;
    }
    const std::vector<std::string> lines = FirstLines(path, kChatLines);
    ChatFile file;
    if (const auto seen = NumberLine(lines, 0)) file.lastSeen = *seen;
    // This compares the optional with 1, so none or any other number, "2" included, keeps the
    // default.
    if (NumberLine(lines, 1) == 1) file.order = MessageOrder::LastAtBottom;
    if (NumberLine(lines, 2) == 1) file.onNew = NewMessage::OpensTheWindow;
    return file;
}

bool SaveChatFile(const std::filesystem::path& path, const ChatFile& file)
{
    return storage::ReplaceFile(path,
        storage::JoinLines({std::to_string(file.lastSeen), file.order == MessageOrder::LastAtBottom ? "1" : "0",
            file.onNew == NewMessage::OpensTheWindow ? "1" : "0"}));
}

int LoadNewsFile(const std::filesystem::path& path)
{
    return NumberLine(FirstLines(path, 1), 0).value_or(0);
}

bool SaveNewsFile(const std::filesystem::path& path, int number)
{
    return storage::ReplaceFile(path, storage::JoinLines({std::to_string(number)}));
}

} // namespace corvane::online::chat
