// The reply shapes the game reads: a value after "$", records after "$" with fields split at single spaces
// (or at "~" for the profile). Every value and record ends with a closing character, so the reply's last
// character is never part of one, and fields are cleaned so they cannot break the split or close a record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::server {

// A field as it can travel: "#" for an empty one; a space, "$", "*", "~" or a control character as "_".
std::string ReplyField(std::string_view text);

// A real in plain decimal notation with "."; a magnitude below 0.00001 is 0.
std::string ReplyReal(double value);

// "$<value>" closed by a line break; the value is never negative (the game reads digits only).
std::string ValueReply(std::int64_t value);

// "$f1 f2 …" closed by `closing` ("$" or "*"); a list of records is the records one after another.
std::string RecordReply(const std::vector<std::string>& fields, char closing);

// "$f1~f2~…$" for the profile.
std::string TildeRecordReply(const std::vector<std::string>& fields);

} // namespace corvane::server
