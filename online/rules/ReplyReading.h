// Reading the service's short plain-text replies: status words, single values, records and lists.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::online {

// Which "$" a single value follows.
enum class Dollar { First, Last };

// Whether a two-character status word ("ok", "is", "no") occurs anywhere in the text, case as written.
bool HasStatusWord(std::string_view text, std::string_view word);

// The decimal digits after the chosen "$" (for Last, the last "$" a digit follows, so a closing "$" is
// passed over), never the reply's last character; nullopt without a "$" or without a digit.
std::optional<long long> ReadValue(std::string_view reply, Dollar dollar);

// The fields of the record that starts after the "$" at `dollarAt`: the text up to `closing` (or up to the
// reply's second-to-last character) framed by one space each side and split at every single space.
// Index 0 is the empty piece before the first space, so the record's first field has index 1.
std::vector<std::string> ReadRecordAt(std::string_view reply, std::size_t dollarAt, char closing);

// The "~"-separated fields after the "$" at `dollarAt` up to the next "$" (or the reply's second-to-last
// character), with the empty piece at index 0 as in a space-separated record.
std::vector<std::string> ReadTildeRecordAt(std::string_view reply, std::size_t dollarAt);

// The record after the first "$"; empty when the reply has none.
std::vector<std::string> ReadRecord(std::string_view reply, char closing);

// Every "$" starts a record, up to ten of them; with "$" as the closing mark the next record starts at the
// "$" after the one that closed the record before.
std::vector<std::vector<std::string>> ReadRecords(std::string_view reply, char closing);

// Field `index` of a record, or nullopt when the record is shorter.
std::optional<std::string> FieldAt(const std::vector<std::string>& fields, std::size_t index);

} // namespace corvane::online
