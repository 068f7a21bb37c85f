/*
 * Splits the service's plain-text replies into the pieces the record readers use: a substring test
 * for status words, a number after a chosen "$", and records whose fields are split at spaces or
 * "~". ReadRecord and ReadRecords find each "$" and hand its position to ReadRecordAt, so every
 * record shares one layout with an empty field 0. FieldAt turns an index past the end into nullopt
 * instead of an out-of-range read. No function keeps state between calls.
 */
#include "ReplyReading.h"

namespace corvane::online {

namespace {

// Cap on how many records ReadRecords collects; a longer list is cut after its tenth record.
constexpr std::size_t kMostRecords = 10;

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

} // namespace

bool HasStatusWord(std::string_view text, std::string_view word)
{
    // A plain case-sensitive substring search, so "no" also matches inside a longer word; callers
    // narrow the text searched when that matters.
    return text.find(word) != std::string_view::npos;
}

std::optional<long long> ReadValue(std::string_view reply, Dollar dollar)
{
    if (reply.empty()) return std::nullopt;
    // The reply's last character is its closing mark, never a digit of the value.
    const std::size_t end = reply.size() - 1;
    std::size_t at = reply.find('$');
    if (dollar == Dollar::Last) {
        // The last "$" that opens a value: a closing "$" after it opens nothing.
        at = reply.rfind('$');
        // Example: "$3$25$" (end = 5): the last "$" at 5 has no digit before the end, so the
        // search steps back to the "$" at 2 and reads 25; Dollar::First reads 3 from the "$" at 0.
        while (at != std::string_view::npos && !(at + 1 < end && IsDigit(reply[at + 1])))
            at = at == 0 ? std::string_view::npos : reply.rfind('$', at - 1);
        // No "$" opens a value: fall back to the last one, which then yields no digit and so
        // nullopt.
        if (at == std::string_view::npos) at = reply.rfind('$');
    }
    if (at == std::string_view::npos) return std::nullopt;
    long long value = 0;
    std::size_t digits = 0;
    for (std::size_t i = at + 1; i < end && IsDigit(reply[i]); ++i) {
        // Far beyond any value the service keeps: a garbled reply, not a number.
        if (++digits > 18) return std::nullopt;
        // With at most eighteen digits the value stays under 10^18, within long long, so this step
        // cannot overflow.
        value = value * 10 + (reply[i] - '0');
    }
    // A "$" followed by a non-digit, or by the closing character only, gives no value.
    if (digits == 0) return std::nullopt;
    return value;
}

std::vector<std::string> ReadRecordAt(std::string_view reply, std::size_t dollarAt, char closing)
{
    // A position past the end yields an empty record, without even the field at index 0.
    if (dollarAt >= reply.size()) return {};
    const std::size_t start = dollarAt + 1;
    std::size_t end = reply.find(closing, start);
    // Without its closing mark the record runs up to the second-to-last character.
    if (end == std::string_view::npos) end = reply.size() - 1;
    // When `dollarAt` is the last character the fallback end lies before the start; clamping gives
    // an empty text.
    if (end < start) end = start;
    // The framing spaces make the split yield an empty piece at index 0 and stop at the trailing
    // space. Example: "$ann Oslo$" gives " ann Oslo " and the fields "", "ann", "Oslo"; two spaces
    // in a row give an empty field between them, and an empty record gives {"", ""}.
    const std::string framed = " " + std::string(reply.substr(start, end - start)) + " ";
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (;;) {
        const std::size_t space = framed.find(' ', from);
        fields.emplace_back(framed.substr(from, space - from));
        // The trailing framing space ends the loop without adding an empty last field.
        if (space == std::string::npos || space + 1 == framed.size()) break;
        from = space + 1;
    }
    return fields;
}

std::vector<std::string> ReadTildeRecordAt(std::string_view reply, std::size_t dollarAt)
{
    if (dollarAt >= reply.size()) return {};
    const std::size_t start = dollarAt + 1;
    std::size_t end = reply.find('$', start);
    if (end == std::string_view::npos) end = reply.size() - 1;
    if (end < start) end = start;
    const std::string_view text = reply.substr(start, end - start);
    // Index 0 is seeded empty to match ReadRecordAt's layout, so field numbers agree between the
    // two readers. Example: "$Dan~~x$" gives "", "Dan", "", "x".
    std::vector<std::string> fields{std::string()};
    std::size_t from = 0;
    for (;;) {
        const std::size_t tilde = text.find('~', from);
        fields.emplace_back(text.substr(from, tilde == std::string_view::npos ? std::string_view::npos : tilde - from));
        if (tilde == std::string_view::npos) break;
        from = tilde + 1;
    }
    return fields;
}

std::vector<std::string> ReadRecord(std::string_view reply, char closing)
{
    const std::size_t at = reply.find('$');
    // No "$" means no record at all, not a record of empty fields.
    if (at == std::string_view::npos) return {};
    return ReadRecordAt(reply, at, closing);
}

std::vector<std::vector<std::string>> ReadRecords(std::string_view reply, char closing)
{
    std::vector<std::vector<std::string>> records;
    std::size_t at = reply.find('$');
    while (at != std::string_view::npos && records.size() < kMostRecords) {
        // The close is looked up first so the loop can stop after a record whose closing mark is
        // missing.
        const std::size_t close = reply.find(closing, at + 1);
        records.push_back(ReadRecordAt(reply, at, closing));
        if (close == std::string_view::npos) break;
        // With "*" closing, the search resumes right after this "$", so a "$" inside a record
        // starts the next one; with "$" closing, it resumes past the closing "$" so that mark is
        // not taken as an opening. Example with "*": "$a*$b*" gives records from positions 0 and
        // 3.
        at = reply.find('$', closing == '$' ? close + 1 : at + 1);
    }
    return records;
}

std::optional<std::string> FieldAt(const std::vector<std::string>& fields, std::size_t index)
{
    if (index >= fields.size()) return std::nullopt;
    return fields[index];
}

} // namespace corvane::online
