// The club's chat and news as the main window sees them: the chat window, the news page and the
// menu's two badges. The game wires the real one; without one (tests, no club) there is neither.
#pragma once

#include <functional>

namespace corvane {

enum class DeskScreen { Menu, Table };
enum class Badge { Quiet, New };

struct ChatBadges {
    Badge news = Badge::Quiet;
    Badge chat = Badge::Quiet;
};

class ChatDesk {
public:
    virtual ~ChatDesk() = default;
    // The pop-up menu's "Chat" and the chat badge: the chat window opens, or comes to the front.
    virtual void OpenChat() = 0;
    // The news badge: the news page in the browser.
    virtual void OpenNews() = 0;
    // A tick of the calendar timer, over the menu or over a game.
    virtual void CalendarTick(DeskScreen screen) = 0;
    virtual ChatBadges Badges() const = 0;
    // Called whenever a badge goes up or down (a tick's read, news that came later, a click).
    virtual void SetBadgesChanged(std::function<void()> changed) = 0;
};

} // namespace corvane
