/*
 * Keeps one tick counter and the two raised badges, and from them decides which reads are due and
 * what each answer raises.
 */
#include "ChatWatch.h"

namespace corvane::online::chat {

DueReads ChatWatch::Tick(Screen screen)
{
    // The count advances even while a badge is raised, so clearing the badge resumes the running
    // cadence instead of restarting it at zero.
    const long long tick = ticks_++;
    return {screen == Screen::Menu && !news_ && tick % kNewsTicks == 0, !chat_ && tick % kRoomTicks == 0};
}

bool ChatWatch::NewsRead(std::optional<int> pageNumber, int seen)
{
    if (!pageNumber || *pageNumber <= seen) return false;
    news_ = true;
    return true;
}

RoomNews ChatWatch::RoomRead(std::optional<int> newest, const ChatFile& file, Game game, ChatWindow window)
{
    if (!newest || *newest <= file.lastSeen) return RoomNews::Nothing;
    chat_ = true;
    const bool opens = game == Game::Running && file.onNew == NewMessage::OpensTheWindow && window == ChatWindow::Closed;
    return opens ? RoomNews::BadgeAndWindow : RoomNews::Badge;
}

} // namespace corvane::online::chat
