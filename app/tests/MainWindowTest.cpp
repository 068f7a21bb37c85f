// The real main window, offscreen: from the menu through the welcome window to the sum-up and back.
#include <filesystem>
#include <fstream>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "presentation/FontSubstitutes.h"
#include "presentation/TForm1.h"
#include "presentation/button/TouchOverlay.h"
#include "resources/Images.h"
#include "storage/HistoryFile.h"
#include "storage/PlayerListFile.h"
#include "storage/SettingsFile.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/ScratchProgram.h"
#include "windows/TFormPassword.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Answers the main window's questions; the welcome window is the real one, driven by key clicks.
class ScriptedPrompts final : public Prompts {
public:
    // Each error text is kept in arrival order, so tests can both count the errors and compare a
    // given one with the expected message.
    void Error(const QString& text) override { errors << text; }
    void Information(const QString& text) override { infos << text; }
    // Pumping events for 100 ms before answering lets any queued timer or tick run while the
    // question is open; a test that sets the tick interval to 1 ms and then compares the table
    // before and after the question relies on this delay to show that nothing moved.
    bool AskYesNo(const QString&) override
    {
        // A question stays open a while, as a person takes time to answer; the table must wait.
        QElapsedTimer open;
        open.start();
        while (open.elapsed() < 100)
            QApplication::processEvents();
        return answerYes;
    }
    void Attention(const QString& l1, const QString&, const QString&) override { attentions << l1; }
    // Builds the real password window for the slot and types into it. Only slot 6 clears and
    // retypes the name in Edit1 and repeats the password in Edit3; every other slot types the
    // password into Edit2 alone. Button1 is clicked at once, then Result is read and copied field
    // by field into the PlayerEntry the main window gets back.
    PlayerEntry Welcome(int slot, const std::optional<storage::Member>& member, const QString& lastName,
        const std::optional<QString>& renameFrom) override
    {
        windows::TFormPassword window(slot, member, lastName, 0, renameFrom);
        window.show();
        if (slot == 6) {
            window.Edit1()->clear();
            QTest::keyClicks(window.Edit1(), name);
        }
        QTest::keyClicks(window.Edit2(), password);
        if (slot == 6) QTest::keyClicks(window.Edit3(), password);
        QTest::mouseClick(window.Button1(), Qt::LeftButton);
        const windows::WelcomeResult r = window.Result();
        return PlayerEntry {r.start, r.name20, r.password5, r.storedPassword, r.games, r.total, r.lastName};
    }
    // Always answers with no suit, so the scripted side never picks a trump itself.
    Byte Trump(Byte) override { return Suit::None; }
    void GeneralCount(const QString&, const storage::TCount&) override { ++counts; }
    // Remembers the speed the window was opened at and answers with the test's chosen speed and
    // lost-design flag.
    SpeedChoice Speed(int current) override
    {
        speedAsked = current;
        return {speedChosen, speedDesignLost};
    }
    void NotYet() override { ++notYet; }
    // Every end-of-cycle report is kept, and each one is answered with false.
    bool EndGame(const CycleEnd& end) override
    {
        endGames.push_back(end);
        return false;
    }
    void TopTen(const std::filesystem::path& list, LocalTable table) override { topTens.push_back({list, table}); }

    // The name and password that Welcome types; a test changes them before a rename.
    QString name = QStringLiteral("Tester");
    QString password = QStringLiteral("pw");
    bool answerYes = true;
    QStringList errors, infos, attentions;
    int counts = 0, notYet = 0;
    // speedAsked stays 0 until Speed is called; speedChosen is 4 unless a test sets another.
    int speedAsked = 0, speedChosen = 4;
    bool speedDesignLost = false;
    std::vector<CycleEnd> endGames;
    std::vector<std::pair<std::filesystem::path, LocalTable>> topTens;
};

// Each test gets its own scratch program folder and scripted prompts; the window and the local
// seat sit behind unique pointers so a test can reset and reopen them within one test.
struct WindowFixture : ::testing::Test {
    ScratchProgram folder {"window"};
    ScriptedPrompts prompts;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<LocalSeatPlayer> player;
    int secondRoundSeen = 0; // 1 per step seen with the up-card turned down, 1000 when it was face up

