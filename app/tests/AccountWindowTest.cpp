// The account window through the game's own bridge against the real service, the service address update
// from the service's configuration page, and the wait cursor over a window that keeps painting while a
// slow request runs.
#include "app/AccountBridge.h"
#include "app/WaitCursor.h"
#include "online/ServiceOperations.h"
#include "online/tests/LocalService.h"
#include "online/tests/SampleMember.h"
#include "online/tests/SlowServer.h"
#include "storage/PasswordCipher.h"
#include "tests/support/CountingPrompts.h"
#include "tests/support/ScratchProgram.h"
#include "windows/AccountPicture.h"
#include "windows/TFAcc1.h"
#include "windows/TFAcc2.h"
#include "windows/WordText.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace corvane {
namespace {

using online::AccountState;
using words::W;

// Resolves a word entry with language index 0, so the expectations compare against the same text
// the windows and prompts produce instead of literal strings.
QString English(W entry)
{
    return windows::WordText(entry, 0);
}

// Each test gets a fresh local service, a temporary folder for the remembered-login file, a client
// pointed at that service, an empty account and a prompt counter, all joined in one AccountBridge.
// Members are initialized in declaration order, so bridge_ comes last: its initializer uses
// client_, account_, prompts_ and File(), which needs folder_.
class AccountWindowTest : public ::testing::Test {
protected:
    // Every test of this fixture talks to the running service; a port that is not positive stops
    // the test at once instead of letting each request fail.
    void SetUp() override { ASSERT_GT(service_.Port(), 0) << "corvane-service did not start"; }

    // A new window over the fixture's bridge. Tests that need the window to reflect an account
    // that changed since build a second one.
    std::unique_ptr<windows::TFAcc1> Window()
    {
        return std::make_unique<windows::TFAcc1>(bridge_, windows::DialogLook {});
    }
    // Fills the four fields the create button needs: before this call it is disabled, after it
    // enabled. City and e-mail are fixed, so only nick and password vary.
    static void Type(windows::TFAcc1& window, const QString& nick, const QString& password)
    {
        window.NickEdit()->setText(nick);
        window.PasswordEdit()->setText(password);
        window.CityEdit()->setText(QStringLiteral("Reno"));
        window.EMailEdit()->setText(QStringLiteral("snow@nowhere.org"));
    }
    // A new AccountFile on the same path at each call, so Read() reports what is on disk at that
    // moment.
    storage::AccountFile File() const { return storage::AccountFile(folder_.filePath("QelUser.qel").toStdString()); }

