// LAN games between two real main windows in one process, over real sockets on the loopback: the
// welcome window's LAN form, the wait window's reports, the chat, the deal on both, and the ending
// when a client goes away.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QRadioButton>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include "OnlineTestSupport.h"
#include "app/DialogPrompts.h"
#include "lan/sockets/SocketNetwork.h"
#include "presentation/AfterGame.h"
#include "presentation/TForm1.h"
#include "storage/HistoryFile.h"
#include "storage/HistoryLine.h"
#include "storage/PlayerListFile.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/CountingPrompts.h"
#include "tests/support/ScratchProgram.h"
#include "windows/TFormPassword.h"
#include "windows/TFormWait.h"

namespace corvane {
namespace {

// What the wait window was told.
struct WaitRecord final : WaitWindow {
    // seated keeps the last client count reported. accepted and failed are latched once and never
    // reset, so the scripts can poll them.
    int seated = 0;
    bool accepted = false;
    bool failed = false;
    void Seated(int clients) override { seated = clients; }
    void Accepted() override { accepted = true; }
    void JoinFailed() override { failed = true; }
};

// The welcome window is the real one, filled in by key clicks; the wait window is scripted.
class LanPrompts final : public Prompts {
public:
    void Error(const QString& text) override { errors << text; }
    void Information(const QString&) override { }
    bool AskYesNo(const QString&) override { return true; }
    void Attention(const QString&, const QString&, const QString&) override { }
    PlayerEntry Welcome(int, const std::optional<storage::Member>&, const QString&, const std::optional<QString>&) override
    {
        return {};
    }
    // Fills in the real LAN welcome window as a person would: the name, then for a client the
    // Client item and the address, then the port, then Ok. The window's start callback forwards to
    // StartFromWelcome with the given starter, so pressing Button1 can run the host or join step
    // and the scripted Wait within this call.
    PlayerEntry WelcomeLan(int slot, const std::optional<storage::Member>& member, const QString& lastName,
        storage::Settings& settings, const LanStarter& start) override
    {
        windows::TFormPassword window(slot, member, lastName, windows::DialogLook {},
            windows::LanWelcome {&settings,
                [&](const windows::WelcomeResult& r, const windows::LanTarget& t) { return StartFromWelcome(start, r, t); },
                {}, {}});
        window.show();
        // Each field is cleared before typing so it holds only the test's text, not what the
        // window put there. The port field starts with a default, as the form test below shows.
        window.Edit1()->clear();
        QTest::keyClicks(window.Edit1(), name);
        if (role == LanJoin::Client) {
            window.ClientItem()->click();
            window.AddressEdit()->clear();
            QTest::keyClicks(window.AddressEdit(), address);
        }
        window.PortEdit()->clear();
        QTest::keyClicks(window.PortEdit(), QString::number(port));
        QTest::mouseClick(window.Button1(), Qt::LeftButton);
        // Read after Ok: whether the window stayed open, the error label's text only while it is
        // shown, and the port as the field holds it. Tests check these once NewPlayer returns.
        stillOpen = window.isVisible();
        message = window.Label4()->isVisible() ? window.Label4()->text() : QString();
        portShown = window.PortEdit()->text();
        return EntryOf(window.Result());
    }
    // The record is handed to the code under test through opened, the test's script decides the
    // answer, and opened(nullptr) then withdraws it so nothing reports into the record after it
    // goes out of scope. Without a script the wait is cancelled.
    WaitAnswer Wait(LanJoin shownRole, const std::function<void(WaitWindow*)>& opened) override
    {
        WaitRecord record;
        opened(&record);
        const WaitAnswer answer = waiting ? waiting(shownRole, record) : WaitAnswer::Cancel;
        opened(nullptr);
        return answer;
    }
    Byte Trump(Byte) override { return Suit::None; }
    void GeneralCount(const QString&, const storage::TCount&) override { }
    void NotYet() override { }