    // Creates the window from the scratch folder's options with a fixed seed, attaches a local
    // seat player at pace {0, 1}, shows the window and requires StartUp to succeed. The player's
    // hook runs before each of its actions and feeds secondRoundSeen.
    void Open(std::uint64_t seed = 1)
    {
        TForm1::Options options = folder.Options();
        options.seed = seed;
        form = std::make_unique<TForm1>(options, prompts);
        player = std::make_unique<LocalSeatPlayer>(*form, LocalSeatPlayer::Pace {0, 1});
        player->beforeAction = [this](const GameSession& s) {
            const GameRecord& rec = s.table().rec;
            // Only steps in deal phase 2 of the second round count; because a face-up up-card adds
            // 1000, a game with any face-up step reaches at least 1000, while all-face-down steps
            // stay below it as long as there are fewer than 1000 of them.
            if (rec.dealPhase == 2 && State::RoundOf(rec.state) == State::Round::Second)
                secondRoundSeen += !form->table().deck().upFaceUp() ? 1 : 1000;
        };
        form->show();
        ASSERT_TRUE(form->StartUp());
    }

    // Dereferences the session without a check, so it may only be called while a game is on the
    // table.
    const GameRecord& rec() { return form->session()->table().rec; }

    // The local seat plays until the menu comes back.
    void PlayToMenu()
    {
        // Step sets the active seat going; WaitFor then polls until the window shows anything but
        // the table, and callers assert which screen that is.
        player->SetActive(true);
        player->Step();
        ASSERT_TRUE(WaitFor([this] { return form->currentScreen() != TForm1::Screen::Table; }));
    }

    // The local seat plays until the settled table satisfies the condition; then the test acts.
    void PlayUntil(const std::function<bool(const GameRecord&)>& wanted)
    {
        // waitWhen halts the seat on the first settled table meeting the condition; WaitFor also
        // requires an idle presenter, so the test never acts during an animation or a pending
        // tick.
        player->waitWhen = [wanted](const TableFlow& f) { return wanted(f.table().rec); };
        player->SetActive(true);
        player->Step();
        ASSERT_TRUE(WaitFor([&] {
            const GameSession* s = form->session();
            return s && !s->presenter().Busy() && wanted(s->table().rec);
        }));
        // Clearing the hook and deactivating the seat leaves the table still for the test and
        // keeps the condition from halting a later PlayToMenu.
        player->waitWhen = nullptr;
        player->SetActive(false);
    }

    // A new player's game, played until the local player must put a card on the table.
    void SitUntilTheLocalPlayerPlays()
    {
        Open();
        form->EndTitleScreen();
        QTest::mouseClick(&form->menu().newPlayerButton(), Qt::LeftButton);
        PlayUntil(LocalPlays);
    }

    // Seat 3 is the local seat, the one whose bar shows the player's name; Play3 in deal phase 2
    // is the moment it must lay a card.
    static bool LocalPlays(const GameRecord& r) { return r.dealPhase == 2 && r.state == State::Play3; }

    // Clicks the cards of the local hand from the left until one is taken.
    void ClickFirstAcceptedCard()
    {
        // Probes the local hand every 8 pixels from x = 2, skipping points where CardAt reports 0,
        // and stops at the first click that changes the state. With a 100-pixel strip it tries x =
        // 2, 10, …, 98; if no click is taken it returns with the state unchanged.
        HandStrip& hand = form->table().hand(3);
        const Byte before = rec().state;
        for (int x = 2; x < hand.width(); x += 8) {
            if (hand.CardAt(x) == 0) continue;
            QTest::mouseClick(&hand, Qt::LeftButton, {}, QPoint(x, 10));
            if (rec().state != before) return;
        }
    }
};

