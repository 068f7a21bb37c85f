/*
 * Checks account fields one character at a time. UTF-8 text is decoded a code point at a time, and
 * each one must be an allowed Latin character, or a Cyrillic letter where the field permits it.
 * The character count must also fall in the field's range. Each field function sets its own range
 * and alphabet; email also needs an "@", while sex and country code are fixed patterns.
 */
#include "FieldRules.h"

#include <optional>
#include <string>

namespace corvane::server {

namespace {

bool LatinAllowed(char32_t ch)
{
    if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9')) return true;
    return std::u32string_view(U"!(),-.@_").find(ch) != std::u32string_view::npos;
}

bool Cyrillic(char32_t ch)
{
    // А through я, plus Ё and ё, which lie outside that block.
    return (ch >= 0x0410 && ch <= 0x044F) || ch == 0x0401 || ch == 0x0451;
}

// The next character of UTF-8 text; nothing for a malformed sequence.
std::optional<char32_t> NextChar(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    char32_t ch = lead;
    // Example: "Ж" is 0xD0 0x96; the lead keeps 0x10 and the continuation adds 0x16, giving (0x10
    // << 6) | 0x16 = 0x416.
    if (lead >= 0x80) {
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            ch = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            ch = lead & 0x0F;
        } else {
            // A stray continuation byte in lead position lands here as well.
            return std::nullopt; // the allowed letters all fit in three bytes
        }
    }
    if (at + length > text.size()) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        ch = (ch << 6) | (next & 0x3F);
    }
    at += length;
    return ch;
}

} // namespace

bool FieldAllowed(std::string_view utf8, std::size_t min, std::size_t max, Letters letters)
{
    // Counts characters, not bytes, so a two-byte Cyrillic letter counts once; empty text counts 0
    // and fails every minimum used here.
    std::size_t count = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::optional<char32_t> ch = NextChar(utf8, at);
        if (!ch) return false;
        const bool allowed = LatinAllowed(*ch) || (letters == Letters::LatinAndCyrillic && Cyrillic(*ch));
        if (!allowed) return false;
        ++count;
    }
    return count >= min && count <= max;
}

bool ValidNick(std::string_view nick)
{
    return FieldAllowed(nick, 2, 12, Letters::Latin);
}

bool ValidPassword(std::string_view password)
{
    return FieldAllowed(password, 4, 12, Letters::Latin);
}

bool ValidCity(std::string_view city)
{
    return FieldAllowed(city, 2, 15, Letters::LatinAndCyrillic);
}

bool ValidEmail(std::string_view email)
{
    if (!FieldAllowed(email, 2, 30, Letters::Latin)) return false;
    const std::size_t at = email.find('@');
    // An "@" must be present and neither end may be "@": "a@b" passes, "@ab" and "ab@" do not.
    return at != std::string_view::npos && email.front() != '@' && email.back() != '@';
}

bool ValidSex(std::string_view sex)
{
    return sex == "M" || sex == "F";
}

bool ValidCountryCode(std::string_view code)
{
    const auto digit = [](char ch) { return ch >= '0' && ch <= '9'; };
    return code.size() == 5 && code[0] >= '1' && code[0] <= '6' && code[1] == '-' && digit(code[2]) &&
           digit(code[3]) && digit(code[4]);
}

} // namespace corvane::server