    LanJoin role = LanJoin::Host;
    QString name;
    QString address = QStringLiteral("127.0.0.1");
    std::uint16_t port = 0;
    // Per-test script for the wait window: it may act for other computers and must return Start or
    // Cancel.
    std::function<WaitAnswer(LanJoin, WaitRecord&)> waiting;
    QStringList errors;
    bool stillOpen = false;
    QString message;
    QString portShown;
};

// One computer of the table: a program folder, its main window and the person at it.
struct Computer {
    // Fixed seed 7 and the shared network let all computers of a test talk to each other in this
    // one process. The automatic player stays off until a test turns it on.
    Computer(const std::string& tag, lan::Network& network, QString name)
        : folder(tag)
    {
        prompts.name = std::move(name);
        TForm1::Options options = folder.Options();
        options.seed = 7;
        options.network = &network;
        form = std::make_unique<TForm1>(options, prompts);
        player = std::make_unique<LocalSeatPlayer>(*form, LocalSeatPlayer::Pace {0, 1});
        player->SetActive(false);
        // Every session the form starts gets its Ended hooked, so ends lists each game's outcome
        // in order. The form is the context object, so both connections go when the form is
        // destroyed.
        QObject::connect(form.get(), &TForm1::SessionStarted, form.get(), [this](GameSession* s) {
            QObject::connect(s, &GameSession::Ended, form.get(), [this](const GameEnd& end) { ends.push_back(end.how); });
        });
        form->show();
        EXPECT_TRUE(form->StartUp());
        // With networkGame on, the menu's New player button leads to the LAN welcome window
        // instead of the local one.
        form->EditSettings().networkGame = true;
        form->EndTitleScreen();
    }
    // With LanPrompts this one click runs the whole welcome, join and wait sequence before it
    // returns.
    void NewPlayer() { QTest::mouseClick(&form->menu().newPlayerButton(), Qt::LeftButton); }

    ScratchProgram folder;
    LanPrompts prompts;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<LocalSeatPlayer> player;
    std::vector<GameEnd::How> ends; // how each game left the table
};

struct LanTable : ::testing::Test {
    // Members initialise in declaration order: network and port must exist before the computers,
    // which take a reference to the network and a port is needed before any game starts.
    lan::SocketNetwork network {QHostAddress::LocalHost};
    std::uint16_t port = testing::FreeTenPorts();
    Computer host {"lan-host", network, QStringLiteral("Hostess")};
    Computer client {"lan-client", network, QStringLiteral("Guest")};

    // The host listens; while its wait window is open the client joins; then the host presses Ok.
    void SitDownBoth()
    {
        // The client's whole NewPlayer runs nested inside the host's wait script, so it joins
        // while the host's port is open. The host then waits up to 10 s for one seated client
        // before pressing Ok.
        host.prompts.port = port;
        client.prompts.role = LanJoin::Client;
        client.prompts.port = port;
        client.prompts.waiting = [](LanJoin role, WaitRecord& r) {
            EXPECT_EQ(role, LanJoin::Client);
            // The condition reads as (waited and accepted): a timeout or a failed join both
            // cancel.
            return WaitFor([&] { return r.accepted || r.failed; }, 10000) && r.accepted ? WaitAnswer::Start
                                                                                         : WaitAnswer::Cancel;
        };
        host.prompts.waiting = [this](LanJoin role, WaitRecord& r) {
            EXPECT_EQ(role, LanJoin::Host);
            client.NewPlayer();
            return WaitFor([&] { return r.seated == 1; }, 10000) ? WaitAnswer::Start : WaitAnswer::Cancel;
        };
        host.NewPlayer();
        // On failure both welcome messages are printed, since either side's error can stop the
        // table.
        ASSERT_EQ(host.form->currentScreen(), TForm1::Screen::Table)
            << "host: " << host.prompts.message.toStdString() << " client: " << client.prompts.message.toStdString();
        ASSERT_EQ(client.form->currentScreen(), TForm1::Screen::Table);
    }