// The menu's card buttons take their schemes and captions from the menu design and the new-buttons
// option; the side buttons keep their look under the option, the heading panel does not.
TEST_F(WindowFixture, MenuButtonsFollowTheMenuDesign)
{
    Open();
    // Space ends the title screen at once, so the menu is asserted right after the key.
    QTest::keyClick(form.get(), Qt::Key_Space);
    ASSERT_EQ(form->currentScreen(), TForm1::Screen::Menu);
    // One row per design and new-buttons option, holding the colour schemes, caption colours and
    // heading light the menu must show.
    struct Case {
        int design;
        bool newButtons;
        TColorSB item, side, heading;
        QColor itemCaption, sideCaption, headingCaption;
        int headingLight;
    };
    const QColor cyan(0, 255, 255), white(255, 255, 255), gold(200, 175, 50);
    const Case cases[] = {
        {0, false, TColorSB::DNavy, TColorSB::DRed, TColorSB::DBlue, cyan, white, QColor(200, 255, 255), 0},
        {0, true, TColorSB::DNavy, TColorSB::DRed, TColorSB::DBlue, cyan, white, QColor(0, 0, 255), 0},
        {1, false, TColorSB::DCards, TColorSB::DCards, TColorSB::DCards, gold, gold, gold, 50},
    };
    MenuScreen& menu = form->menu();
    for (const Case& c : cases) {
        // The trace label is design * 10 + option: 0 and 1 for design 0 without and with the
        // option, 10 for design 1.
        SCOPED_TRACE(c.design * 10 + c.newButtons);
        // All rows are applied in turn to the same menu, so each row must fully fix what it
        // checks, whatever the previous row set.
        menu.ApplyDesign(c.design, c.newButtons);
        // Player slots run 1 to 5, side buttons 0 to 5.
        for (int slot = 1; slot <= 5; ++slot) {
            EXPECT_EQ(menu.playerButton(slot).ColorSB(), c.item);
            EXPECT_EQ(menu.playerButton(slot).FontColour(), c.itemCaption);
        }
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(menu.sideButton(k).ColorSB(), c.side);
            EXPECT_EQ(menu.sideButton(k).FontColour(), c.sideCaption);
            EXPECT_FALSE(menu.sideButton(k).Vela()) << "the main window keeps the classic style";
            // The hover colour is yellow in every row.
            EXPECT_EQ(menu.sideButton(k).ColorMouse(), QColor(255, 255, 0));
        }
        EXPECT_EQ(menu.heading().ColorSB(), c.heading);
        EXPECT_EQ(menu.heading().FontColour(), c.headingCaption);
        // Only design 1 lights the heading, with 50.
        EXPECT_EQ(menu.heading().KLightSB(), c.headingLight);
    }
}

TEST_F(WindowFixture, AWholeGameFromTheMenuAndBack)
{
    Open();
    EXPECT_EQ(form->currentScreen(), TForm1::Screen::Title);
    QTest::keyClick(form.get(), Qt::Key_Space);
    ASSERT_EQ(form->currentScreen(), TForm1::Screen::Menu);

    QTest::mouseClick(&form->menu().newPlayerButton(), Qt::LeftButton);
    ASSERT_EQ(form->currentScreen(), TForm1::Screen::Table);
    // The local bar shows the name Welcome typed.
    EXPECT_EQ(form->table().bar(3).text(), QStringLiteral("Tester"));
    PlayToMenu();
    ASSERT_EQ(form->currentScreen(), TForm1::Screen::Menu);
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(QLatin1Char('\n')).toStdString();
    // Any second-round step with the up-card face up adds 1000 to the counter through the
    // fixture's hook.
    EXPECT_LT(secondRoundSeen, 1000) << "the up-card lies face down in the second round";

    // The history under the scratch folder must hold exactly the one game just played.
    const storage::HistoryCheck history = storage::CheckHistoryFile(folder.path() / "History", 1);
    EXPECT_TRUE(history.valid);
    EXPECT_EQ(history.games, 1);
    const auto list = storage::LoadPlayerList(folder.path() / "Corvix.clb");
    ASSERT_TRUE(list.has_value());
    // Only the first six characters, the length of "Tester", are compared, as the line holds more
    // than the name.
    EXPECT_EQ(std::string(list->MemberLine(1)).substr(0, 6), "Tester");
    EXPECT_TRUE(form->menu().playerButton(1).text().startsWith(QStringLiteral("Tester")));

    // The member plays again from his slot with his password.
    QTest::mouseClick(&form->menu().playerButton(1), Qt::LeftButton);
    ASSERT_EQ(form->currentScreen(), TForm1::Screen::Table);
    // Game number 2 shows the member's record carried on from the first game.
    EXPECT_EQ(rec().gameNumber, 2);
}

