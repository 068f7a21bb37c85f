#include "ChatText.h"

#include <algorithm>

#include "storage/Cp1251.h"

namespace corvane::online::chat {

namespace {

enum class Letters { Latin, LatinAndCyrillic };

// Classified in code page 1251, where each character is one byte.
bool Allowed(unsigned char byte, Letters letters)
{
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9')) return true;
    if (std::string_view("!(),-.@_").find(static_cast<char>(byte)) != std::string_view::npos) return true;
    if (letters == Letters::Latin) return false;
    constexpr unsigned char kYo = 0xA8, kYoSmall = 0xB8, kCyrillicFirst = 0xC0;
    return byte >= kCyrillicFirst || byte == kYo || byte == kYoSmall;
}

bool FieldValid(std::string_view utf8, std::size_t shortest, std::size_t longest, Letters letters)
{
    const std::string bytes = storage::Cp1251FromUtf8(utf8);
    // A character the code page lacks came back as "?", which no field allows.
    return bytes.size() >= shortest && bytes.size() <= longest
        && std::all_of(bytes.begin(), bytes.end(),
            [letters](char ch) { return Allowed(static_cast<unsigned char>(ch), letters); });
}

} // namespace

std::string ChatSafe(std::string_view utf8)
{
    std::string bytes = storage::Cp1251FromUtf8(utf8);
    for (char& ch : bytes)
        if (!Allowed(static_cast<unsigned char>(ch), Letters::LatinAndCyrillic)) ch = '_';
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

bool PersonalValid(std::string_view nick, std::string_view city)
{
    return FieldValid(nick, 2, 12, Letters::Latin) && FieldValid(city, 2, 15, Letters::LatinAndCyrillic);
}

} // namespace corvane::online::chat
