// The characters a name may hold in the club's records (nick, city, e-mail, a chat line): Latin letters, digits,
// "!(),-.@_" and, where allowed, the Cyrillic letters. Never a space: the service's records split at spaces.
#pragma once

#include <string_view>

namespace corvane::storage {

enum class CyrillicLetters { Refused, Allowed };

constexpr bool IsCyrillicLetter(char32_t c)
{
    return (c >= U'А' && c <= U'я') || c == U'Ё' || c == U'ё';
}

constexpr bool IsNameCharacter(char32_t c, CyrillicLetters cyrillic)
{
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9')) return true;
    if (std::u32string_view(U"!(),-.@_").find(c) != std::u32string_view::npos) return true;
    return cyrillic == CyrillicLetters::Allowed && IsCyrillicLetter(c);
}

} // namespace corvane::storage
