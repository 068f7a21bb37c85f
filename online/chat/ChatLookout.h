// The periodic look at the chat room and the news page on each tick of the menu's calendar timer, and
// the two badges it raises. The room is read through the client (the window keeps painting while it
// waits); the news page comes in the background and raises its badge when it arrives.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "online/ServiceClient.h"
#include "online/chat/NewsReader.h"
#include "online/chat/rules/ChatWatch.h"
#include "online/rules/ServiceRecords.h"

namespace corvane::online::chat {

class ChatLookout {
public:
    // folder: where the chat and news files lie; newsAddress: the news page.
    ChatLookout(ServiceClient& client, std::filesystem::path folder, std::string newsAddress);

    // Called when the news badge went up after a tick.
    void SetNewsRaised(std::function<void()> raised) { newsRaised_ = std::move(raised); }

    // One tick: the reads that are due. What the room's read led to is answered; the news, later.
    RoomNews Tick(Screen screen, Game game, ChatWindow window);

    // The news badge was clicked: the number of the page read is remembered as seen.
    void NewsOpened();
    // The chat window showed the room.
    void RoomSeen() { watch_.RoomSeen(); }

    bool news() const { return watch_.news(); }
    bool chat() const { return watch_.chat(); }
    const std::string& newsAddress() const { return newsAddress_; }
    std::filesystem::path ChatFilePath() const { return folder_ / kChatFileName; }
    std::filesystem::path NewsFilePath() const { return folder_ / kNewsFileName; }
    bool NewsBusy() const { return news_.Busy(); }
    // The room as the last tick read it (nothing when that read failed or none was due).
    const std::optional<std::vector<TQelRecord>>& room() const { return room_; }

private:
    ServiceClient& client_;
    std::filesystem::path folder_;
    std::string newsAddress_;
    NewsReader news_;
    std::optional<std::vector<TQelRecord>> room_;
    ChatWatch watch_;
    int pageNumber_ = 0; // the news page's number as last read
    std::function<void()> newsRaised_;
};

} // namespace corvane::online::chat
