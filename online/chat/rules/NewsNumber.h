// The news page carries its newest item's number as "QelNews" and five digits.
#pragma once

#include <string_view>

namespace corvane::online::chat {

// The five characters after the first "QelNews" as a number; 0 when the marker is missing or they are
// not five digits.
int NewsNumber(std::string_view page);

} // namespace corvane::online::chat
