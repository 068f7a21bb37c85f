/*
 * Builds the reply strings the game reads. Each field is cleaned by ReplyField and the fields are
 * joined after a "$", with a closing character ending each value or record.
 */
#include "ReplyText.h"

#include <cmath>
#include <cstdio>

namespace corvane::server {

std::string ReplyField(std::string_view text)
{
    if (text.empty()) return "#";
    std::string out(text);
    for (char& ch : out) {
        const auto byte = static_cast<unsigned char>(ch);
        // Bytes from 0x80 up stay as they are, so UTF-8 letters pass intact; "a b$c" becomes
        // "a_b_c".
        if (byte < 0x20 || byte == 0x7f || ch == ' ' || ch == '$' || ch == '*' || ch == '~') ch = '_';
    }
    return out;
}

std::string ReplyReal(double value)
{
    // NaN, the infinities and magnitudes below 0.00001 all print as "0".
    if (!std::isfinite(value) || std::fabs(value) < 0.00001) return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.5f", value);
    std::string text(buffer);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string ValueReply(std::int64_t value)
{
    // A negative value is sent as "$0".
    return "$" + std::to_string(value < 0 ? 0 : value) + "\n";
}

std::string RecordReply(const std::vector<std::string>& fields, char closing)
{
    std::string out = "$";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ' ';
        out += ReplyField(fields[i]);
    }
    // With no fields the reply is "$" followed by the closing character.
    out += closing;
    return out;
}

std::string TildeRecordReply(const std::vector<std::string>& fields)
{
    std::string out = "$";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += '~';
        out += ReplyField(fields[i]);
    }
    out += '$';
    return out;
}

} // namespace corvane::server
