// The menu's badges: which reads each tick of the calendar timer asks for, and what their answers raise.
// News is looked at about every 30 seconds while the menu shows, the room about every 15 minutes; a
// raised badge stops its own checks until the player has looked.
#pragma once

#include <optional>

#include "ChatFiles.h"

namespace corvane::online::chat {

enum class Screen { Menu, Elsewhere };
enum class Game { None, Running };
enum class ChatWindow { Closed, Open };

// What a room read leads to.
enum class RoomNews {
    Nothing,
    Badge, // the badge goes up with "WToMenK"
    BadgeAndWindow, // and the chat window opens over the running game
};

struct DueReads {
    bool news = false;
    bool room = false;
};

class ChatWatch {
public:
    static constexpr int kNewsTicks = 3; // 30 s of 10-second ticks
    static constexpr int kRoomTicks = 90; // 15 minutes

    // One tick of the calendar timer; the first tick looks at both.
    DueReads Tick(Screen screen);

    // The news page's number (none: the fetch failed, no news) against the one last seen; true when the
    // badge went up.
    bool NewsRead(std::optional<int> pageNumber, int seen);
    // The room's newest number (none: the read failed) against the one last seen.
    RoomNews RoomRead(std::optional<int> newest, const ChatFile& file, Game game, ChatWindow window);

    // The news badge was clicked, the chat window was opened: their badges go down.
    void NewsOpened() { news_ = false; }
    void RoomSeen() { chat_ = false; }

    bool news() const { return news_; }
    bool chat() const { return chat_; }

private:
    long long ticks_ = 0;
    bool news_ = false;
    bool chat_ = false;
};

} // namespace corvane::online::chat
