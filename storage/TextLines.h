// Lines of the program's text files: split on reading, joined with CR LF on writing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane::storage {

inline constexpr std::string_view kLineEnd = "\r\n";

// The lines of a text: CR LF, a lone CR or a lone LF ends a line; text after the last line end is a
// last line only when it is not empty.
std::vector<std::string> SplitLines(std::string_view text);

// The text with every CR and LF made a blank: a line break inside a field would shift the lines after it.
std::string OnOneLine(std::string text);

// Each line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

} // namespace corvane::storage
