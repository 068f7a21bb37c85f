// The chat window and the menu's lookout against the real service on the loopback: what a message
// becomes on its way, the order of the room, the badges and a service that goes away.
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "online/chat/ChatLookout.h"
#include "online/chat/ChatRoom.h"
#include "online/chat/TFormChat.h"
#include "online/tests/LocalService.h"
#include "storage/FileBytes.h"

namespace corvane::online::chat {
namespace {

using testing::LocalService;

const ChatSender kAnn {"ann", "Moscow", "1-001", "F"};
const ChatSender kBob {"bob", "Praha", "1-009", "M"};

class ChatServiceTest : public ::testing::Test {
protected:
    // service_ is declared before client_, so it is constructed first and its Base() already
    // exists when client_ is built. Members are initialised in declaration order, so swapping the
    // two fields would break this.
    ChatServiceTest()
        : service_(std::make_unique<LocalService>())
        , client_(ServiceAddresses::Under(service_->Base()))
    {
    }

    // Every window writes to the fixture's own chat file in its temporary folder. Its notices are
    // collected in notices_ so tests can check them instead of seeing a dialog.
    std::unique_ptr<TFormChat> Window(ChatSender who = kAnn)
    {
        TFormChat::Setup setup;
        setup.chatFile = ChatFile();
        // The sender is captured by value, so the lambda stays valid after the parameter goes out
        // of scope.
        setup.personal = [who] { return who; };
        setup.notice = [this](const QString& text) { notices_ << text; };
        setup.title = "Corvane";
        windows::DialogLook look;
        return std::make_unique<TFormChat>(client_, setup, look);
    }
    // The deletion test removes ChatLookout's chat file and then expects this path to come back,
    // so the two must name the same file under folder_.
    std::filesystem::path ChatFile() const { return folder_.filePath(QStringLiteral("QelChatQel.ini")).toStdString(); }
    std::string FileText(const std::filesystem::path& path) const { return storage::ReadFileBytes(path, 256).bytes; }
    std::vector<TQelRecord> Room()
    {
        const auto rows = ReadChatRoom(client_);
        // Uses EXPECT rather than ASSERT because the helper returns a value. A failed read gives
        // an empty vector, so the callers' size checks fail instead of reading out of range.
        EXPECT_TRUE(rows.has_value());
        return rows.value_or(std::vector<TQelRecord> {});
    }
    void PostNews(const QString& title)
    {
        // An ASSERT inside a void helper returns only from the helper. The test goes on, and its
        // own checks then fail.
        ASSERT_TRUE(service_->Admin({"news", title, QStringLiteral("Tables open at eight")}));
    }

