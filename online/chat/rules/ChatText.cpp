#include "ChatText.h"

#include <algorithm>
#include <string_view>

#include "storage/Cp1251.h"

namespace corvane::online::chat {

namespace {

// Classified in code page 1251, where each character is one byte.
bool Allowed(unsigned char byte)
{
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9')) return true;
    if (std::string_view("!(),-.@_").find(static_cast<char>(byte)) != std::string_view::npos) return true;
    constexpr unsigned char kYo = 0xA8, kYoSmall = 0xB8, kCyrillicFirst = 0xC0;
    return byte >= kCyrillicFirst || byte == kYo || byte == kYoSmall;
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
