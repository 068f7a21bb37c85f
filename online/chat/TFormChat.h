// The club's chat window: the room's last ten messages, the edit of the next one and its send image,
// the two choices of the chat file, the personal data the messages go under, and the close button.
// What a line shows, when a message may go and what the file holds are the plain rules of chat/rules.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QDateTime>
#include <QTimer>

#include "online/chat/ChatRoom.h"
#include "online/chat/rules/ChatFiles.h"
#include "online/chat/rules/ChatRoomPlan.h"
#include "online/chat/rules/SendGate.h"
#include "windows/DesignedDialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace corvane::online::chat {

class TFormChat final : public windows::DesignedDialog {
    Q_OBJECT
public:
    struct Setup {
        std::filesystem::path chatFile; // "QelChatQel.ini"
        // The personal data as it stands now: it may change in the personal data window.
        std::function<ChatSender()> personal;
        // Opens the personal data window; none: the button shows the data in a notice.
        std::function<void()> editPersonal;
        // A message box over the window (a failed send, the personal data).
        std::function<void(const QString&)> notice;
        std::string title; // the game's title, the end of every message's stamp
        std::function<QDateTime()> now; // none: the system clock
    };

    TFormChat(ServiceClient& client, Setup setup, const windows::DialogLook& look, QWidget* parent = nullptr);

    // Reads the room and shows it; the newest number becomes the last seen one.
    void ReadRoom();
    // Sends the edit's text when it has words and the personal data is valid.
    void Send();
    // Shows the room as read (none: the read failed, the rows shown stay); the newest number becomes
    // the last seen one.
    void TakeRoom(const std::optional<std::vector<TQelRecord>>& rows);

    const std::vector<ChatLine>& lines() const { return lines_; }
    const ChatFile& file() const { return file_; }
    // "No Connect" after a failed read, else empty.
    QString Status() const;
    QListWidget* Memo1() const { return memo_; }
    QLineEdit* Edit1() const { return edit_; }
    QLabel* SendImage() const { return send_; }
    QCheckBox* CheckBox1() const { return bottom_; }
    QCheckBox* CheckBox2() const { return opens_; }
    TQelCardsButton* PersonalButton() const { return personalButton_; }
    TQelCardsButton* CloseButton() const { return close_; }

Q_SIGNALS:
    // The room was read: the menu's chat badge may go down.
    void RoomSeen(int newest);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowLines();
    CountryNames Names() const;
    void SaveFile();
    // The edit and the send image as the pause and the personal data allow.
    void RefreshSending();
    void ShowPersonal();
    ChatSender Who() const { return setup_.personal ? setup_.personal() : ChatSender {}; }
    QDateTime Now() const { return setup_.now ? setup_.now() : QDateTime::currentDateTime(); }

    ServiceClient& client_;
    Setup setup_;
    int language_ = 0;
    ChatFile file_;
    std::vector<TQelRecord> rows_;
    std::vector<ChatLine> lines_;
    int markedSeen_ = 0; // the last seen number the lines were marked against
    bool connected_ = true;
    SendGate gate_;
    QTimer pause_;
    QLabel* personalLine_ = nullptr;
    QLabel* status_ = nullptr;
    QListWidget* memo_ = nullptr;
    QLineEdit* edit_ = nullptr;
    QLabel* send_ = nullptr;
    QCheckBox* bottom_ = nullptr;
    QCheckBox* opens_ = nullptr;
    TQelCardsButton* personalButton_ = nullptr;
    TQelCardsButton* close_ = nullptr;
};

} // namespace corvane::online::chat
