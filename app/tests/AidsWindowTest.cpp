// The expert players, the hints and the player's aids at the real main window, offscreen.
#include <filesystem>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "app/OptionsBridge.h"
#include "engine/BiddingDecisions.h"
#include "engine/CardPlay.h"
#include "engine/Notation.h"
#include "engine/TrickPlay.h"
#include "flow/DealSummary.h"
#include "flow/HintAdvisor.h"
#include "flow/LegalCardMarks.h"
#include "presentation/TForm1.h"
#include "presentation/table/AidTexts.h"
#include "presentation/table/NoteBalloon.h"
#include "storage/FileBytes.h"
#include "storage/HistoryFile.h"
#include "storage/HistoryLine.h"
#include "storage/PlayerListFile.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/ScratchProgram.h"
#include "windows/AidsOptionsBox.h"
#include "windows/SuitButton.h"
#include "windows/TFormMastDeb.h"
#include "windows/TFormOptions.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Answers as the stand-in player does, and keeps what the main window reported.
class RecordingPrompts final : public Prompts {
public:
    // Errors are kept for the tests to show, every yes/no gets "yes", and the welcome answers as
    // AutoPrompts named "Tester" would.
    void Error(const QString& text) override { errors << text; }
    void Information(const QString&) override { }
    bool AskYesNo(const QString&) override { return true; }
    void Attention(const QString&, const QString&, const QString&) override { }
    PlayerEntry Welcome(int slot, const std::optional<storage::Member>& member, const QString& lastName,
        const std::optional<QString>& renameFrom) override
    {
        return auto_.Welcome(slot, member, lastName, renameFrom);
    }
    // The trump choice answers as the rules would for the local hand, after asking for the hint.
    Byte Trump(Byte) override
    {
        // Counts every trump prompt; without a rule set by the test it answers Suit::None.
        ++trumpAsked;
        return trump ? trump() : Suit::None;
    }
    Byte TrumpWithHint(Byte up, const TrumpHint& hint) override
    {
        // Takes the hint's value before answering, so the test sees what the hint said at that
        // moment; a null hint records nothing.
        if (hint) trumpHints.push_back(hint());
        return Trump(up);
    }
    void GeneralCount(const QString&, const storage::TCount&) override { }
    void NotYet() override { }
    bool EndGame(const CycleEnd&) override
    {
        // Counts end-of-cycle windows; these tests expect none.
        ++endGames;
        return false;
    }

    std::function<Byte()> trump;
    std::vector<std::optional<Byte>> trumpHints;
    int trumpAsked = 0;
    QStringList errors;
    int endGames = 0;

private:
    AutoPrompts auto_ {QStringLiteral("Tester")};
};

// Members are destroyed in reverse order, so player, which is built on *form, goes before form.
struct AidsAtTheTable : ::testing::Test {
    ScratchProgram folder {"aids"};
    RecordingPrompts prompts;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<LocalSeatPlayer> player;

    // A member one game before the end of his cycle, so that a counted game would open the
    // end-of-cycle window and enter the top ten.
    void MemberBeforeTheEndOfHisCycle()
    {
        storage::PlayerList list = storage::PlayerList::Fresh("PC ");
        ASSERT_TRUE(list.InsertRecord(storage::MemberLineText({"Tester", 0.0, 19, 120, "pw"}), false));
        ASSERT_EQ(storage::SaveList(ListFile(), list, false), storage::ListWrite::Written);
    }
    fs::path ListFile() const { return folder.path() / "Corvix.clb"; }

    void Open(const storage::AidSettings& aids)
    {
        // The aid file is written before the window is built, so the window's start-up reads it;
        // the seed is fixed at 3.
        ASSERT_TRUE(storage::SaveAidSettings(folder.path() / "CorvaneAids.ini", aids));
        TForm1::Options options = folder.Options();
        options.seed = 3;
        form = std::make_unique<TForm1>(options, prompts);
        player = std::make_unique<LocalSeatPlayer>(*form, LocalSeatPlayer::Pace {0, 1});
        form->show();
        ASSERT_TRUE(form->StartUp());
        form->EndTitleScreen();
        // Set after start-up: seat 3's second-round bid by the engine's rule.
        prompts.trump = [this] { return SecondRoundBid(rec(), 3); };
    }
    void SitDown(int slot)
    {
        // Slot 6 stands for the new-player button; other slots pick the listed player. Either way
        // the window must then show the table.
        if (slot == 6)
            QTest::mouseClick(&form->menu().newPlayerButton(), Qt::LeftButton);
        else
            QTest::mouseClick(&form->menu().playerButton(slot), Qt::LeftButton);
        ASSERT_EQ(form->currentScreen(), TForm1::Screen::Table);
    }

