#include "Cp1251.h"

#include "Iconv.h"

namespace corvane::storage {

namespace {

// Both encodings agree on ASCII, which most fields are: no converter is needed for it.
bool IsAscii(std::string_view text)
{
    for (const char ch : text)
        if (static_cast<unsigned char>(ch) >= 0x80) return false;
    return true;
}

} // namespace

std::string Cp1251FromUtf8(std::string_view utf8)
{
    if (IsAscii(utf8)) return std::string(utf8);
    const Iconv converter("CP1251", "UTF-8");
    return converter.Convert(utf8, 0);
}

std::string Utf8FromCp1251(std::string_view cp1251)
{
    if (IsAscii(cp1251)) return std::string(cp1251);
    const Iconv converter("UTF-8", "CP1251");
    return converter.Convert(cp1251, 1);
}

} // namespace corvane::storage
