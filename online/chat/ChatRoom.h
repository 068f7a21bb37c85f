// The chat room the publisher's games share: the service keeps it as world top-ten table 100, one row a
// message, the newest first.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/ServiceClient.h"
#include "online/rules/ServiceRecords.h"

namespace corvane::online {

inline constexpr int kChatTable = 100;

// Who writes: the personal data of the world top ten.
struct ChatSender {
    std::string nick;
    std::string city;
    std::string country; // "continent-number", five characters
    std::string sex; // as the service takes it: "M" or "F"
};

enum class ChatSend { Written, Failed };

struct ChatSendResult {
    ChatSend outcome = ChatSend::Failed;
    // The room as read after the message went; none when that read failed or nothing was written.
    std::optional<std::vector<TQelRecord>> rows;
};

// The last ten messages, newest first; none when the read failed.
std::optional<std::vector<TQelRecord>> ReadChatRoom(ServiceClient& client);

// Reads the room, writes the message as the next number after its newest and reads the room again.
// `message` and `stamp` travel as they are: make them safe first (chat/ChatText.h).
ChatSendResult SendChatMessage(
    ServiceClient& client, const ChatSender& sender, std::string_view message, std::string_view stamp);

} // namespace corvane::online