    // Both tables hold the same deal: each shows its own hand of the host's deck.
    bool BothDealt()
    {
        // True only when both sessions exist, the host has dealt at least once, the client has the
        // same deal count, and neither presenter is still animating.
        const GameSession* h = host.form->session();
        const GameSession* c = client.form->session();
        return h && c && h->table().rec.dealCounter > 0 && c->table().rec.dealCounter == h->table().rec.dealCounter
            && !h->presenter().Busy() && !c->presenter().Busy();
    }
};

TEST_F(LanTable, HostWithOneClientSeatsTheComputerAndDealsToBoth)
{
    ASSERT_NO_FATAL_FAILURE(SitDownBoth());
    EXPECT_EQ(host.form->session()->table().setup.mode, TableMode::LanHostWithComputer);
    EXPECT_EQ(client.form->session()->table().setup.mode, TableMode::LanClientWithComputer);
    EXPECT_EQ(client.form->session()->table().setup.seat, 2);
    ASSERT_TRUE(WaitFor([this] { return BothDealt(); }, 20000));

    // Seen from seat 2 the host is the previous seat (position 2) and the computer on seat 3 the next
    // (position 1); from the host, the client is the next seat and the computer the previous one.
    const GameRecord& h = host.form->session()->table().rec;
    const GameRecord& c = client.form->session()->table().rec;
    // Hands are stored by position as seen from each table, so host position 3 matches client 2, 2
    // matches 1, and 1 matches 3, while the deck itself is identical.
    EXPECT_EQ(h.hands[3].slots, c.hands[2].slots);
    EXPECT_EQ(h.hands[2].slots, c.hands[1].slots);
    EXPECT_EQ(h.hands[1].slots, c.hands[3].slots);
    EXPECT_EQ(h.deck, c.deck);
    EXPECT_TRUE(host.form->table().chat().isVisible());
    EXPECT_TRUE(client.form->table().chat().isVisible());
}

TEST_F(LanTable, BothPlayTheGameToItsEnd)
{
    ASSERT_NO_FATAL_FAILURE(SitDownBoth());
    // Both automatic players are switched on and stepped once to start playing; the game then runs
    // through the event loop.
    host.player->SetActive(true);
    client.player->SetActive(true);
    host.player->Step();
    client.player->Step();
    // A whole game gets up to two minutes.
    ASSERT_TRUE(WaitFor([this] {
        return host.form->currentScreen() == TForm1::Screen::Menu && client.form->currentScreen() == TForm1::Screen::Menu;
    }, 120000));
    EXPECT_EQ(host.ends, std::vector {GameEnd::How::Completed});
    EXPECT_EQ(client.ends, std::vector {GameEnd::How::Completed});
    // Each stored its game as a LAN game: the history line's type mark and the LAN player list.
    for (Computer* c : {&host, &client}) {
        const storage::HistoryContent history = storage::LoadHistoryFile(c->folder.path() / "History", 1);
        ASSERT_TRUE(history.valid);
        ASSERT_EQ(history.gameLines.size(), 1u);
        EXPECT_NE(history.gameLines[0].find(storage::TypeMark(storage::GameKind::Net)), std::string::npos);
        const auto list = storage::LoadPlayerList(c->folder.path() / "Corvix.net");
        ASSERT_TRUE(list.has_value());
        // Only the first five characters of the first member line are compared: "Hoste" on the
        // host, "Guest" on the client.
        EXPECT_EQ(std::string(list->MemberLine(1)).substr(0, 5), c == &host ? "Hoste" : "Guest");
    }
    EXPECT_TRUE(host.prompts.errors.isEmpty()) << host.prompts.errors.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(client.prompts.errors.isEmpty()) << client.prompts.errors.join(QLatin1Char('|')).toStdString();
}

TEST_F(LanTable, ChatReachesTheOtherTableInTheWritersColour)
{
    ASSERT_NO_FATAL_FAILURE(SitDownBoth());
    ChatBox& hostChat = host.form->table().chat();
    QTest::keyClicks(hostChat.Edit1(), QStringLiteral("hello there"));
    QTest::keyClick(hostChat.Edit1(), Qt::Key_Return);
    EXPECT_TRUE(hostChat.Edit1()->text().isEmpty());
    // The number in a chat line is the writer's seat: 1 for the host. The client sits on seat 2,
    // as checked above.
    EXPECT_EQ(hostChat.lines().lines()[0], (ChatLine {1, "hello there"}));
    // The line reaches the other table over the socket, so it is polled for rather than expected
    // at once.
    ASSERT_TRUE(WaitFor([this] { return client.form->table().chat().lines().lines()[0].has_value(); }, 10000));
    EXPECT_EQ(client.form->table().chat().lines().lines()[0], (ChatLine {1, "hello there"}));

    ChatBox& clientChat = client.form->table().chat();
    // The Cyrillic text is inserted directly and sent with the button, the other way of sending
    // besides Return.
    clientChat.Edit1()->insert(QStringLiteral("Привет"));
    QTest::mouseClick(clientChat.BitBtn1(), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return hostChat.lines().lines()[1].has_value(); }, 10000));
    EXPECT_EQ(hostChat.lines().lines()[1], (ChatLine {2, "Привет"}));

