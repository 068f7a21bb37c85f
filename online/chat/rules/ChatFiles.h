// The two files that remember between runs what the player has seen: "QelChatQel.ini" (the last message
// seen and the chat window's two choices) and "QelNewsQel.ini" (the last news item seen). Both lie in the
// folder above the program's, shared by the games installed side by side.
#pragma once

#include <filesystem>
#include <string_view>

namespace corvane::online::chat {

inline constexpr std::string_view kChatFileName = "QelChatQel.ini";
inline constexpr std::string_view kNewsFileName = "QelNewsQel.ini";

enum class MessageOrder { NewestFirst, LastAtBottom };
enum class NewMessage { WaitsForTheBadge, OpensTheWindow };

struct ChatFile {
    int lastSeen = 1;
    MessageOrder order = MessageOrder::NewestFirst;
    NewMessage onNew = NewMessage::WaitsForTheBadge;

    bool operator==(const ChatFile&) const = default;
};

// The chat file; a missing one is created with its defaults ("1", "0", "0"). A line that is not what
// it should be keeps its default, so a damaged file never stops the chat.
ChatFile LoadChatFile(const std::filesystem::path& path);
// Rewrites the file in one step; false when it could not be written (the old one stays).
bool SaveChatFile(const std::filesystem::path& path, const ChatFile& file);

// The last news number seen; 0 without a readable file.
int LoadNewsFile(const std::filesystem::path& path);
bool SaveNewsFile(const std::filesystem::path& path, int number);

} // namespace corvane::online::chat
