#include "ChatText.h"

#include <algorithm>
#include <string_view>

#include "storage/Cp1251.h"
#include "storage/NameCharacters.h"

namespace corvane::online::chat {

namespace {

// Classified in code page 1251, where each character is one byte: only the bytes of the letters a name may
// hold need their character; any other byte stands for one that is not allowed.
bool Allowed(unsigned char byte)
{
    constexpr unsigned char kYo = 0xA8, kYoSmall = 0xB8, kCyrillicFirst = 0xC0;
    char32_t c = 0;
    if (byte < 0x80) c = byte;
    else if (byte >= kCyrillicFirst) c = U'А' + (byte - kCyrillicFirst);
    else if (byte == kYo) c = U'Ё';
    else if (byte == kYoSmall) c = U'ё';
    return storage::IsNameCharacter(c, storage::CyrillicLetters::Allowed);
}

} // namespace

std::string ChatSafe(std::string_view utf8)
{
    std::string bytes = storage::Cp1251FromUtf8(utf8);
    for (char& ch : bytes)
        if (!Allowed(static_cast<unsigned char>(ch))) ch = '_';
    return storage::Utf8FromCp1251(bytes);
}

std::string ChatShown(std::string_view stored)
{
    std::string shown(stored);
    std::replace(shown.begin(), shown.end(), '_', ' ');
    return shown;
}

std::string ChatStamp(std::string_view time, std::string_view date, std::string_view title)
{
    return std::string(time) + "_" + std::string(date) + "_" + ChatSafe(title);
}

bool HasWords(std::string_view utf8)
{
    return utf8.find_first_not_of(" \t\r\n") != std::string_view::npos;
}

} // namespace corvane::online::chat