    // CORVANE_LAN_SHOTS=<folder> keeps a picture of both tables with their chat, to look at.
    const QString shots = qEnvironmentVariable("CORVANE_LAN_SHOTS");
    // Pictures are taken only when the variable names a folder, after both tables are dealt.
    if (!shots.isEmpty()) {
        ASSERT_TRUE(WaitFor([this] { return BothDealt(); }, 20000));
        host.form->grab().save(shots + QStringLiteral("/lan-host.png"));
        client.form->grab().save(shots + QStringLiteral("/lan-client.png"));
    }
}

TEST_F(LanTable, RevealCodeTurnsTheOpponentsHandsOver)
{
    ASSERT_NO_FATAL_FAILURE(SitDownBoth());
    ASSERT_TRUE(WaitFor([this] { return BothDealt(); }, 20000));
    TableScreen& table = client.form->table();
    SendButton* button = table.chat().BitBtn1();
    button->setFocus();
    // Typing the code on the focused send button turns both opponents' hands face up; typing it
    // again turns them back.
    QTest::keyClicks(button, QStringLiteral("71948"));
    EXPECT_TRUE(button->code().revealed());
    EXPECT_TRUE(table.hand(1).faceUp());
    EXPECT_TRUE(table.hand(2).faceUp());
    QTest::keyClicks(button, QStringLiteral("71948"));
    EXPECT_FALSE(table.hand(1).faceUp());
}

TEST_F(LanTable, AClientGoneMidDealSendsTheHostBackToTheMenuWithTheMessage)
{
    ASSERT_NO_FATAL_FAILURE(SitDownBoth());
    ASSERT_TRUE(WaitFor([this] { return BothDealt(); }, 20000));
    ASSERT_TRUE(host.form->session()->flow().gameRunning());
    // Destroying the client's form closes its connection in the middle of the deal.
    client.form.reset(); // the client's program is gone, its socket with it

    ASSERT_TRUE(WaitFor([this] { return host.form->currentScreen() == TForm1::Screen::Menu; }, 10000));
    // Exactly one error is shown: the host hears of the break once.
    ASSERT_EQ(host.prompts.errors.size(), 1);
    EXPECT_EQ(host.prompts.errors[0],
        QStringLiteral("One of player has interrupted game!\n\rPress OK for exit to the main menu..."));
    // After the break the chat is disabled and the session is gone.
    EXPECT_FALSE(host.form->table().chat().Edit1()->isEnabled());
    EXPECT_EQ(host.form->session(), nullptr);
    EXPECT_EQ(host.ends, std::vector {GameEnd::How::BrokenOff});
}

// Whoever chose "Exit to menu" gives up his place in the list; a player whose table was broken off by
// another computer keeps it, and an unfinished game writes no history line.
TEST(AfterGameRecord, ABrokenOffGameKeepsTheMemberAndWritesNoHistory)
{
    ScratchProgram folder("after-game");
    const std::filesystem::path list = folder.path() / "Corvix.net";
    const std::filesystem::path history = folder.path() / "History";
    ASSERT_TRUE(storage::WriteFreshList(list, "net"));
    const storage::Member member {"Keeper", 1.5, 7, 40, "pw"};
    ASSERT_EQ(storage::InsertRecord(list, storage::MemberLineText(member), false, false).write,
        storage::ListWrite::Written);
    int language = 0;
    const words::WordLookup words(&language);
    CountingPrompts prompts;
    const AfterGame after(prompts, words);
    PlayerAtTable player;
    player.slot = 1;
    player.mode = TableMode::LanHostWithComputer;
    GameEnd end;
    end.gameNumber = 8;

    end.how = GameEnd::How::BrokenOff;
    // A broken-off game is not recorded: Record gives false, the member stays, and the history
    // file is absent or empty.
    EXPECT_FALSE(after.Record(end, player, history, list, false, 0));
    auto read = storage::LoadPlayerList(list);
    ASSERT_TRUE(read);
    EXPECT_TRUE(storage::ParseMemberLine(read->MemberLine(1)).has_value()) << "the member stays";
    EXPECT_FALSE(std::filesystem::exists(history) && !std::filesystem::is_empty(history));

    end.how = GameEnd::How::LeftEarly;
    after.Record(end, player, history, list, false, 0);
    read = storage::LoadPlayerList(list);
    ASSERT_TRUE(read);
    EXPECT_FALSE(storage::ParseMemberLine(read->MemberLine(1)).has_value()) << "leaving gives the place up";
    EXPECT_TRUE(prompts.errors.isEmpty());
}

