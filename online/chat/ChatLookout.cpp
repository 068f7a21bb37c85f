/*
 * Drives ChatWatch from the menu timer: on each Tick it asks the watch which reads are due, starts
 * a background news fetch when none is in flight, and reads the room through the client while the
 * window keeps painting.
 */
#include "ChatLookout.h"

#include "online/chat/ChatRoom.h"
#include "online/chat/rules/ChatRoomPlan.h"
#include "online/chat/rules/NewsNumber.h"

namespace corvane::online::chat {

ChatLookout::ChatLookout(ServiceClient& client, std::filesystem::path folder, std::string newsAddress)
    : client_(client)
    , folder_(std::move(folder))
    , newsAddress_(std::move(newsAddress))
{
    // The chat file is there from the first run on, with its defaults.
    LoadChatFile(ChatFilePath());
}

RoomNews ChatLookout::Tick(Screen screen, Game game, ChatWindow window)
{
    const DueReads due = watch_.Tick(screen);
    // A news fetch still on its way is not started again; its callback raises the badge when it
    // lands.
    if (due.news && !news_.Busy()) {
        news_.Fetch(newsAddress_, [this](std::optional<std::string> page) {
            if (!page) return; // a failed fetch is no news
            pageNumber_ = NewsNumber(*page);
            if (watch_.NewsRead(pageNumber_, LoadNewsFile(NewsFilePath())) && newsRaised_) newsRaised_();
        });
    }
    // Cleared first so that room() never shows an earlier tick's rows.
    room_.reset();
    if (!due.room) return RoomNews::Nothing;
    room_ = ReadChatRoom(client_);
    return watch_.RoomRead(room_ ? NewestNumber(*room_) : std::nullopt, LoadChatFile(ChatFilePath()), game, window);
}

void ChatLookout::NewsOpened()
{
    // Zero means no page number has been read yet, so nothing is saved.
    if (pageNumber_ > 0) SaveNewsFile(NewsFilePath(), pageNumber_);
    watch_.NewsOpened();
}

} // namespace corvane::online::chat
