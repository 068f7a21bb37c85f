// The game's way of reading a reply, written from its rules alone: status words anywhere, a value after
// the first or the last "$" over digits but never the reply's last character, records after "$" up to a
// closing character split at single separators with index 0 before the first one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::server::testing {

enum class Dollar { First, Last };

inline bool HoldsWord(std::string_view reply, std::string_view word)
{
    return reply.find(word) != std::string_view::npos;
}

inline std::optional<std::int64_t> ReadValue(std::string_view reply, Dollar dollar)
{
    const std::size_t at = dollar == Dollar::First ? reply.find('$') : reply.rfind('$');
    if (at == std::string_view::npos) return std::nullopt;
    std::size_t end = at + 1;
    while (end + 1 < reply.size() && reply[end] >= '0' && reply[end] <= '9') ++end;
    if (end == at + 1) return std::nullopt;
    return std::stoll(std::string(reply.substr(at + 1, end - at - 1)));
}

// The record that starts after the "$" at `dollar`: fields[0] is the piece before the first separator.
inline std::vector<std::string> ReadRecordAt(std::string_view reply, std::size_t dollar, char closing, char separator)
{
    std::size_t end = reply.find(closing, dollar + 1);
    if (end == std::string_view::npos) end = reply.size() - 1;
    const std::string text = std::string(1, separator) + std::string(reply.substr(dollar + 1, end - dollar - 1)) +
                             std::string(1, separator);
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != separator) continue;
        fields.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    return fields;
}

inline std::vector<std::string> ReadRecord(std::string_view reply, char closing, char separator = ' ')
{
    const std::size_t dollar = reply.find('$');
    if (dollar == std::string_view::npos) return {};
    return ReadRecordAt(reply, dollar, closing, separator);
}

inline std::vector<std::vector<std::string>> ReadRecords(std::string_view reply, char closing)
{
    std::vector<std::vector<std::string>> records;
    for (std::size_t at = reply.find('$'); at != std::string_view::npos && records.size() < 10;
         at = reply.find('$', at + 1))
        records.push_back(ReadRecordAt(reply, at, closing, ' '));
    return records;
}

} // namespace corvane::server::testing
