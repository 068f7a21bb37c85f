/*
 * The chat rows ride on the world top-ten operations of table kChatTable.
 */
#include "ChatRoom.h"

#include "online/ServiceOperations.h"

namespace corvane::online {

std::optional<std::vector<TQelRecord>> ReadChatRoom(ServiceClient& client)
{
    std::vector<TQelRecord> rows;
    if (!ReadWorldTop(client, kChatTable, rows)) return std::nullopt;
    return rows;
}

ChatSendResult SendChatMessage(
    ServiceClient& client, const ChatSender& sender, std::string_view message, std::string_view stamp)
{
    // A failed first read ends the send before anything is written.
    const std::optional<std::vector<TQelRecord>> before = ReadChatRoom(client);
    if (!before) return {};
    // With the newest Score at 41 the row goes as 42; an empty room gives 1.
    TQelRecord row;
    // The service numbers the messages itself; the number sent is what the room showed plus one.
    row.Score = (before->empty() ? 0 : before->front().Score) + 1;
    row.Nick = sender.nick;
    row.City = sender.city;
    row.Country = sender.country;
    row.R07 = sender.sex;
    row.R09 = std::string(message);
    row.R10 = std::string(stamp);
    // An empty password sends no pw field; a -1 reply counts as failure, and the room is not read
    // again.
    if (WriteWorldTop(client, kChatTable, {}, row) == kNoValue) return {};
    return {ChatSend::Written, ReadChatRoom(client)};
}

} // namespace corvane::online
