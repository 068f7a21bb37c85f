// How a chat message travels: a record field cannot hold a space, so every character outside the names'
// set becomes "_" on the way out, and every "_" is shown as a space on the way back.
#pragma once

#include <string>
#include <string_view>

namespace corvane::online::chat {

// The longest message the window takes, in characters.
inline constexpr int kMessageMax = 80;

// UTF-8 text with every character but the Latin and Cyrillic letters, the digits and ! ( ) , - . @ _
// made "_".
std::string ChatSafe(std::string_view utf8);

// A stored text as shown: every "_" a space.
std::string ChatShown(std::string_view stored);

// R10 of a message: its time, "_", its date, "_" and the game's title made safe.
std::string ChatStamp(std::string_view time, std::string_view date, std::string_view title);

// Whether the text holds anything but blanks: only such a text is sent.
bool HasWords(std::string_view utf8);

} // namespace corvane::online::chat