// The same seed plays the same game: the same deals, the same decisions, the same screens.
TEST(SeededWindow, TheSameSeedPlaysTheSameGameWithTheSameScreens)
{
    // Each run gets a fresh scratch folder, prompts and window, so nothing but the seed differs
    // between runs.
    const auto play = [](std::uint64_t seed) {
        ScratchProgram folder("seeded");
        ScriptedPrompts prompts;
        TForm1::Options options = folder.Options();
        options.seed = seed;
        TForm1 form(options, prompts);
        LocalSeatPlayer player(form, {0, 1});
        std::vector<QByteArray> screens;
        // Before every action of the local seat the whole window is grabbed and its raw pixel
        // bytes kept, so screens are compared byte for byte, row padding included.
        player.beforeAction = [&](const GameSession&) {
            const QImage shot = form.grab().toImage();
            screens.push_back(QByteArray(reinterpret_cast<const char*>(shot.constBits()), shot.sizeInBytes()));
        };
        form.show();
        EXPECT_TRUE(form.StartUp());
        form.EndTitleScreen();
        QTest::mouseClick(&form.menu().newPlayerButton(), Qt::LeftButton);
        // A run ends when the menu returns after the game.
        EXPECT_TRUE(WaitFor([&] { return form.currentScreen() == TForm1::Screen::Menu; }));
        EXPECT_TRUE(prompts.errors.isEmpty());
        return screens;
    };
    const auto first = play(42);
    const auto again = play(42);
    // More than ten screens makes sure a game was actually played before the runs are compared.
    ASSERT_GT(first.size(), 10u);
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_TRUE(first[i] == again[i]) << "screen " << i << " differs";
    // Vector inequality holds if the counts differ or any single screen differs.
    EXPECT_NE(play(43), first) << "another seed plays another game";
}

// A waiting sound holds the table until it has ended; one that does not wait holds nothing.
TEST(SoundingWindow, AWaitingSoundHoldsTheTableUntilItEnds)
{
    // Records every sound; a sound whose info marks it as waiting keeps its done callback until
    // the test calls it, any other sound calls done at once so the table goes on.
    struct HeldSounds final : TableSounds {
        void Play(Sound sound, std::function<void()> done) override
        {
            played.push_back(sound);
            if (SoundInfo(sound).mode == SoundMode::Waiting)
                pending.push_back(std::move(done));
            else
                done();
        }
        void SayCard(Card) override { }
        std::vector<Sound> played;
        std::vector<std::function<void()>> pending;
    } sounds;
    ScratchProgram folder("sounding");
    ScriptedPrompts prompts;
    TForm1::Options options = folder.Options();
    options.seed = 5;
    options.sounds = &sounds;
    TForm1 form(options, prompts);
    LocalSeatPlayer player(form, {0, 1});
    // The seat acts only when the test calls Step.
    player.SetActive(false);
    form.show();
    ASSERT_TRUE(form.StartUp());
    form.EndTitleScreen();
    QTest::mouseClick(&form.menu().newPlayerButton(), Qt::LeftButton);
    // Only the shuffle sounded after seating, and its done ran at once, so the presenter must
    // already be idle.
    ASSERT_EQ(sounds.played, std::vector<Sound> {Sound::Shuffle}) << "the shuffle does not wait";
    ASSERT_FALSE(form.session()->presenter().Busy());

    // The first bid plays a waiting sound: nothing after it runs until it has ended.
    QTest::mouseClick(&form.table().mainButton(), Qt::LeftButton);
    // At most 20 rounds: each waits for either a held sound or an idle presenter, and only an idle
    // presenter without a held sound lets the seat take another step.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(WaitFor([&] { return !sounds.pending.empty() || !form.session()->presenter().Busy(); }));
        if (!sounds.pending.empty()) break;
        player.Step();
    }
    ASSERT_EQ(sounds.pending.size(), 1u);
    // Snapshot of the table and of the sounds heard while the sound is held; 50 ms later both must
    // be unchanged and the presenter still busy.
    const Table during = form.session()->table();
    const auto heard = sounds.played.size();
    QTest::qWait(50);
    EXPECT_TRUE(form.session()->presenter().Busy());
    EXPECT_EQ(sounds.played.size(), heard) << "no later effect was shown";
    EXPECT_EQ(form.session()->table(), during) << "no tick came";
    // The callback is moved out and the list cleared before it runs, since running it may start
    // another waiting sound that pushes a new entry; clearing afterwards would drop that one.
    const auto done = std::move(sounds.pending.front());
    sounds.pending.clear();
    done();
    // Either a later sound or an idle presenter proves the table went on after the sound ended.
    EXPECT_TRUE(WaitFor([&] { return sounds.played.size() > heard || !form.session()->presenter().Busy(); }));
}

