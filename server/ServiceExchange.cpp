/*
 * Small helpers for operations: a refusal as a reply that sets no session, strict parsing of
 * integers and reals, and the case-folded key of a nick.
 */
#include "ServiceExchange.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace corvane::server {

ServiceReply Refused(Refusal refusal)
{
    return {RefusalReply(refusal), {}};
}

std::optional<std::int64_t> ParseInteger(std::string_view text, std::int64_t min, std::int64_t max)
{
    if (text.empty() || text.size() > 19) return std::nullopt;
    if (text.front() == '+') return std::nullopt;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars must consume the whole text: "12a" and " 5" fail, while "-5" parses. A value that
    // overflows int64 is reported by from_chars as an error.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < min || value > max) return std::nullopt;
    return value;
}

std::optional<double> ParseReal(std::string_view text)
{
    if (text.empty() || text.size() > 32) return std::nullopt;
    std::string plain;
    bool point = false;
    bool digits = false;
    // Only an optional leading "-", digits and one "." or "," pass. "1,5" becomes 1.5; "-" or "."
    // alone fails for lack of digits, and "1e3" fails.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '-' && i == 0) {
            plain += ch;
        } else if ((ch == '.' || ch == ',') && !point) {
            point = true;
            plain += '.';
        } else if (ch >= '0' && ch <= '9') {
            digits = true;
            plain += ch;
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    const double value = std::strtod(plain.c_str(), nullptr);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::string NickKey(std::string_view nick)
{
    std::string key(nick);
    // Only ASCII letters are lowered, so "Bob" and "BOB" both give "bob", while non-ASCII letters
    // keep their case.
    for (char& ch : key)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return key;
}

} // namespace corvane::server
