// The club's chat and news for the main window: the chat window over the game's service client, the
// menu's look at the room and the news page on each calendar tick, and the two badges.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>
#include <QString>
#include <QUrl>

#include "engine/Sounds.h"
#include "online/chat/ChatLookout.h"
#include "online/chat/TFormChat.h"
#include "presentation/online/ChatDesk.h"
#include "storage/Settings.h"
#include "windows/DialogLook.h"

class QWidget;

namespace corvane {

class ChatBridge final : public ChatDesk {
public:
    struct Setup {
        std::filesystem::path folder; // where "QelChatQel.ini" and "QelNewsQel.ini" lie
        std::string newsAddress; // the news page
        std::function<QWidget*()> parent;
        std::function<windows::DialogLook()> look;
        std::function<storage::Settings()> settings; // the personal data and the language, read when used
        std::function<void(Sound)> play;
        std::function<void(const QString&)> notice;
        // The personal data window; none: the chat window's button shows the data.
        std::function<void()> editPersonal;
        // Opens a page in the browser; none: the system's default browser.
        std::function<void(const QUrl&)> browse;
    };

    ChatBridge(online::ServiceClient& client, Setup setup);

    void OpenChat() override;
    void OpenNews() override;
    void CalendarTick(DeskScreen screen) override;
    ChatBadges Badges() const override;
    void SetBadgesChanged(std::function<void()> changed) override { changed_ = std::move(changed); }

    // The personal data the messages go under, as the service takes it.
    static online::ChatSender Personal(const storage::Settings& settings);

private:
    // Opens the window (or raises it) with the room read already, or reads it when there is none.
    void Open(const std::optional<std::vector<online::TQelRecord>>& room);
    void Changed() const
    {
        if (changed_) changed_();
    }

    online::ServiceClient& client_;
    Setup setup_;
    online::chat::ChatLookout lookout_;
    QPointer<online::chat::TFormChat> window_;
    std::function<void()> changed_;
};

} // namespace corvane
