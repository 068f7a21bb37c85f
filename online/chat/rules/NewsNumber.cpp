/*
 * Finds the first case-sensitive "QelNews" in the page and reads exactly the five characters after
 * it as a decimal number.
 */
#include "NewsNumber.h"

#include <algorithm>

namespace corvane::online::chat {

int NewsNumber(std::string_view page)
{
    constexpr std::string_view kMarker = "QelNews";
    constexpr std::size_t kDigits = 5;
    const std::size_t at = page.find(kMarker);
    // Once found, the marker lies inside the page, so this subtraction cannot wrap.
    if (at == std::string_view::npos || page.size() - at - kMarker.size() < kDigits) return 0;
    const std::string_view digits = page.substr(at + kMarker.size(), kDigits);
    if (!std::all_of(digits.begin(), digits.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) return 0;
    int number = 0;
    for (const char ch : digits) number = number * 10 + (ch - '0');
    return number;
}

} // namespace corvane::online::chat
