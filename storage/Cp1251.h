// The one-byte Cyrillic code page (1251) of the program's files, converted to and from UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace corvane::storage {

// UTF-8 text in code page 1251; a character the code page lacks, or a malformed sequence, becomes "?".
std::string Cp1251FromUtf8(std::string_view utf8);

// Code-page-1251 bytes as UTF-8; the one byte the code page leaves undefined (0x98) becomes "?".
std::string Utf8FromCp1251(std::string_view cp1251);

} // namespace corvane::storage
