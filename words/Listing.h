// Every text of one language as plain lines, for the probe and for checking translations by eye.
#pragma once

#include <string>

namespace corvane::words {

// One line per entry in table order, "<number>\t<text>" in UTF-8, with a line break shown as the two
// characters "\n"; then the line "end". Lines are joined by '\n' with none after "end".
std::string Listing(int language);

} // namespace corvane::words
