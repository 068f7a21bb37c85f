#include "Cp1251.h"

#include "Iconv.h"

namespace corvane::storage {

std::string Cp1251FromUtf8(std::string_view utf8)
{
    const Iconv converter("CP1251", "UTF-8");
    return converter.Convert(utf8, 0);
}

std::string Utf8FromCp1251(std::string_view cp1251)
{
    const Iconv converter("UTF-8", "CP1251");
    return converter.Convert(cp1251, 1);
}

} // namespace corvane::storage