    online::testing::LocalService service_;
    QTemporaryDir folder_;
    online::ServiceClient client_ {online::ServiceAddresses::Under(service_.Base())};
    online::ClubAccount account_;
    CountingPrompts prompts_;
    // No parent widget and a default look for every dialog the bridge opens.
    AccountBridge bridge_ {client_, account_, File(), prompts_, [] { return nullptr; },
        [] { return windows::DialogLook {}; }};
};

// One account's whole life in one window: create, untick the global rating, save and delete the
// remembered login, sign out, a refused second create with the same nick, a refused wrong
// password, and a login with the right one. Attentions are checked by index, so their order is
// part of the test.
TEST_F(AccountWindowTest, CreateSignOutTakenNickAndAFailedLogin)
{
    auto window = Window();
    EXPECT_FALSE(window->CreateButton()->isEnabled());
    EXPECT_EQ(window->Plan().star, QStringLiteral("StarR0"));
    Type(*window, QStringLiteral("Snowdon"), QStringLiteral("secret1"));
    ASSERT_TRUE(window->CreateButton()->isEnabled());
    window->CreateButton()->click();
    // value(0) gives an empty string when nothing was prompted, so a missing message fails as a
    // mismatch instead of reading past the list.
    ASSERT_EQ(prompts_.attentions.value(0), English(W::AccountCreated));
    EXPECT_EQ(account_.state, AccountState::GlobalRating);
    // The country fields come from the window's default selection, the same pair the country test
    // expects.
    EXPECT_EQ(account_.user.Country2, "1-001");
    EXPECT_EQ(account_.user.Country1, "Russia");
    EXPECT_EQ(window->Plan().star, QStringLiteral("StarG0"));
    EXPECT_EQ(window->LoginButton()->text(), English(W::SignOut));
    EXPECT_EQ(window->MembersLabel()->text(), English(W::ClubMembersPrefix) + QStringLiteral("1"));
    EXPECT_FALSE(window->NickEdit()->isEnabled());

    // Unticking the box changes the account's state on its own, with no button pressed.
    window->GlobalRatingBox()->setChecked(false);
    EXPECT_EQ(account_.state, AccountState::LocalResults);
    EXPECT_EQ(window->Plan().star, QStringLiteral("StarY0"));

    // Saving writes the login file and enables deleting it; deleting removes it again, as the
    // fresh File() reads show.
    window->SaveButton()->click();
    EXPECT_TRUE(File().Read());
    EXPECT_TRUE(window->DeleteButton()->isEnabled());
    window->DeleteButton()->click();
    EXPECT_FALSE(File().Read());

    // The login button now reads "sign out", so this click signs out.
    window->LoginButton()->click();
    EXPECT_EQ(account_.state, AccountState::SignedOut);
    EXPECT_EQ(window->LoginButton()->text(), English(W::LoginToAccount));
    // The fields still hold the nick that was just created, so the service refuses it.
    window->CreateButton()->click();
    EXPECT_EQ(prompts_.attentions.value(1), English(W::NickTaken));

    window->PasswordEdit()->setText(QStringLiteral("wrong99"));
    window->LoginButton()->click();
    EXPECT_EQ(prompts_.attentions.value(2), English(W::LoginFailed));
    EXPECT_EQ(account_.state, AccountState::SignedOut);
    window->PasswordEdit()->setText(QStringLiteral("secret1"));
    // With the global-rating box still unticked, the login lands in LocalResults.
    window->LoginButton()->click();
    EXPECT_EQ(account_.state, AccountState::LocalResults);
    // Exactly three attentions: the successful login adds none.
    EXPECT_EQ(prompts_.attentions.size(), 3);
}

// Keys go in one at a time as key presses, the way typing arrives, so the edits' filtering runs;
// the text is never set directly.
TEST_F(AccountWindowTest, TypedKeysOutsideTheRulesAreDropped)
{
    auto window = Window();
    const struct {
        QLineEdit* edit;
        QString typed;
        QString kept;
    } cases[] = {
        {window->NickEdit(), QStringLiteral("ab c$д#1"), QStringLiteral("abc1")},
        {window->CityEdit(), QStringLiteral("Нью Йорк"), QStringLiteral("НьюЙорк")},
        {window->EMailEdit(), QStringLiteral("a b@c.d"), QStringLiteral("ab@c.d")},
    };
    for (const auto& c : cases) {
        c.edit->setFocus();
        for (const QChar ch : c.typed) {
            // Key code 0 with the character as event text: the edit sees only the typed character.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(c.edit, &press);
        }
        EXPECT_EQ(c.edit->text(), c.kept) << c.typed.toStdString();
    }
    // Backspace after the dropped keys removes the last kept character, "abc1" becoming "abc".
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QCoreApplication::sendEvent(window->NickEdit(), &backspace);
    EXPECT_EQ(window->NickEdit()->text(), QStringLiteral("abc"));
}

// The country box's preselected entry is checked by both its data and its text. Entry 0 has no
// flag and entry 1 has one. Choosing continent index 5 refills the box with 55 entries and selects
// "6-000".
TEST_F(AccountWindowTest, ANewAccountStartsFromRussiaWithItsFlag)
{
    auto window = Window();
    EXPECT_EQ(window->CountryBox()->currentData().toString(), QStringLiteral("1-001"));
    EXPECT_EQ(window->CountryBox()->currentText(), QStringLiteral("Russia"));
    EXPECT_FALSE(window->CountryBox()->itemIcon(1).isNull());
    EXPECT_TRUE(window->CountryBox()->itemIcon(0).isNull()) << "\"Unknown\" has no flag";
    window->ContinentBox()->setCurrentIndex(5);
    EXPECT_EQ(window->CountryBox()->count(), 55);
    EXPECT_EQ(window->CountryBox()->currentData().toString(), QStringLiteral("6-000"));
}

// No pack pictures are given, so design 4 counts as missing and ShowAccount must call the
// design-lost callback exactly once.
TEST_F(AccountWindowTest, ADesignWithoutItsPackFallsBackAndSaysSo)
{
    windows::DialogLook look;
    look.design = 4; // no pack pictures are given: the pack counts as missing
    AccountBridge bridge(client_, account_, File(), prompts_, [] { return nullptr; }, [look] { return look; });
    int lost = 0;
    bridge.SetDesignLost([&] { ++lost; });
    // The zero-delay timer fires only once the modal window's own event loop runs; it closes that
    // window so ShowAccount returns.
    QTimer::singleShot(0, [] {
        if (QWidget* window = QApplication::activeModalWidget()) window->close();
    });
    bridge.ShowAccount();
    EXPECT_EQ(lost, 1);
}

// A fresh local-rating member has a balance of 0, so every case is refused before anything is
// sent.
TEST_F(AccountWindowTest, TransferRefusalsAreToldBeforeAnythingIsSent)
{
    ASSERT_EQ(bridge_.Create(online::testing::SampleMember("ann", "Oslo", "a@b.no"),
                  online::RatingChoice::Local),
        online::CreateOutcome::Created);
    auto window = Window();
    window->ShowTab(windows::TFAcc1::Tab::Points);
    EXPECT_EQ(window->BalanceLabel()->text(), English(W::Qels) + QStringLiteral(": 0"));
    window->MemberEdit()->setText(QStringLiteral("bob"));
    const struct {
        QString amount;
        W message;
    } cases[] = {{QString(), W::EmptyTransfer}, {QStringLiteral("0"), W::EmptyTransfer}, {QStringLiteral("5"), W::NotEnoughQels}};
    for (const auto& c : cases) {
        // Cleared in each round, so each case must produce exactly one message.
        prompts_.attentions.clear();
        window->AmountEdit()->setText(c.amount);
        window->TransferButton()->click();
        EXPECT_EQ(prompts_.attentions, QStringList {English(c.message)}) << c.amount.toStdString();
    }
}

TEST_F(AccountWindowTest, TheProfileIsSavedFromItsWindow)
{
    ASSERT_EQ(bridge_.Create(online::testing::SampleMember("dan", "Oslo", "d@e.no"),
                  online::RatingChoice::Local),
        online::CreateOutcome::Created);
    windows::TFAcc2 window(bridge_, windows::DialogLook {});
    window.Edit(0)->setText(QStringLiteral("Dan"));
    window.Edit(13)->setText(QStringLiteral("dan_plays"));
    // Traced: "likes & ~trumps$" becomes "likes_", "&" dropped, "_", "~" dropped, "trumps", "$"
    // dropped, giving "likes__trumps".
    window.Edit(2)->setText(QStringLiteral("likes & ~trumps$"));
    window.SaveButton()->click();
    EXPECT_TRUE(prompts_.attentions.isEmpty());
    online::TInfo14 read;
    ASSERT_TRUE(online::ReadProfile(client_, "dan", read));
    EXPECT_EQ(read.Name1, "Dan");
    EXPECT_EQ(read.YouTube, "dan_plays");
    EXPECT_EQ(read.About, "likes__trumps") << "the signs that would cut the record are dropped, spaces kept as \"_\"";
    // Skype was never typed in and reads back as "#".
    EXPECT_EQ(read.Skype, "#");
}

TEST_F(AccountWindowTest, APublishedPictureShowsInTheFrameUntilSignOut)
{
    ASSERT_EQ(online::RegisterAccount(client_, online::testing::SampleMember("gus", "Oslo", "g@h.no")),
        online::Outcome::Done);
    // A 130x160 solid red picture; the sampled point (75, 90) lies inside it.
    QImage red(130, 160, QImage::Format_RGB32);
    red.fill(QColor(220, 0, 0));
    const QString jpeg = folder_.filePath(QStringLiteral("gus.jpg"));
    ASSERT_TRUE(red.save(jpeg, "JPG"));
    ASSERT_TRUE(service_.Admin({"picture", "gus", jpeg}));

    auto window = Window();
    // The frame before login, kept to prove that the login changed it.
    const QColor before = window->PictureShown().pixelColor(75, 90);
    ASSERT_TRUE(bridge_.LogIn("gus", "secret1", online::RatingChoice::Local));
    EXPECT_TRUE(account_.hasPicture);
    window = Window();
    const QColor shown = window->PictureShown().pixelColor(75, 90);
    // JPEG is lossy, so the red is checked with margins instead of as an exact colour.
    EXPECT_GT(shown.red(), 180);
    EXPECT_LT(shown.green(), 60);
    EXPECT_NE(shown, before);

    window->LoginButton()->click();
    EXPECT_FALSE(account_.hasPicture);
    // After sign-out the same window shows exactly what FramedAccountPicture draws for an empty
    // picture and "F".
    EXPECT_EQ(window->PictureShown().pixelColor(75, 90),
        windows::FramedAccountPicture(QImage(), QStringLiteral("F")).pixelColor(75, 90))
        << "the woman's stand-in again";
}

// Only the remembered login (nick and enciphered password) is written. StartUp must log in from
// it, learn the member count, and set the availability flags from the service page.
TEST_F(AccountWindowTest, StartUpLogsInFromTheRememberedLogin)
{
    ASSERT_EQ(online::RegisterAccount(client_,
                  online::testing::SampleMember("eve", "Oslo", "e@f.no")),
        online::Outcome::Done);
    ASSERT_TRUE(File().Write({"eve", storage::EncipherPassword("secret1")}));
    storage::Settings settings;
    bridge_.StartUp(settings);
    EXPECT_EQ(account_.state, AccountState::LocalResults);
    EXPECT_EQ(account_.user.Nick, "eve");
    EXPECT_EQ(bridge_.Members(), 1) << "the account window would say \"No Connect\" beside a working service";
    // No settings file was read, and still the page said what the service offers.
    EXPECT_TRUE(settings.worldTopTenAvailable);
    EXPECT_TRUE(settings.chatAvailable);
}

TEST_F(AccountWindowTest, TheConfigurationPageMovesTheAccountAndPausesTheWorldTopTen)
{
    // The account address built in is dead; the page names the live one.
    online::ServiceAddresses builtIn = online::ServiceAddresses::Under(service_.Base());
    // Port 1 has nothing listening, so the built-in account address is unreachable until the
    // updater replaces it.
    builtIn.account = "http://127.0.0.1:1/qel/account.php";
    online::ServiceClient client(builtIn);
    const std::string live = service_.Base() + "/qel/account.php";
    // The page holds the address in StoredAddress form; the client must end up with the plain live
    // address.
    ASSERT_TRUE(service_.Admin({"config", "AccPath", QString::fromStdString(online::StoredAddress(live))}));
    ASSERT_TRUE(service_.Admin({"config", "StatPath", QString::fromStdString(service_.Base() + "/qel/stat.php")}));
    ASSERT_TRUE(service_.Admin({"config", "WTGamesPause", "1"}));

    ServiceAddressUpdater updater(client);
    storage::Settings settings;
    // The update must keep the address already in the settings even while it closes the world top
    // ten.
    settings.worldTopTenAddress = "from-the-file";
    updater.Run(settings);
    EXPECT_FALSE(settings.worldTopTenAvailable);
    EXPECT_TRUE(settings.chatAvailable);
    EXPECT_EQ(settings.worldTopTenAddress, "from-the-file");
    EXPECT_EQ(client.Addresses().account, live);
    // The pictures address is rebuilt under the service base as well.
    EXPECT_EQ(client.Addresses().pictures, service_.Base() + "/qel/pictures/");
    // Registering through the moved address proves the client really uses it.
    EXPECT_EQ(online::RegisterAccount(client,
                  online::testing::SampleMember("fay", "Oslo", "f@g.no")),
        online::Outcome::Done);

    // A second run reads the page again: CTGamesPause 1 now closes the chat as well.
    ASSERT_TRUE(service_.Admin({"config", "CTGamesPause", "1"}));
    updater.Run(settings);
    EXPECT_FALSE(settings.chatAvailable);
}

// Everything points at port 1. StartUp and a login click must both fail quickly: signed out, flags
// left open, and under 3000 ms in total.
TEST(AccountServiceDown, NothingHangsAndTheGameGoesOn)
{
    QTemporaryDir folder;
    const storage::AccountFile file(folder.filePath("QelUser.qel").toStdString());
    ASSERT_TRUE(file.Write({"ann", storage::EncipherPassword("secret1")}));
    online::ServiceClient client(online::ServiceAddresses::Under("http://127.0.0.1:1"));
    online::ClubAccount account;
    CountingPrompts prompts;
    AccountBridge bridge(client, account, file, prompts, [] { return nullptr; }, [] { return windows::DialogLook {}; });
    QElapsedTimer clock;
    clock.start();
    storage::Settings settings;
    settings.worldTopTenAddress = "from-the-file";
    bridge.StartUp(settings);
    EXPECT_EQ(account.state, AccountState::SignedOut);
    // A page that cannot be fetched leaves the world top ten and the chat open with the file's addresses.
    EXPECT_TRUE(settings.worldTopTenAvailable);
    EXPECT_TRUE(settings.chatAvailable);
    EXPECT_EQ(settings.worldTopTenAddress, "from-the-file");

    windows::TFAcc1 window(bridge, windows::DialogLook {});
    // With no service, the member count reads "No connect" after the prefix.
    EXPECT_EQ(window.MembersLabel()->text(), English(W::ClubMembersPrefix) + English(W::NoConnect));
    window.NickEdit()->setText(QStringLiteral("ann"));
    window.PasswordEdit()->setText(QStringLiteral("secret1"));
    window.LoginButton()->click();
    EXPECT_EQ(prompts.attentions, QStringList {English(W::LoginFailed)});
    EXPECT_EQ(account.state, AccountState::SignedOut);
    EXPECT_LT(clock.elapsed(), 3000);
}

// The real main window with the account desk: the start-up logs in from the remembered login once the
// settings are read, and the menu's account link opens the account window.
TEST_F(AccountWindowTest, TheMainWindowLogsInAtStartAndOpensTheAccountWindow)
{
    ASSERT_EQ(online::RegisterAccount(client_, online::testing::SampleMember("hal", "Oslo", "h@i.no")),
        online::Outcome::Done);
    ScratchProgram program {"account-window"};
    // The login file lies beside the program's folder inside the scratch program, where the main
    // window's start-up finds it through the bridge.
    const storage::AccountFile file = storage::AccountFile::Beside(program.path() / "program");
    ASSERT_TRUE(file.Write({"hal", storage::EncipherPassword("secret1")}));
    AccountBridge bridge(client_, account_, file, prompts_, [] { return nullptr; }, [] { return windows::DialogLook {}; });
    TForm1::Options options = program.Options();
    options.account = &bridge;
    TForm1 form(options, prompts_);
    form.show();
    ASSERT_TRUE(form.StartUp());
    EXPECT_EQ(account_.state, AccountState::LocalResults);
    EXPECT_EQ(account_.user.Nick, "hal");

    QString opened;
    // The zero-delay timer runs inside the account window's modal loop, records its object name
    // and closes it so OpenAccount returns.
    QTimer::singleShot(0, [&] {
        if (QWidget* window = QApplication::activeModalWidget()) {
            opened = window->objectName();
            window->close();
        }
    });
    form.OpenAccount();
    EXPECT_EQ(opened, QStringLiteral("TFAcc1"));
}

// Paints on a timer and keeps the longest time between two paints, and whether every paint during a
// request saw the wait cursor.
class PaintWatch final : public QWidget {
public:
    // A 10 ms timer asks for a repaint; paints are measured only after Start, because clock_ is
    // invalid before it.
    PaintWatch()
    {
        resize(200, 100);
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] { update(); });
    }
    void Start()
    {
        clock_.start();
        timer_.start();
    }
    void Stop() { timer_.stop(); }
    qint64 LongestGap() const { return longestGap_; }
    int Paints() const { return paints_; }
    int WaitCursorPaints() const { return waitCursorPaints_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The fill alternates on each paint, so every paint changes the window.
        p.fillRect(rect(), paints_ % 2 ? Qt::white : Qt::gray);
        if (!clock_.isValid()) return;
        const qint64 now = clock_.elapsed();
        // Gaps are measured from the previous paint; the first one is measured from Start, since
        // last_ begins at 0.
        longestGap_ = std::max(longestGap_, now - last_);
        last_ = now;
        ++paints_;
        // Reads the top of the application's override-cursor stack, so a paint counts only while
        // the wait cursor is set over the whole application.
        const QCursor* cursor = QGuiApplication::overrideCursor();
        if (cursor && cursor->shape() == Qt::WaitCursor) ++waitCursorPaints_;
    }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longestGap_ = 0;
    int paints_ = 0;
    int waitCursorPaints_ = 0;
};

