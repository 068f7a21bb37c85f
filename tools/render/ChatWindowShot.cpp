/*
 * Paints the chat window with a fixed sample room and no live service. The window gets a client
 * aimed at a local address and a chat file in a temporary folder that marks message 40 as the last
 * one read. Four sample messages are then handed to it and the window is painted once through
 * Shot.
 */
#include "ChatWindowShot.h"

#include <QTemporaryDir>

#include "RenderCommands.h"
#include "online/chat/TFormChat.h"

namespace corvane::render {

namespace {

// Fills only the number, nick, city, country and text of a row, with the number in Score and the
// text in R09.
online::TQelRecord Message(int number, const char* nick, const char* city, const char* country, const char* text)
{
    online::TQelRecord row;
    row.Score = number;
    row.Nick = nick;
    row.City = city;
    row.Country = country;
    row.R09 = text;
    return row;
}

} // namespace

QImage ChatWindowShot(const windows::DialogLook& look)
{
    // No service: the sample room is shown as if read, the last two messages new.
    online::ServiceClient client(online::ServiceAddresses::Under("http://127.0.0.1:1"));
    // QTemporaryDir deletes the folder and the chat file when the function returns, which is after
    // the shot is taken.
    QTemporaryDir folder;
    online::chat::TFormChat::Setup setup;
    setup.chatFile = folder.filePath(QStringLiteral("QelChatQel.ini")).toStdString();
    setup.personal = [] { return online::ChatSender {"Incognito", "Moscow", "1-001", "M"}; };
    online::chat::SaveChatFile(setup.chatFile, {40});
    online::chat::TFormChat window(client, setup, look);
    window.TakeRoom(std::vector<online::TQelRecord> {
        Message(42, "Kari", "Oslo", "1-035", "Anyone_for_a_game_tonight?_I_am_on_from_eight."),
        Message(41, "Ivan", "Москва", "1-001", "Привет_всем!"),
        Message(40, "Amir", "Mostar", "1-007", "Good_game,_thanks!"),
        Message(39, "Snowdon", "Reno", "3-001", "Three_hands_is_harder_than_it_looks_(")});
    return Shot(window);
}

} // namespace corvane::render