TEST_F(WindowFixture, AHistoryThatCannotBeWrittenIsReported)
{
    // A file stands where the history folder belongs.
    { std::ofstream(folder.path() / "History") << "not a folder"; }
    // The stream in the braces above was closed there, so the file exists with its text before the
    // window opens.
    Open();
    form->EndTitleScreen();
    QTest::mouseClick(&form->menu().newPlayerButton(), Qt::LeftButton);
    PlayToMenu();
    // Exactly one error: the history failure is reported once and nothing else went wrong.
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_EQ(prompts.errors[0], QStringLiteral("Cann`t save history!"));
    // The player list was still brought up to date.
    const auto list = storage::LoadPlayerList(folder.path() / "Corvix.clb");
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(std::string(list->MemberLine(1)).substr(0, 6), "Tester");
}

TEST_F(WindowFixture, LeavingAGameEarlyRemovesTheMember)
{
    Open();
    form->EndTitleScreen();
    QTest::mouseClick(&form->menu().newPlayerButton(), Qt::LeftButton);
    // The first game creates the member in slot 1; the second, started from that slot, is the one
    // left early.
    PlayToMenu();
    // From here only the test's own clicks move the table.
    player->SetActive(false);
    QTest::mouseClick(&form->menu().playerButton(1), Qt::LeftButton);
    ASSERT_EQ(form->currentScreen(), TForm1::Screen::Table);

    prompts.answerYes = false;
    // Begin the deal and pass, so that a computer player is on turn while the question is open.
    TableScreen& t = form->table();
    form->session()->presenter().SetTickInterval(60000); // no tick may come before the question
    QTest::mouseClick(&t.mainButton(), Qt::LeftButton);
    ASSERT_EQ(rec().state, State::FirstRound3);
    QTest::mouseClick(&t.secondButton(), Qt::LeftButton);
    // Lets whatever the second click queued run before its state is checked.
    QApplication::processEvents();
    ASSERT_EQ(rec().state, State::FirstRound1);
    form->session()->presenter().SetTickInterval(1); // from now on ticks come as fast as they can
    // With ticks at 1 ms and AskYesNo pumping events for 100 ms, any move a tick could make would
    // show in this comparison.
    const Table before = form->session()->table();
    EXPECT_FALSE(form->QuitToMenu());
    EXPECT_EQ(form->currentScreen(), TForm1::Screen::Table) << "No leaves the game as it was";
    EXPECT_EQ(form->session()->table(), before) << "nobody played while the question was open";

    // GeneralScore must reach the prompts' GeneralCount exactly once, with the game still open.
    form->GeneralScore();
    EXPECT_EQ(prompts.counts, 1);

    prompts.answerYes = true;
    EXPECT_TRUE(form->QuitToMenu());
    // Yes ends the game; the menu may come only after further events, hence the wait, and the
    // member's slot is then empty in the saved list.
    ASSERT_TRUE(WaitFor([this] { return form->currentScreen() == TForm1::Screen::Menu; }));
    const auto list = storage::LoadPlayerList(folder.path() / "Corvix.clb");
    ASSERT_TRUE(list.has_value());
    EXPECT_TRUE(storage::IsEmptySlot(list->MemberLine(1)));
}

