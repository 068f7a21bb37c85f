/*
 * Turns a password into upper-case hex text and back by XOR with a key byte that depends on the
 * position; LoginPassword only replaces characters and uses no key. EncipherPassword and
 * DecipherPassword share KeyAt, so plain byte i always pairs with hex pair i and its key byte.
 */
#include "PasswordCipher.h"

namespace corvane::storage {

namespace {

constexpr unsigned kKey = 0x5A3C;
constexpr std::string_view kHex = "0123456789ABCDEF";

// Each position gets its own key byte, so a repeated letter does not show as a repeated pair.
unsigned char KeyAt(std::size_t index)
{
    // Even indexes take the key's low byte and odd indexes the byte above it, each plus index * 37
    // and cut to 8 bits; for index 3 that is (kKey >> 8) + 111, truncated.
    return static_cast<unsigned char>((kKey >> (index % 2 * 8)) + index * 37);
}

std::optional<unsigned> HexValue(char ch)
{
    // Lower-case a-f are folded to upper case, so deciphering accepts either case even though
    // enciphering writes only upper case.
    const std::size_t at = kHex.find(ch >= 'a' && ch <= 'f' ? static_cast<char>(ch - 'a' + 'A') : ch);
    if (at == std::string_view::npos) return std::nullopt;
    return static_cast<unsigned>(at);
}

} // namespace

std::string EncipherPassword(std::string_view plain)
{
    std::string out;
    out.reserve(plain.size() * 2);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // XOR with the same key byte undoes itself, which is all DecipherPassword relies on to
        // restore the byte.
        const auto byte = static_cast<unsigned char>(static_cast<unsigned char>(plain[i]) ^ KeyAt(i));
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0F];
    }
    return out;
}

std::optional<std::string> DecipherPassword(std::string_view enciphered)
{
    if (enciphered.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(enciphered.size() / 2);
    for (std::size_t i = 0; i < enciphered.size(); i += 2) {
        const std::optional<unsigned> high = HexValue(enciphered[i]);
        const std::optional<unsigned> low = HexValue(enciphered[i + 1]);
        if (!high || !low) return std::nullopt;
        // i / 2 is the plain byte's index, the same index KeyAt received when this pair was
        // written.
        out += static_cast<char>(static_cast<unsigned char>((*high << 4 | *low) ^ KeyAt(i / 2)));
    }
    return out;
}

std::string LoginPassword(std::string_view stored)
{
    std::string out(stored);
    for (char& ch : out)
        if (ch == ' ' || ch == '#' || ch == '$') ch = '-';
    return out;
}

} // namespace corvane::storage
