/*
 * Runs the club chat window and the news page for the main window. ChatLookout keeps the read
 * state of the room and of the news. Its news signal, the window's RoomSeen signal, OpenNews and
 * each tick with news all call Changed, so the badge listener reads Badges again. Only one chat
 * window exists at a time: the QPointer turns null once the window deletes itself on close, and
 * Open then builds a new one.
 */
#include "ChatBridge.h"

#include <QDesktopServices>

#include "windows/PersonalData.h"
#include "words/Texts.h"
#include "words/Words.h"

namespace corvane {

ChatBridge::ChatBridge(online::ServiceClient& client, Setup setup)
    : client_(client)
    , setup_(std::move(setup))
    , lookout_(client, setup_.folder, setup_.newsAddress)
{
    lookout_.SetNewsRaised([this] { Changed(); });
}

online::ChatSender ChatBridge::Personal(const storage::Settings& settings)
{
    const windows::PersonalData data = windows::PersonalDataOf(settings);
    // ServiceSex turns the personal sex setting into the form the service takes.
    return {data.nick, data.city, data.country, windows::ServiceSex(data.sex)};
}

void ChatBridge::OpenChat()
{
    Open(std::nullopt);
}

void ChatBridge::Open(const std::optional<std::vector<online::TQelRecord>>& room)
{
    // A window that is already open is only brought forward, and a room passed in is not shown in
    // it.
    if (window_) {
        window_->raise();
        window_->activateWindow();
        return;
    }
    const storage::Settings settings = setup_.settings ? setup_.settings() : storage::Settings {};
    online::chat::TFormChat::Setup chat;
    chat.chatFile = lookout_.ChatFilePath();
    // The settings are read again each time this runs, so personal data edited while the window is
    // open goes with the next message.
    chat.personal = [this] { return Personal(setup_.settings ? setup_.settings() : storage::Settings {}); };
    chat.editPersonal = setup_.editPersonal;
    chat.notice = setup_.notice;
    // The title uses the language as it was read when the window opened.
    chat.title = ToQString(words::Title(settings.language)).toStdString();
    // Not modal: the player may chat while a game goes on behind the window.
    window_ = new online::chat::TFormChat(client_, chat, setup_.look(), setup_.parent ? setup_.parent() : nullptr);
    window_->setAttribute(Qt::WA_DeleteOnClose);
    window_->setModal(false);
    QObject::connect(window_, &online::chat::TFormChat::RoomSeen, window_, [this] {
        lookout_.RoomSeen();
        Changed();
    });
    if (setup_.play) setup_.play(Sound::WindowOpens);
    window_->show();
    // A room that the tick has already read is shown as it is; otherwise the window reads the room
    // itself.
    if (room)
        window_->TakeRoom(room);
    else
        window_->ReadRoom();
}

void ChatBridge::OpenNews()
{
    // The news is marked opened before the page opens, so the badge that Changed reads is already
    // up to date.
    lookout_.NewsOpened();
    if (setup_.play) setup_.play(Sound::WindowOpens);
    const QUrl page(QString::fromStdString(lookout_.newsAddress()));
    if (setup_.browse)
        setup_.browse(page);
    else
        QDesktopServices::openUrl(page);
    Changed();
}

void ChatBridge::CalendarTick(DeskScreen screen)
{
    const bool open = window_ && window_->isVisible();
    const online::chat::RoomNews news = lookout_.Tick(
        screen == DeskScreen::Menu ? online::chat::Screen::Menu : online::chat::Screen::Elsewhere,
        screen == DeskScreen::Table ? online::chat::Game::Running : online::chat::Game::None,
        open ? online::chat::ChatWindow::Open : online::chat::ChatWindow::Closed);
    // With nothing new there is no sound and no badge change.
    if (news == online::chat::RoomNews::Nothing) return;
    if (setup_.play) setup_.play(Sound::Notice);
    Changed();
    // An open window shows the new message at once, which takes the badge down again; the tick's own read
    // of the room is what it shows.
    if (open)
        window_->TakeRoom(lookout_.room());
    else if (news == online::chat::RoomNews::BadgeAndWindow)
        Open(lookout_.room());
}

ChatBadges ChatBridge::Badges() const
{
    // The news badge comes first and the chat badge second.
    return {lookout_.news() ? Badge::New : Badge::Quiet, lookout_.chat() ? Badge::New : Badge::Quiet};
}

} // namespace corvane