TEST_F(LanTable, TheHostsExitToMenuEndsTheClientsGameToo)
{
    ASSERT_NO_FATAL_FAILURE(SitDownBoth());
    ASSERT_TRUE(WaitFor([this] { return BothDealt(); }, 20000));
    // The host leaves by its own choice; the client only hears that the table broke.
    ASSERT_TRUE(host.form->QuitToMenu());
    ASSERT_TRUE(WaitFor([this] {
        return host.form->currentScreen() == TForm1::Screen::Menu && client.form->currentScreen() == TForm1::Screen::Menu;
    }, 10000));
    EXPECT_TRUE(host.prompts.errors.isEmpty());
    ASSERT_EQ(client.prompts.errors.size(), 1);
    EXPECT_TRUE(client.prompts.errors[0].startsWith(QStringLiteral("One of player has interrupted game!")));
    EXPECT_EQ(host.ends, std::vector {GameEnd::How::LeftEarly}) << "the host chose to leave";
    EXPECT_EQ(client.ends, std::vector {GameEnd::How::BrokenOff}) << "the client did not";

    // Both can start a new LAN game at once: the port is free again.
    host.prompts.waiting = [](LanJoin, WaitRecord&) { return WaitAnswer::Cancel; };
    host.NewPlayer();
    EXPECT_TRUE(host.prompts.message.isEmpty()) << host.prompts.message.toStdString();
}

TEST_F(LanTable, CancelInTheHostsWaitWindowClosesThePortAndKeepsTheWelcomeWindow)
{
    // Cancelling the host's wait leaves it on the menu with the welcome window still open. The
    // port it typed stays in the field and in the settings.
    host.prompts.port = port;
    host.prompts.waiting = [](LanJoin, WaitRecord&) { return WaitAnswer::Cancel; };
    host.NewPlayer();
    EXPECT_EQ(host.form->currentScreen(), TForm1::Screen::Menu);
    EXPECT_TRUE(host.prompts.stillOpen);
    EXPECT_EQ(host.prompts.portShown, QString::number(port));
    EXPECT_EQ(host.form->settings().port, std::to_string(port));
    // Nobody listens there any more.
    QTcpServer again;
    // Listening on the same port succeeds only if the host closed its listener.
    EXPECT_TRUE(again.listen(QHostAddress::LocalHost, port));
}

TEST_F(LanTable, ABusyPortIsToldInTheWelcomeWindow)
{
    // Another server holds the port first, so the host cannot listen. Its wait script must never
    // run, and the welcome window reports the port.
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, port));
    host.prompts.port = port;
    bool waited = false;
    host.prompts.waiting = [&](LanJoin, WaitRecord&) {
        waited = true;
        return WaitAnswer::Cancel;
    };
    host.NewPlayer();
    EXPECT_FALSE(waited);
    EXPECT_TRUE(host.prompts.stillOpen);
    EXPECT_EQ(host.prompts.message, QStringLiteral("Incorrect Port!"));
}

TEST_F(LanTable, AClientWithoutHostIsToldThereAreNoGames)
{
    client.prompts.role = LanJoin::Client;
    // Nobody listens on this port. The client's wait window must report the failure within 10 s,
    // and the typed address is still kept in the settings.
    client.prompts.port = port; // nobody listens
    bool failed = false;
    client.prompts.waiting = [&](LanJoin, WaitRecord& r) {
        failed = WaitFor([&] { return r.failed; }, 10000);
        return WaitAnswer::Cancel;
    };
    client.NewPlayer();
    EXPECT_TRUE(failed);
    EXPECT_EQ(client.form->currentScreen(), TForm1::Screen::Menu);
    EXPECT_EQ(client.form->settings().hostAddress, "127.0.0.1");
}