TEST_F(WindowFixture, ChangingTheNameRewritesTheMemberAndTheBar)
{
    Open();
    form->EndTitleScreen();
    QTest::mouseClick(&form->menu().newPlayerButton(), Qt::LeftButton);
    PlayToMenu();
    player->SetActive(false);
    QTest::mouseClick(&form->menu().playerButton(1), Qt::LeftButton);
    ASSERT_EQ(form->currentScreen(), TForm1::Screen::Table);

    // Welcome types these into the password window during ChangeName.
    prompts.name = QStringLiteral("Renamed");
    prompts.password = QStringLiteral("new");
    form->ChangeName();
    EXPECT_EQ(form->table().bar(3).text(), QStringLiteral("Renamed"));
    ASSERT_EQ(prompts.infos.size(), 1);
    // The single information message ends with the new name.
    EXPECT_TRUE(prompts.infos[0].endsWith(QStringLiteral("Renamed")));
    const auto list = storage::LoadPlayerList(folder.path() / "Corvix.clb");
    ASSERT_TRUE(list.has_value());
    const auto member = storage::ParseMemberLine(list->MemberLine(1));
    ASSERT_TRUE(member.has_value());
    // Name and password are compared on their first 7 and 3 characters, the lengths of the new
    // texts.
    EXPECT_EQ(member->name.substr(0, 7), "Renamed");
    EXPECT_EQ(member->password.substr(0, 3), "new");
    EXPECT_EQ(member->games, 1) << "the counters stay with the member";
}

TEST_F(WindowFixture, AMissingListEndsTheProgramWithAMessage)
{
    // Without Corvix.net in the program folder, StartUp must fail.
    fs::remove(folder.path() / "Corvix.net");
    // Bare options pointing both folders at the scratch folder, with no seed set.
    TForm1::Options o;
    o.programFolder = folder.path();
    o.temporaryFolder = folder.path();
    TForm1 window(o, prompts);
    EXPECT_FALSE(window.StartUp());
    ASSERT_EQ(prompts.errors.size(), 1);
    // The single error must name the missing file.
    EXPECT_TRUE(prompts.errors[0].contains(QStringLiteral("Corvix.net")));
}

// With the touch options on, a click on a table button or on a card the hand gives up waits for the
// graphics pack's touch effect; without the pack the effect is simply not there.
TEST_F(WindowFixture, TouchOptionsPlayTheEffectBeforeTheClickWhenThePackIsThere)
{
    // Both rounds run in one test; the window is destroyed first, so the settings file and the
    // pack change while no window is using them.
    for (const bool pack : {true, false}) {
        SCOPED_TRACE(pack ? "with the pack" : "without the pack");
        form.reset();
        storage::Settings settings;
        settings.touchButtons = settings.touchCards = true;
        { std::ofstream(folder.path() / "Corvix.ini", std::ios::binary) << storage::SettingsText(settings); }
        // copy_file with default options fails when the target exists, so the pack from the
        // previous round is removed first; the settings above were written in binary so their text
        // reaches the disk byte for byte.
        fs::remove(folder.path() / "QelCGraph1.dll");
        if (pack) fs::copy_file(CORVANE_GRAPHICS_PACK, folder.path() / "QelCGraph1.dll");
        Open();
        ASSERT_TRUE(form->settings().touchButtons && form->settings().touchCards);
        form->EndTitleScreen();
        QTest::mouseClick(&form->menu().newPlayerButton(), Qt::LeftButton);
        ASSERT_EQ(form->currentScreen(), TForm1::Screen::Table);
        // The touch effect is present exactly while a TouchOverlay child exists.
        const auto touching = [this] { return form->findChild<TouchOverlay*>() != nullptr; };

        // The first press of the main button begins the bidding.
        form->session()->presenter().SetTickInterval(60000);
        // With the tick interval at a minute the table does not move by itself, so once it settles
        // only the click can change the state.
        ASSERT_TRUE(WaitFor([this] { return !form->session()->presenter().Busy(); }));
        const Byte dealt = rec().state;
        QTest::mouseClick(&form->table().mainButton(), Qt::LeftButton);
        // With the pack the overlay appears and the state waits; without it the click acts at once
        // and no overlay shows.
        EXPECT_EQ(touching(), pack);
        EXPECT_EQ(rec().state != dealt, !pack) << "the button clicks once the effect has ended";
        ASSERT_TRUE(WaitFor([&] { return rec().state != dealt && !touching(); }));
        // Back to 1 ms ticks, so PlayUntil reaches the local play quickly.
        form->session()->presenter().SetTickInterval(1);

        PlayUntil(LocalPlays);
        const TablePresenter& presenter = form->session()->presenter();
        // Looks for the lowest hand index from 1 to 6 that the flow would take, then for the
        // leftmost pixel column of the strip showing that card.
        int index = 1;
        while (index <= 6 && !presenter.flow().ClickTakesCard(index))
            ++index;
        ASSERT_LE(index, 6);
        HandStrip& hand = form->table().hand(3);
        int x = 0;
        while (x < hand.width() && hand.CardAt(x) != index)
            ++x;
        QTest::mouseClick(&hand, Qt::LeftButton, {}, QPoint(x, 10));
        EXPECT_EQ(touching(), pack);
        // PlayUntil stopped at Play3, so any other state means the card went.
        EXPECT_EQ(rec().state != State::Play3, !pack) << "the card goes once the effect has ended";
        ASSERT_TRUE(WaitFor([&] { return rec().state != State::Play3 && !touching(); }));
        // The seat stops before the next round resets the window.
        player->SetActive(false);
    }
}

