// The game's side of the club chat against the real service: the chat window opened from the menu and by
// a new message over a game, the chat badge, and the news badge's page.
#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/ChatBridge.h"
#include "online/chat/ChatRoom.h"
#include "online/tests/LocalService.h"

namespace corvane {
namespace {

class ChatBridgeTest : public ::testing::Test {
protected:
    // Each test gets a fresh local service, a temporary folder and a bridge whose callbacks record
    // sounds, opened pages and badge changes instead of acting on them; service_ is declared
    // before client_, so it already exists when its Base() address is read here.
    ChatBridgeTest()
        : client_(online::ServiceAddresses::Under(service_.Base()))
    {
        ChatBridge::Setup setup;
        setup.folder = folder_.path().toStdString();
        // The news page lies under the local service, so OpenNews can be checked by the path of
        // the page it passes to browse.
        setup.newsAddress = service_.Base() + "/qel/news.php";
        // The chat window is created as a child of parent_, which is how Window() and findChildren
        // find it.
        setup.parent = [this] { return &parent_; };
        setup.look = [] { return windows::DialogLook {}; };
        setup.settings = [] { return storage::Settings {}; };
        // Sounds are kept in order, so tests can compare the exact sequence that was played.
        setup.play = [this](Sound sound) { sounds_.push_back(sound); };
        setup.browse = [this](const QUrl& page) { pages_.push_back(page); };
        bridge_ = std::make_unique<ChatBridge>(client_, setup);
        // Counts every badge-change notification; tests only require at least one.
        bridge_->SetBadgesChanged([this] { ++changes_; });
    }

    // Returns nullptr until the bridge has created a chat window.
    online::chat::TFormChat* Window() const { return parent_.findChild<online::chat::TFormChat*>(); }
    // A fatal ASSERT in this void helper returns from Say only, so the calling test goes on after
    // a failed send.
    void Say(const char* text)
    {
        ASSERT_EQ(online::SendChatMessage(client_, {"bob", "Praha", "1-009", "M"}, text, "12:00:00_13.12.2026_Corvane").outcome,
            online::ChatSend::Written);
    }
    // The chat settings file in the folder handed to the bridge, written directly by the test that
    // changes what a new message does.
    std::filesystem::path ChatFile() const { return folder_.filePath(QStringLiteral("QelChatQel.ini")).toStdString(); }

    online::testing::LocalService service_;
    online::ServiceClient client_;
    QTemporaryDir folder_;
    QWidget parent_;
    std::vector<Sound> sounds_;
    std::vector<QUrl> pages_;
    int changes_ = 0;
    // Declared last, so it is destroyed first, before the parent widget and the client it uses.
    std::unique_ptr<ChatBridge> bridge_;
};

TEST_F(ChatBridgeTest, TheChatOpensOnceAndShowsTheRoom)
{
    Say("hello");
    bridge_->OpenChat();
    online::chat::TFormChat* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal()) << "a game may go on behind it";
    ASSERT_EQ(window->lines().size(), 1U);
    EXPECT_EQ(window->lines()[0].message, "hello");
    // A second OpenChat must reuse the open window and must not play the opening sound again.
    bridge_->OpenChat();
    EXPECT_EQ(parent_.findChildren<online::chat::TFormChat*>().size(), 1);
    EXPECT_EQ(sounds_, std::vector<Sound> {Sound::WindowOpens});
}

TEST_F(ChatBridgeTest, ANewMessageRaisesTheChatBadgeOnTheMenu)
{
    // The chat file starts at number 1: the second message is the first new one.
    Say("one");
    Say("two");
    // A tick over the menu picks up the new message.
    bridge_->CalendarTick(DeskScreen::Menu);
    EXPECT_EQ(bridge_->Badges().chat, Badge::New);
    EXPECT_EQ(sounds_, std::vector<Sound> {Sound::Notice});
    EXPECT_GE(changes_, 1);
    EXPECT_EQ(Window(), nullptr) << "over the menu the badge waits for a click";
    bridge_->OpenChat();
    EXPECT_EQ(bridge_->Badges().chat, Badge::Quiet) << "the room was seen";
}

TEST_F(ChatBridgeTest, OverAGameANewMessageOpensTheWindowWhenChosen)
{
    // Saving the chat file first makes a new message during a game open the window rather than
    // only raise the badge.
    ASSERT_TRUE(online::chat::SaveChatFile(
        ChatFile(), {0, online::chat::MessageOrder::NewestFirst, online::chat::NewMessage::OpensTheWindow}));
    Say("your_turn");
    bridge_->CalendarTick(DeskScreen::Table);
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->isVisible());
    // The window shows the message, so the badge stays quiet.
    EXPECT_EQ(bridge_->Badges().chat, Badge::Quiet);
    EXPECT_EQ(sounds_, (std::vector<Sound> {Sound::Notice, Sound::WindowOpens}));
}

TEST_F(ChatBridgeTest, TheNewsBadgeOpensTheNewsPageAndRemembersItsNumber)
{
    ASSERT_TRUE(service_.Admin({"news", "Opening night", "Tables open at eight"}));
    bridge_->CalendarTick(DeskScreen::Menu);
    // The news badge is awaited by processing events in steps of up to 50 ms until it turns New or
    // 5 seconds pass.
    QElapsedTimer wait;
    wait.start();
    while (bridge_->Badges().news != Badge::New && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_EQ(bridge_->Badges().news, Badge::New);
    bridge_->OpenNews();
    EXPECT_EQ(bridge_->Badges().news, Badge::Quiet);
    ASSERT_EQ(pages_.size(), 1U);
    EXPECT_EQ(pages_[0].path(), QStringLiteral("/qel/news.php"));
    // The news file now holds 1, the number of the news item posted above.
    EXPECT_EQ(online::chat::LoadNewsFile(folder_.filePath(QStringLiteral("QelNewsQel.ini")).toStdString()), 1);
}

} // namespace
} // namespace corvane