    const GameRecord& rec() { return form->session()->table().rec; }
    // Settled means a session exists and its presenter has nothing left to show.
    bool Settled() { return form->session() && !form->session()->presenter().Busy(); }

    void PlayUntil(const std::function<bool(const GameRecord&)>& wanted)
    {
        // The auto player holds at the wanted state; the hold is cleared afterwards so later
        // phases run freely.
        player->waitWhen = [wanted](const TableFlow& f) { return wanted(f.table().rec); };
        player->SetActive(true);
        player->Step();
        ASSERT_TRUE(WaitFor([&] { return Settled() && wanted(rec()); }));
        player->waitWhen = nullptr;
        player->SetActive(false);
    }
    void PlayToMenu()
    {
        player->SetActive(true);
        player->Step();
        // Up to 240000 ms for the rest of a whole game.
        ASSERT_TRUE(WaitFor([this] { return form->currentScreen() != TForm1::Screen::Table; }, 240000));
    }

    // With "fewer clicks" the local seat only decides, by the rules; the buttons that only pace the
    // game are never touched, and the game must still reach its end.
    void DecideUntilGameOver(int& decisions)
    {
        // The trump choice is answered by the prompt the table opens itself.
        const auto mustDecide = [this] {
            // The local seat has a choice to make here, except in SecondRound3.
            return LocalDecidesHere(form->session()) && rec().state != State::SecondRound3;
        };
        // At most 400 decisions, each waited for up to 120000 ms, so a game that stalls fails with
        // its state instead of hanging.
        for (int steps = 0; steps < 400; ++steps) {
            ASSERT_TRUE(WaitFor([&] { return Settled() && (mustDecide() || rec().state == State::GameOver); }, 120000))
                << "the game stopped at state " << int(rec().state);
            if (rec().state == State::GameOver) return;
            const GameRecord& r = rec();
            TableScreen& table = form->table();
            ++decisions;
            // Each decision goes through the same control a player would use, chosen by the
            // engine's rule for seat 3: the bid buttons, a clicked card to put out, or a clicked
            // card to play.
            if (r.state == State::FirstRound3)
                (FirstRoundBid(r, 3) ? table.mainButton() : table.secondButton()).click();
            else if (r.state == State::HumanPutOut)
                Q_EMIT table.CardClicked(ChoosePutOut(r.hands[3].slots, r.trump));
            else
                Q_EMIT table.CardClicked(ChooseCard(r, 3));
        }
        FAIL() << "the game did not end";
    }
    // The sum-up and the exit are the player's own.
    void SumUpAndLeave()
    {
        // The main button sums up; only after that does the second button enable and take the
        // window back to the menu.
        ASSERT_TRUE(form->table().mainButton().isEnabled());
        form->table().mainButton().click();
        ASSERT_TRUE(WaitFor([&] { return form->table().secondButton().isEnabled(); }));
        form->table().secondButton().click();
        ASSERT_TRUE(WaitFor([this] { return form->currentScreen() == TForm1::Screen::Menu; }));
    }

    const NoteBalloon& Note() { return form->table().aids().note(); }

    // The table as the window shows it, left in the test's folder to be looked at.
    void Grab(const char* name)
    {
        const QImage image = form->grab().toImage();
        EXPECT_TRUE(image.save(QString::fromLatin1(name)));
    }

    // False with no session, so waits can call it at any moment.
    static bool LocalDecidesHere(const GameSession* s) { return s && LocalDecides(s->flow()); }
};

bool LocalFollows(const GameRecord& r)
{
    // Also requires trick number 2 or later, so that a trick before the current one exists for the
    // last-trick view.
    return r.dealPhase == 2 && r.state == State::Play3 && r.nextPlace > 1 && r.trickNumber >= 2;
}

} // namespace