TEST_F(LanTable, ASecondClientMakesItAThreePlayerTableOnEveryComputer)
{
    // A third computer on the same network, built inside the test, so it goes away with it.
    Computer third {"lan-third", network, QStringLiteral("Third")};
    for (Computer* c : {&client, &third}) {
        c->prompts.role = LanJoin::Client;
        c->prompts.port = port;
        c->prompts.waiting = [](LanJoin, WaitRecord& r) {
            return WaitFor([&] { return r.accepted || r.failed; }, 10000) && r.accepted ? WaitAnswer::Start
                                                                                         : WaitAnswer::Cancel;
        };
    }
    host.prompts.port = port;
    // Both clients join inside the host's wait. The first sees a table with the host's computer
    // player before the third arrives. The host then waits for two seated clients.
    host.prompts.waiting = [&](LanJoin, WaitRecord& r) {
        client.NewPlayer();
        // The first client sat down at a table with the host's computer player.
        EXPECT_EQ(client.form->session()->table().setup.mode, TableMode::LanClientWithComputer);
        third.NewPlayer();
        return WaitFor([&] { return r.seated == 2; }, 10000) ? WaitAnswer::Start : WaitAnswer::Cancel;
    };
    host.NewPlayer();
    ASSERT_EQ(host.form->session()->table().setup.mode, TableMode::LanHost);
    // The first client heard of the third player before any deal and sat down again.
    ASSERT_TRUE(WaitFor([&] { return client.form->session()->table().setup.mode == TableMode::LanClient; }, 10000));
    // The third client sits on seat 3.
    EXPECT_EQ(third.form->session()->table().setup, (TableSetup {TableMode::LanClient, 3, true}));
    ASSERT_TRUE(WaitFor([&] {
        for (Computer* c : {&host, &client, &third}) {
            const GameSession* s = c->form->session();
            if (!s || s->table().rec.dealCounter == 0 || s->presenter().Busy()) return false;
        }
        return true;
    }, 20000));
    // The bars' texts for positions 1 to 3 on one computer: position 1 is the next seat, 2 the
    // previous one, and 3 the computer's own, so each list ends with its own player.
    const auto names = [](Computer& c) {
        QStringList shown;
        for (int p = 1; p <= 3; ++p)
            shown << c.form->table().bar(p).text();
        return shown.join(QLatin1Char(','));
    };
    EXPECT_EQ(names(host), QStringLiteral("Guest,Third,Hostes"));
    EXPECT_EQ(names(client), QStringLiteral("Third,Hostes,Guest"));
    EXPECT_EQ(names(third), QStringLiteral("Hostes,Guest,Third"));

    // Everyone plays; a game of three people ends for all three.
    for (Computer* c : {&host, &client, &third}) {
        c->player->SetActive(true);
        c->player->Step();
    }
    ASSERT_TRUE(WaitFor([&] {
        return host.form->currentScreen() == TForm1::Screen::Menu && client.form->currentScreen() == TForm1::Screen::Menu
            && third.form->currentScreen() == TForm1::Screen::Menu;
    }, 120000));
    EXPECT_EQ(third.ends, std::vector {GameEnd::How::Completed});
}