TEST_F(WindowFixture, ACardClickRepaintsOnlyTheHandAndTheTable)
{
    SitUntilTheLocalPlayerPlays();
    TableScreen& t = form->table();
    ASSERT_EQ(rec().state, State::Play3);
    // Five passes of the event loop let paints already queued finish, so they are not counted for
    // the click.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();

    // Watch what the window repaints for one card click.
    struct PaintWatch final : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } watch;
    form->installEventFilter(&watch);
    ClickFirstAcceptedCard();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    form->removeEventFilter(&watch);

    const QRect whole = form->rect();
    // QRegion's rectangles never overlap, so their summed areas equal the painted area. For an
    // 800×600 window the limit below is 240 000 pixels.
    long area = 0;
    for (const QRect& r : watch.painted)
        area += long(r.width()) * r.height();
    EXPECT_GT(area, 0) << "the click showed something";
    EXPECT_LT(area, long(whole.width()) * whole.height() / 2) << "only the changed elements are repainted";
    // contains is true only when the whole bar rectangle lies inside the painted region.
    EXPECT_FALSE(watch.painted.contains(t.bar(1).geometry())) << "an untouched bid bar is not repainted";
}

// A played card flies to the table over a picture of it; the table waits until the card has landed.
TEST_F(WindowFixture, APlayedCardHoldsTheTableUntilItHasLanded)
{
    SitUntilTheLocalPlayerPlays();
    TableScreen& t = form->table();
    ASSERT_EQ(rec().state, State::Play3);
    // With animation on, the played card flies instead of appearing at once.
    form->session()->presenter().SetAnimation(true);
    int started = 0, ended = 0;
    bool centreHadItAtTheEnd = true;
    // A group flight counts 100 and a single card 1, so started == 1 means exactly one single card
    // and no group flew.
    QObject::connect(&t.sprites(), &SpriteLayer::Started, [&](bool group) { started += group ? 100 : 1; });
    QObject::connect(&t.sprites(), &SpriteLayer::Ended, [&] {
        // Slot 2 of the centre is examined only at the first landing, to tell whether the table
        // was redrawn before the end signal.
        if (++ended == 1) centreHadItAtTheEnd = t.centre().cards()[2] != kNoCard;
    });

    ClickFirstAcceptedCard();
    EXPECT_EQ(started, 1) << "one card flies";
    EXPECT_TRUE(t.sprites().flying());
    EXPECT_TRUE(t.sprites().isVisible());
    EXPECT_TRUE(form->session()->presenter().Busy()) << "the table waits for the card";
    EXPECT_EQ(t.centre().cards()[2], kNoCard) << "the card is not on the table before it lands";

    // The flight gets up to 5 seconds to land.
    ASSERT_TRUE(WaitFor([&] { return ended >= 1; }, 5000));
    EXPECT_FALSE(centreHadItAtTheEnd) << "the table is redrawn after the landing, not before";
    EXPECT_NE(t.centre().cards()[2], kNoCard) << "it lies on the table once it has landed";
}

TEST_F(WindowFixture, TheSpeedItemSetsTheSpeedOfTheTable)
{
    Open();
    form->EndTitleScreen();
    QAction* speed = nullptr;
    // The Speed action is found by its data value; if several match, the last one wins.
    for (QAction* a : form->findChildren<QAction*>())
        if (a->data().toInt() == static_cast<int>(words::W::Speed)) speed = a;
    ASSERT_NE(speed, nullptr);
    // The scripted window answers 6; the settings and the sprite layer's flight speed must both
    // follow.
    prompts.speedChosen = 6;
    speed->trigger();
    EXPECT_EQ(prompts.speedAsked, 4) << "the window opens at the stored speed";
    EXPECT_EQ(form->settings().speed, 6);
    EXPECT_EQ(form->table().sprites().speed(), FlightSpeed::S6);
}