// Without aids, the H and L keys do nothing, and no card is marked or hinted.
TEST_F(AidsAtTheTable, TheAidsAreOffByDefault)
{
    Open(storage::AidSettings {});
    SitDown(6);
    PlayUntil(LocalFollows);
    EXPECT_FALSE(form->table().aids().hintButton().isVisible());
    QTest::keyClick(form.get(), Qt::Key_H);
    QTest::keyClick(form.get(), Qt::Key_L);
    EXPECT_FALSE(Note().isVisible());
    EXPECT_FALSE(form->table().aids().lastTrickShown());
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(form->table().hand(3).legalMarked(i));
    EXPECT_EQ(form->table().hand(3).hinted(), 0);
}

// A hint shows the expert's choice without playing it; the game it was taken in writes a marked
// history line and leaves the player list, its cycle and its top ten as they were.
TEST_F(AidsAtTheTable, AHintIsShownAndKeepsTheGameOutOfTheTopTen)
{
    MemberBeforeTheEndOfHisCycle();
    // A byte snapshot of the list file, compared after the game to prove nothing in it was
    // written.
    const storage::FileRead listBefore = storage::ReadFileBytes(ListFile(), 1 << 20);
    storage::AidSettings aids;
    aids.hints = true;
    Open(aids);
    SitDown(1);
    EXPECT_TRUE(form->table().aids().hintButton().isVisible());
    PlayUntil([](const GameRecord& r) { return r.dealPhase == 2 && r.state == State::TrickDone; });
    // In TrickDone there is no decision, so the hint button is disabled.
    EXPECT_FALSE(form->table().aids().hintButton().isEnabled()) << "no decision to hint at";
    PlayUntil([](const GameRecord& r) { return r.dealPhase == 2 && r.state == State::Play3; });
    EXPECT_TRUE(form->table().aids().hintButton().isEnabled());
    const GameRecord before = rec();
    QTest::mouseClick(&form->table().aids().hintButton(), Qt::LeftButton);
    // The record copied before the click must equal the record after it.
    EXPECT_EQ(rec(), before) << "the hint plays nothing";
    EXPECT_TRUE(Note().isVisible());
    EXPECT_EQ(Note().text(), QStringLiteral("Hint: play the marked card"));
    const int hinted = form->table().hand(3).hinted();
    ASSERT_GE(hinted, 1);
    EXPECT_TRUE(IsLegalPlay(rec(), 3, hinted));
    Grab("aids-hint.png");

    PlayToMenu();
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(prompts.endGames, 0) << "no end of a cycle";
    const storage::HistoryContent history = storage::LoadHistoryFile(folder.path() / "History", 1);
    ASSERT_TRUE(history.valid);
    ASSERT_EQ(history.gameLines.size(), 1u);
    EXPECT_EQ(storage::AidOfLine(history.gameLines[0]), storage::GameAid::Hints);
    // One character at a fixed position of the history line is checked as well.
    EXPECT_EQ(history.gameLines[0][89], 'L');
    EXPECT_EQ(storage::ReadFileBytes(ListFile(), 1 << 20).bytes, listBefore.bytes)
        << "the member's games, cycle score, rating and the top ten stay";
}

// Against the expert players with "fewer clicks" the test makes only the decisions: every pacing
// confirmation presses itself, and the game ends marked and uncounted.
TEST_F(AidsAtTheTable, ExpertPlayersWithFewerClicksTakeOnlyTheDecisions)
{
    MemberBeforeTheEndOfHisCycle();
    const storage::FileRead listBefore = storage::ReadFileBytes(ListFile(), 1 << 20);
    storage::AidSettings aids;
    aids.players = storage::ComputerPlayers::Expert;
    aids.fewerClicks = true;
    Open(aids);
    // The auto player stays off, so only DecideUntilGameOver's clicks move the game.
    player->SetActive(false);
    SitDown(1);
    int decisions = 0;
    DecideUntilGameOver(decisions);
    EXPECT_GT(decisions, 5);
    SumUpAndLeave();

    EXPECT_EQ(prompts.endGames, 0);
    const storage::HistoryContent history = storage::LoadHistoryFile(folder.path() / "History", 1);
    ASSERT_EQ(history.gameLines.size(), 1u);
    EXPECT_EQ(storage::AidOfLine(history.gameLines[0]), storage::GameAid::Expert);
    EXPECT_EQ(storage::ReadFileBytes(ListFile(), 1 << 20).bytes, listBefore.bytes);
}