// The slow server answers after 2000 ms with 7 points. The test passes only if events keep running
// during the request: more than 20 paints, over half of them under the wait cursor, and no gap of
// 500 ms or more.
TEST(WaitCursor, AWindowKeepsPaintingUnderTheWaitCursorDuringASlowRequest)
{
    using namespace std::chrono_literals;
    const online::testing::SlowServer server(2000ms);
    online::ServiceClient client(online::ServiceAddresses::Under(server.Base()));
    WaitCursor cursor;
    client.SetWait(&cursor);
    PaintWatch window;
    window.show();
    window.Start();
    EXPECT_EQ(online::ReadPoints(client, "ann"), 7);
    window.Stop();

    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the wait cursor goes with the request";
    EXPECT_GT(window.Paints(), 20);
    EXPECT_GT(window.WaitCursorPaints(), window.Paints() / 2);
    // A behaviour bound, not a speed target: a window that stood still for the request would show 2 s.
    EXPECT_LT(window.LongestGap(), 500);
    std::printf("slow request under the wait cursor: %d paints, longest gap between paints %lld ms\n", window.Paints(),
        static_cast<long long>(window.LongestGap()));

    // A failed request takes the cursor away too.
    online::ServiceClient down(online::ServiceAddresses::Under("http://127.0.0.1:1"));
    down.SetWait(&cursor);
    // A refused connection gives kNoValue and must also take the cursor away.
    EXPECT_EQ(online::ReadPoints(down, "ann"), online::kNoValue);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace corvane