    std::unique_ptr<LocalService> service_;
    ServiceClient client_;
    QTemporaryDir folder_;
    QStringList notices_;
};

TEST_F(ChatServiceTest, AMessageWithSpacesIsStoredWithUnderscoresAndShownWithSpaces)
{
    // A port above 0 shows the loopback service is listening before anything is posted.
    ASSERT_GT(service_->Port(), 0);
    auto window = Window();
    window->Edit1()->setText(QStringLiteral("good game, see you at 8"));
    window->Send();
    const std::vector<TQelRecord> room = Room();
    ASSERT_EQ(room.size(), 1U);
    // Spaces are stored as underscores, while the comma and digits pass through unchanged. The
    // window title "Corvane" ends the time stamp in R10.
    EXPECT_EQ(room[0].R09, "good_game,_see_you_at_8");
    EXPECT_EQ(room[0].Nick, "ann");
    EXPECT_EQ(room[0].R07, "F");
    EXPECT_TRUE(room[0].R10.ends_with("_Corvane")) << room[0].R10;
    ASSERT_EQ(window->lines().size(), 1U);
    EXPECT_EQ(window->lines()[0].message, "good game, see you at 8");
    // The record's Score serves as the message number that the window shows with a trailing dot.
    EXPECT_EQ(window->lines()[0].number, std::to_string(room[0].Score) + ".");
    EXPECT_EQ(window->lines()[0].country, "Russia");
    // Sent: the edit is cleared and closed and the send image hidden for the pause.
    EXPECT_TRUE(window->Edit1()->text().isEmpty());
    EXPECT_FALSE(window->Edit1()->isEnabled());
    EXPECT_TRUE(window->SendImage()->isHidden());
    // The chat file holds three CRLF lines: the newest number seen, the order choice and the
    // new-message choice. The last two are 0 while both check boxes are clear.
    EXPECT_EQ(FileText(ChatFile()), std::to_string(room[0].Score) + "\r\n0\r\n0\r\n");
    EXPECT_TRUE(notices_.isEmpty());
}

TEST_F(ChatServiceTest, TheRoomShowsNewestFirstOrTheLastAtTheBottom)
{
    auto window = Window();
    window->Edit1()->setText(QStringLiteral("first"));
    window->Send();
    // The pause holds the second message of the same player back.
    window->Edit1()->setText(QStringLiteral("again"));
    window->Send();
    ASSERT_EQ(Room().size(), 1U);
    // Bob's message is written straight through the service, with a time stamp in the same
    // "..._Corvane" form the window uses.
    ASSERT_EQ(SendChatMessage(client_, kBob, "second", "12:00:00_13.12.2026_Corvane").outcome, ChatSend::Written);

    window->ReadRoom();
    ASSERT_EQ(window->lines().size(), 2U);
    EXPECT_EQ(window->lines()[0].message, "second");
    // "second" is New because its number is above the one the chat file recorded when "first" was
    // sent. "first" itself counts as seen.
    EXPECT_EQ(window->lines()[0].seen, Seen::New);
    EXPECT_EQ(window->lines()[1].message, "first");
    EXPECT_EQ(window->lines()[1].seen, Seen::Before);

    // Ticking CheckBox1 puts the oldest message at the top without another read, and each line
    // keeps its Seen mark.
    window->CheckBox1()->setChecked(true);
    ASSERT_EQ(window->lines().size(), 2U);
    EXPECT_EQ(window->lines()[0].message, "first");
    EXPECT_EQ(window->lines()[1].message, "second");
    EXPECT_EQ(window->lines()[1].seen, Seen::New) << "the order does not change what was new";
    window->CheckBox2()->setChecked(true);
    const int newest = Room().front().Score;
    // After the read, the file records the newest number, and both choices are now 1.
    EXPECT_EQ(FileText(ChatFile()), std::to_string(newest) + "\r\n1\r\n1\r\n");

    // The next window keeps the choices and marks nothing new.
    auto next = Window(kBob);
    EXPECT_TRUE(next->CheckBox1()->isChecked());
    EXPECT_TRUE(next->CheckBox2()->isChecked());
    next->ReadRoom();
    ASSERT_EQ(next->lines().size(), 2U);
    EXPECT_EQ(next->lines()[1].message, "second");
    // The recorded number equals the newest, so nothing in the room counts as new for this window.
    EXPECT_EQ(next->lines()[1].seen, Seen::Before);
}

TEST_F(ChatServiceTest, NothingGoesWithoutWordsOrUnderAnInvalidName)
{
    auto blank = Window();
    // Text that is only spaces counts as no words, so it is not sent.
    blank->Edit1()->setText(QStringLiteral("   "));
    blank->Send();
    // A nick containing a space disables the edit and hides the send image from the start.
    auto spaced = Window({"ann lee", "Moscow", "1-001", "M"});
    EXPECT_FALSE(spaced->Edit1()->isEnabled());
    EXPECT_TRUE(spaced->SendImage()->isHidden());
    spaced->Edit1()->setText(QStringLiteral("hello"));
    spaced->Send();
    EXPECT_TRUE(Room().empty());
}

TEST_F(ChatServiceTest, DeletingTheChatFileMakesTheProgramCreateItAgain)
{
    ChatLookout lookout(client_, folder_.path().toStdString(), service_->Base() + "/qel/news.php");
    // Constructing the lookout creates the chat file with its defaults: number 1 and both choices
    // 0.
    ASSERT_EQ(FileText(lookout.ChatFilePath()), "1\r\n0\r\n0\r\n");
    std::filesystem::remove(lookout.ChatFilePath());
    auto window = Window();
    // Opening a window after the file was deleted writes the same three default lines again.
    EXPECT_EQ(FileText(ChatFile()), "1\r\n0\r\n0\r\n");
}

TEST_F(ChatServiceTest, ANewerMessageRaisesTheChatBadgeAndAnEqualNumberDoesNot)
{
    ChatLookout lookout(client_, folder_.path().toStdString(), service_->Base() + "/qel/news.php");
    ASSERT_EQ(SendChatMessage(client_, kBob, "hi", "12:00:00_13.12.2026_Corvane").outcome, ChatSend::Written);
    const int newest = Room().front().Score;
    // Saving only the number leaves the two choices at their defaults. An equal number then raises
    // nothing, even on the menu.
    ASSERT_TRUE(SaveChatFile(lookout.ChatFilePath(), {newest}));
    EXPECT_EQ(lookout.Tick(Screen::Menu, Game::None, ChatWindow::Closed), RoomNews::Nothing);
    EXPECT_FALSE(lookout.chat());

    ChatLookout later(client_, folder_.path().toStdString(), service_->Base() + "/qel/news.php");
    // A number one below the newest, together with OpensTheWindow, raises both the badge and the
    // window, even during a running game on another screen.
    ASSERT_TRUE(SaveChatFile(later.ChatFilePath(), {newest - 1, MessageOrder::NewestFirst, NewMessage::OpensTheWindow}));
    EXPECT_EQ(later.Tick(Screen::Elsewhere, Game::Running, ChatWindow::Closed), RoomNews::BadgeAndWindow);
    EXPECT_TRUE(later.chat());
}

TEST_F(ChatServiceTest, TheNewsBadgeComesFromTheServicesNewsPage)
{
    PostNews(QStringLiteral("Opening night"));
    ChatLookout lookout(client_, folder_.path().toStdString(), service_->Base() + "/qel/news.php");
    int raised = 0;
    lookout.SetNewsRaised([&] { ++raised; });
    lookout.Tick(Screen::Menu, Game::None, ChatWindow::Closed);
    QElapsedTimer wait;
    wait.start();
    // The news page is fetched in the background. The loop pumps events, blocking up to 50 ms per
    // round, until the fetch ends or 5 s pass.
    while (lookout.NewsBusy() && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_EQ(raised, 1);
    EXPECT_TRUE(lookout.news());

    lookout.NewsOpened();
    EXPECT_FALSE(lookout.news());
    // Opening the news clears the badge and stores the seen number, 1 for the one posted item, in
    // the news file.
    EXPECT_EQ(FileText(lookout.NewsFilePath()), "1\r\n");
    // The number seen raises nothing on the next looks.
    for (int tick = 0; tick < 3; ++tick)
        lookout.Tick(Screen::Menu, Game::None, ChatWindow::Closed);
    // The timer was never restarted, so 10000 ms is a total limit covering both waits.
    while (lookout.NewsBusy() && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(lookout.news());
}

TEST_F(ChatServiceTest, AServiceThatGoesAwayShowsNoConnectAndKeepsTheRows)
{
    ASSERT_EQ(SendChatMessage(client_, kBob, "still_here", "12:00:00_13.12.2026_Corvane").outcome, ChatSend::Written);
    auto window = Window();
    window->ReadRoom();
    ASSERT_EQ(window->lines().size(), 1U);
    EXPECT_TRUE(window->Status().isEmpty());
    // Destroying the LocalService stops the listener, while client_ still points at its old
    // address.
    service_.reset();
    window->ReadRoom();
    EXPECT_EQ(window->Status(), QStringLiteral("No Connect"));
    ASSERT_EQ(window->lines().size(), 1U);
    // Rows already read stay on screen, with the stored underscores shown as spaces.
    EXPECT_EQ(window->lines()[0].message, "still here");
    window->Edit1()->setText(QStringLiteral("anyone?"));
    window->Send();
    EXPECT_EQ(notices_, QStringList {QStringLiteral("Unable to send a message!")});

    // Port 1 on the loopback gives a news address that nothing answers.
    ChatLookout lookout(client_, folder_.path().toStdString(), "http://127.0.0.1:1/qel/news.php");
    EXPECT_EQ(lookout.Tick(Screen::Menu, Game::Running, ChatWindow::Closed), RoomNews::Nothing);
    EXPECT_FALSE(lookout.chat());
}

} // namespace
} // namespace corvane::online::chat

int main(int argc, char** argv)
{
    // The offscreen platform lets widgets be created without a display. It must be set before
    // QApplication is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