// Without a saved member the window starts as server: the address field is off and empty, and the
// port shows 25666. Choosing Client enables the address and fills in the stored one.
TEST(LanWelcomeForm, AddressAndPortRulesAtTheWindow)
{
    storage::Settings settings;
    settings.hostAddress = "10.1.1.1";
    int starts = 0;
    windows::TFormPassword window(6, std::nullopt, QStringLiteral("Mr.X"), windows::DialogLook {},
        windows::LanWelcome {&settings, [&](const windows::WelcomeResult&, const windows::LanTarget&) {
                                 ++starts;
                                 return windows::LanStartAnswer::Stay;
                             }, {}, {}});
    window.show();
    EXPECT_TRUE(window.ServerItem()->isChecked());
    EXPECT_FALSE(window.AddressEdit()->isEnabled());
    EXPECT_TRUE(window.AddressEdit()->text().isEmpty());
    EXPECT_EQ(window.PortEdit()->text(), QStringLiteral("25666"));

    window.ClientItem()->click();
    EXPECT_TRUE(window.AddressEdit()->isEnabled());
    EXPECT_EQ(window.AddressEdit()->text(), QStringLiteral("10.1.1.1"));
    window.AddressEdit()->clear();
    QTest::keyClicks(window.AddressEdit(), QStringLiteral("192.168.0."));
    // Text typed into the address field is written to the settings at once, even while it is not a
    // valid address yet.
    EXPECT_EQ(settings.hostAddress, "192.168.0."); // stored at once, as typed
    QTest::mouseClick(window.Button1(), Qt::LeftButton);
    // An incomplete address is refused at Ok with a message, and the starter is not called.
    EXPECT_EQ(window.Label4()->text(), QStringLiteral("Incorrect IP-address!"));
    EXPECT_EQ(starts, 0);
    // The field refuses a letter, so the text stays as it was.
    QTest::keyClicks(window.AddressEdit(), QStringLiteral("x"));
    EXPECT_EQ(window.AddressEdit()->text(), QStringLiteral("192.168.0."));

    QTest::keyClicks(window.AddressEdit(), QStringLiteral("7"));
    // The port field refuses letters too; a typed port is stored in the settings at once.
    QTest::keyClicks(window.PortEdit(), QStringLiteral("z"));
    EXPECT_EQ(window.PortEdit()->text(), QStringLiteral("25666"));
    window.PortEdit()->clear();
    QTest::keyClicks(window.PortEdit(), QStringLiteral("4000"));
    EXPECT_EQ(settings.port, "4000");
    QTest::mouseClick(window.Button1(), Qt::LeftButton);
    // A valid address and port call the starter once. Its Stay answer keeps the window open with
    // the address as typed.
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(window.isVisible()); // the wait was cancelled: the window stays as it was
    EXPECT_EQ(window.AddressEdit()->text(), QStringLiteral("192.168.0.7"));
}

// The welcome window's picture is the built-in padlock, playing over and over; with the animation
// setting off it stands still.
TEST(LanWelcomeForm, ThePadlockPlaysWhileTheAnimationIsOn)
{
    storage::Settings settings;
    // The same window is built twice, once animated and once still. The picture is checked to have
    // more than one frame and to run only when animation is on.
    for (const bool animate : {true, false}) {
        windows::TFormPassword window(6, std::nullopt, QStringLiteral("Mr.X"), windows::DialogLook {},
            windows::LanWelcome {&settings, {}, {}, {}}, std::nullopt, nullptr, animate);
        QMovie* movie = window.Picture()->movie();
        ASSERT_NE(movie, nullptr);
        EXPECT_TRUE(movie->isValid());
        EXPECT_GT(movie->frameCount(), 1);
        EXPECT_EQ(movie->state(), animate ? QMovie::Running : QMovie::NotRunning) << animate;
        EXPECT_EQ(window.Picture()->objectName(), QStringLiteral("GPw"));
    }
}

TEST(LanWaitWindow, ClientSeesNoGamesAfterASecondAndCancels)
{
    // A client's wait window starts with the waiting text and Ok disabled. Within three seconds it
    // reports no games, and Cancel closes it with the Cancel outcome.
    windows::TFormWait window(windows::LanRole::Client, {});
    window.show();
    EXPECT_EQ(window.Line(1)->text(), QStringLiteral("Expectation of game..."));
    EXPECT_FALSE(window.Button1()->isEnabled());
    EXPECT_TRUE(WaitFor([&] { return window.Line(1)->text() == QStringLiteral("There are no accessible games"); }, 3000));
    QTest::mouseClick(window.Button2(), Qt::LeftButton);
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_EQ(window.plan().outcome(), windows::WaitOutcome::Cancel);
}

TEST(LanWaitWindow, HostsOkOnlyOnceAPlayerSat)
{
    // The host's Ok does nothing until a player has sat. After Seated(1) and Refresh, the second
    // line shows, Cancel is disabled, Escape is ignored too, and Ok accepts.
    windows::TFormWait window(windows::LanRole::Server, {});
    window.show();
    QTest::mouseClick(window.Button1(), Qt::LeftButton);
    EXPECT_TRUE(window.isVisible());
    window.plan().Seated(1);
    window.Refresh();
    EXPECT_TRUE(window.Line(2)->isVisible());
    EXPECT_FALSE(window.Button2()->isEnabled());
    QTest::keyClick(&window, Qt::Key_Escape); // Cancel is off, so is Escape
    EXPECT_TRUE(window.isVisible());
    QTest::mouseClick(window.Button1(), Qt::LeftButton);
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

} // namespace
} // namespace corvane