// Naming trump happens in the trump-choice window over the held table: the hint answers there too.
TEST_F(AidsAtTheTable, TheTrumpChoiceWindowGivesTheHintAndTheGameIsMarked)
{
    storage::AidSettings aids;
    aids.hints = true;
    aids.fewerClicks = true;
    Open(aids);
    player->SetActive(false);
    int games = 0;
    // Plays up to 8 games, stopping at the first one that asks for trump with a hint offered.
    while (prompts.trumpHints.empty() && games < 8) {
        ++games;
        SitDown(6);
        int decisions = 0;
        DecideUntilGameOver(decisions);
        SumUpAndLeave();
    }
    ASSERT_FALSE(prompts.trumpHints.empty()) << "no trump choice came up; asked " << prompts.trumpAsked;
    const std::optional<Byte> suit = prompts.trumpHints.front();
    ASSERT_TRUE(suit.has_value()) << "the table had settled";
    EXPECT_TRUE(*suit == Suit::None || IsSuit(*suit));
    const storage::HistoryContent history = storage::LoadHistoryFile(folder.path() / "History", 1);
    // One history line per game played; only the last game, where the trump hint was read, is
    // marked Hints.
    ASSERT_EQ(static_cast<int>(history.gameLines.size()), games);
    EXPECT_EQ(storage::AidOfLine(history.gameLines.back()), storage::GameAid::Hints);
    for (int g = 0; g + 1 < games; ++g)
        EXPECT_EQ(storage::AidOfLine(history.gameLines[g]), storage::GameAid::None) << "no hint was taken in game " << g;
}

TEST(TrumpChoiceHint, HShowsTheSuitAndFocusesItsButton)
{
    const struct {
        Byte hint;
        QString prompt;
        int button; // 0-3 the suit buttons, -1 "Pass"
    } cases[] = {
        {Suit::Clubs, QStringLiteral("Hint: name clubs"), 2},
        {Suit::None, QStringLiteral("Hint: pass again"), -1},
    };
    for (const auto& c : cases) {
        // Hearts is offered each time; a hint of clubs must focus suit button 2, and a hint of
        // None the pass button.
        windows::TFormMastDeb window(Suit::Hearts, windows::DialogLook {});
        window.OfferHint([&c] { return std::optional<Byte>(c.hint); });
        window.show();
        QTest::keyClick(&window, Qt::Key_H);
        EXPECT_EQ(window.PromptLabel()->text(), c.prompt);
        QWidget* focused = c.button >= 0 ? static_cast<QWidget*>(window.SuitButtonAt(c.button)) : window.PassButton();
        EXPECT_EQ(window.focusWidget(), focused) << c.prompt.toStdString();
        EXPECT_EQ(window.Chosen(), Suit::None) << "a hint chooses nothing";
    }
}

TEST_F(AidsAtTheTable, LegalCardsAreMarkedAndTheLastTrickComesBackOnAKey)
{
    storage::AidSettings aids;
    aids.lastTrick = true;
    aids.legalCards = true;
    Open(aids);
    SitDown(6);
    PlayUntil(LocalFollows);
    // The expected marks come from LegalCardMarks for slots 1 to 6 of the local hand.
    const OneBased<bool, 6> marks = LegalCardMarks(rec());
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(form->table().hand(3).legalMarked(i), marks[i]) << i;

    TableCentreView& centre = form->table().centre();
    const std::array<Card, 3> trick = centre.cards();
    QTest::keyClick(form.get(), Qt::Key_L);
    ASSERT_TRUE(form->table().aids().lastTrickShown());
    EXPECT_EQ(Note().text(), QStringLiteral("Last trick"));
    // The three cards of the trick before, as they were played.
    const int first = (rec().trickNumber - 2) * 3 + 1;
    for (const Card c : centre.cards()) {
        ASSERT_TRUE(IsRealCard(c));
        bool played = false;
        for (int k = first; k < first + 3; ++k)
            played = played || rec().played[k] == c;
        EXPECT_TRUE(played) << CardText(c);
    }
    Grab("aids-last-trick.png");
    QTest::keyClick(form.get(), Qt::Key_L);
    EXPECT_FALSE(form->table().aids().lastTrickShown());
    // A second L restores exactly the cards captured before.
    EXPECT_EQ(centre.cards(), trick) << "the trick in play is back";
    EXPECT_FALSE(Note().isVisible());

    // A click on the played cards shows it too, and playing on puts the table back.
    QTest::mouseClick(&centre, Qt::LeftButton, {}, QPoint(centre.width() / 2, centre.height() / 2));
    EXPECT_TRUE(form->table().aids().lastTrickShown());
    // Reaching TrickDone hides the last-trick view again.
    PlayUntil([](const GameRecord& r) { return r.state == State::TrickDone; });
    EXPECT_FALSE(form->table().aids().lastTrickShown());
}