// A design the speed window could not show without the graphics pack is not offered again.
TEST_F(WindowFixture, TheSpeedWindowsLostDesignIsStoredAsDesignOne)
{
    // Runs once keeping the design and once losing it, each time on a fresh window and a settings
    // file with dialog design 4.
    for (const bool lost : {false, true}) {
        form.reset();
        storage::Settings settings;
        storage::SetDialogDesign(settings, 4);
        { std::ofstream(folder.path() / "Corvix.ini", std::ios::binary) << storage::SettingsText(settings); }
        Open();
        ASSERT_EQ(storage::DialogDesign(form->settings()), 4);
        form->EndTitleScreen();
        QAction* speed = nullptr;
        for (QAction* a : form->findChildren<QAction*>())
            if (a->data().toInt() == static_cast<int>(words::W::Speed)) speed = a;
        ASSERT_NE(speed, nullptr);
        prompts.speedDesignLost = lost;
        speed->trigger();
        // A lost design is stored as 1, a kept one stays 4.
        EXPECT_EQ(storage::DialogDesign(form->settings()), lost ? 1 : 4) << lost;
    }
}

// The 20th game of a cycle enters the top ten and opens the end-of-game window with its place and
// the cycle's score; the 19th does not.
TEST_F(WindowFixture, TheTwentiethGameOfACycleOpensTheEndOfGameWindow)
{
    // One game is played from the member's record: 18 earlier games make it the 19th, 19 make it
    // the 20th.
    for (const int gamesBefore : {18, 19}) {
        SCOPED_TRACE(gamesBefore);
        form.reset();
        prompts.endGames.clear();
        // A fresh list holding only the member, saved before the window opens so StartUp reads it.
        storage::PlayerList list = storage::PlayerList::Fresh("PC ");
        ASSERT_TRUE(list.InsertRecord(storage::MemberLineText({"Tester", 0.0, gamesBefore, 120, "pw"}), false));
        ASSERT_EQ(storage::SaveList(folder.path() / "Corvix.clb", list, false), storage::ListWrite::Written);
        Open();
        form->EndTitleScreen();
        QTest::mouseClick(&form->menu().playerButton(1), Qt::LeftButton);
        ASSERT_EQ(form->currentScreen(), TForm1::Screen::Table);
        // Plays to the menu and reads the score of place 1 in the saved top ten, or -1 when the
        // list cannot be read.
        const int result = [&] {
            PlayToMenu();
            const auto after = storage::LoadPlayerList(folder.path() / "Corvix.clb");
            return after ? after->TopTen(1).score : -1;
        }();
        if (gamesBefore == 18) {
            EXPECT_TRUE(prompts.endGames.empty());
            // The 19th game opens no end window, and the remaining checks are skipped.
            continue;
        }
        ASSERT_EQ(prompts.endGames.size(), 1u);
        EXPECT_EQ(prompts.endGames[0].place, 1) << "an empty top ten";
        EXPECT_EQ(prompts.endGames[0].score, result) << "the cycle's score as the top ten holds it";
        // The end report names the computer as the cycle's player.
        EXPECT_EQ(prompts.endGames[0].player, CyclePlayer::Computer);
    }
}

// "Top Ten" shows the list of the current mode.
TEST_F(WindowFixture, TopTenShowsTheListOfTheCurrentMode)
{
    Open();
    form->EndTitleScreen();
    // The signal is emitted directly, as a press on the menu's button would.
    Q_EMIT form->menu().TopTenChosen();
    ASSERT_EQ(prompts.topTens.size(), 1u);
    EXPECT_EQ(prompts.topTens[0].first.filename(), "Corvix.clb");
    // A fresh start is in the games-with-PC mode, whose list is Corvix.clb.
    EXPECT_EQ(prompts.topTens[0].second, LocalTable::GamesWithPc);
    // The not-yet notice must not appear for this mode.
    EXPECT_EQ(prompts.notYet, 0);
}

} // namespace
} // namespace corvane