TEST_F(AidsAtTheTable, TheDealSummaryTellsHowTheDealWent)
{
    storage::AidSettings aids;
    aids.dealSummary = true;
    Open(aids);
    SitDown(6);
    PlayUntil([](const GameRecord& r) { return r.state == State::DealOver || r.state == State::GameOver; });
    const auto summary = SummaryOfDeal(rec());
    ASSERT_TRUE(summary.has_value());
    ASSERT_TRUE(Note().isVisible());
    // Seat names in order, with the local player last.
    const std::array<QString, 3> names {QStringLiteral("PC"), QStringLiteral("PC"), QStringLiteral("Tester")};
    // The note must equal DealSummaryText for the summary of this deal.
    EXPECT_EQ(Note().text(), DealSummaryText(*summary, names, 0));
    Grab("aids-summary.png");
    // The next deal takes it away.
    PlayUntil([](const GameRecord& r) { return r.dealCounter >= 2 && r.dealPhase == 2; });
    EXPECT_FALSE(Note().isVisible());
}

// The options window writes the choices at once; with network games they are not offered; they are
// kept in their own file at the end of the run.
TEST_F(AidsAtTheTable, TheOptionsWindowChoosesThemAndTheyAreKept)
{
    Open(storage::AidSettings {});
    OptionsBridge effects(*form, prompts, {});
    // The options window opens on its Game page over the test's main window.
    windows::TFormOptions window(effects, windows::DialogLook {}, static_cast<int>(windows::OptionsPage::Game), form.get());
    window.show();
    windows::AidsOptionsBox& box = *window.AidsOptions();
    box.ExpertPlayers()->click();
    box.AidBox(0)->click();
    box.AidBox(4)->click();
    // The clicks change the main window's settings at once, with the options window still open.
    const storage::AidSettings& chosen = form->settings().aids;
    EXPECT_EQ(chosen.players, storage::ComputerPlayers::Expert);
    EXPECT_TRUE(chosen.hints);
    EXPECT_TRUE(chosen.fewerClicks);
    EXPECT_FALSE(chosen.lastTrick);
    EXPECT_TRUE(window.grab().toImage().save(QStringLiteral("aids-options.png")));
    form->EditSettings().language = words::Language::Russian;
    window.ApplyLanguage(windows::TFormOptions::Moment::LanguageChanged);
    // A language change re-labels the box while it stays open.
    EXPECT_EQ(box.ExpertPlayers()->text(), QStringLiteral("игроки-эксперты"));
    EXPECT_TRUE(window.grab().toImage().save(QStringLiteral("aids-options-ru.png")));
    form->EditSettings().language = words::Language::English;

    form->EditSettings().networkGame = true;
    window.close();
    windows::TFormOptions again(effects, windows::DialogLook {}, static_cast<int>(windows::OptionsPage::Game), form.get());
    // With network games the aid box is disabled but keeps its tick.
    EXPECT_FALSE(again.AidsOptions()->AidBox(0)->isEnabled()) << "offline games only";
    EXPECT_TRUE(again.AidsOptions()->AidBox(0)->isChecked());

    form->close();
    // Closing the main window writes the aid file, which must read back equal to the choices made.
    EXPECT_EQ(storage::LoadAidSettings(folder.path() / "CorvaneAids.ini"), chosen);
}

} // namespace corvane
