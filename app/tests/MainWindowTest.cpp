// The real main window, offscreen: from the menu through the welcome window to the sum-up and back.
#include <filesystem>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "presentation/FontSubstitutes.h"
#include "presentation/TForm1.h"
#include "resources/Images.h"
#include "storage/HistoryFile.h"
#include "storage/PlayerListFile.h"
#include "tests/support/ScratchProgram.h"
#include "windows/TFormPassword.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Answers the main window's questions; the welcome window is the real one, driven by key clicks.
class ScriptedPrompts final : public Prompts {
public:
    void Error(const QString& text) override { errors << text; }
    void Information(const QString& text) override { infos << text; }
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
    Byte Trump(Byte) override { return Suit::None; }
    void GeneralCount(const QString&, const storage::TCount&) override { ++counts; }
    void NotYet() override { ++notYet; }

    QString name = QStringLiteral("Tester");
    QString password = QStringLiteral("pw");
    bool answerYes = true;
    QStringList errors, infos, attentions;
    int counts = 0, notYet = 0;
};

struct WindowFixture : ::testing::Test {
    ScratchProgram folder {"window"};
    ScriptedPrompts prompts;
    std::unique_ptr<TForm1> form;
    int secondRoundSeen = 0; // 1 per step seen with the up-card turned down, 1000 when it was face up

    void Open()
    {
        form = std::make_unique<TForm1>(folder.Options(), prompts);
        form->show();
        ASSERT_TRUE(form->StartUp());
        form->table().presenter().SetPauseScale(0);
        form->table().presenter().SetTickInterval(1);
    }

    // Clicks whatever the local player must do until the menu comes back.
    void PlayToMenu()
    {
        TableScreen& t = form->table();
        QElapsedTimer clock;
        clock.start();
        while (form->currentScreen() == TForm1::Screen::Table && clock.elapsed() < 60000) {
            QApplication::processEvents();
            if (t.presenter().Busy()) continue;
            const GameRecord& rec = t.flow().table().rec;
            if (rec.dealPhase == 2 && rec.state >= State::SecondRound1 && rec.state <= State::SecondRound3)
                secondRoundSeen += !t.deck().upFaceUp() ? 1 : 1000;
            if (t.mainButton().isEnabled())
                QTest::mouseClick(&t.mainButton(), Qt::LeftButton);
            else if (t.secondButton().isEnabled())
                QTest::mouseClick(&t.secondButton(), Qt::LeftButton);
            else if (rec.dealPhase == 2 && (rec.state == State::Play3 || rec.state == State::HumanPutOut))
                ClickFirstAcceptedCard();
        }
    }

    // Clicks the cards of the local hand from the left until one is taken.
    void ClickFirstAcceptedCard()
    {
        HandStrip& hand = form->table().hand(3);
        const Byte before = form->table().flow().table().rec.state;
        for (int x = 2; x < hand.width(); x += 8) {
            if (hand.CardAt(x) == 0) continue;
            QTest::mouseClick(&hand, Qt::LeftButton, {}, QPoint(x, 10));
            if (form->table().flow().table().rec.state != before) return;
        }
    }
};

TEST_F(WindowFixture, AWholeGameFromTheMenuAndBack)
{
    Open();
    EXPECT_EQ(form->currentScreen(), TForm1::Screen::Title);
    QTest::keyClick(form.get(), Qt::Key_Space);
    ASSERT_EQ(form->currentScreen(), TForm1::Screen::Menu);

    QTest::mouseClick(&form->menu().newPlayerButton(), Qt::LeftButton);
    ASSERT_EQ(form->currentScreen(), TForm1::Screen::Table);
    EXPECT_EQ(form->table().bar(3).text(), QStringLiteral("Tester"));
    PlayToMenu();
    ASSERT_EQ(form->currentScreen(), TForm1::Screen::Menu);
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_LT(secondRoundSeen, 1000) << "the up-card lies face down in the second round";

    const storage::HistoryCheck history = storage::CheckHistoryFile(folder.path() / "History", 1);
    EXPECT_TRUE(history.valid);
    EXPECT_EQ(history.games, 1);
    const auto list = storage::LoadPlayerList(folder.path() / "Corvix.clb");
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(std::string(list->MemberLine(1)).substr(0, 6), "Tester");
    EXPECT_TRUE(form->menu().playerButton(1).text().startsWith(QStringLiteral("Tester")));

    // The member plays again from his slot with his password.
    QTest::mouseClick(&form->menu().playerButton(1), Qt::LeftButton);
    ASSERT_EQ(form->currentScreen(), TForm1::Screen::Table);
    EXPECT_EQ(form->table().flow().table().rec.gameNumber, 2);
}

TEST_F(WindowFixture, LeavingAGameEarlyRemovesTheMember)
{
    Open();
    form->EndTitleScreen();
    QTest::mouseClick(&form->menu().newPlayerButton(), Qt::LeftButton);
    PlayToMenu();
    QTest::mouseClick(&form->menu().playerButton(1), Qt::LeftButton);
    ASSERT_EQ(form->currentScreen(), TForm1::Screen::Table);

    prompts.answerYes = false;
    // Begin the deal and pass, so that a computer player is on turn while the question is open.
    TableScreen& t = form->table();
    t.presenter().SetTickInterval(60000); // no tick may come before the question
    QTest::mouseClick(&t.mainButton(), Qt::LeftButton);
    ASSERT_EQ(t.flow().table().rec.state, State::FirstRound3);
    QTest::mouseClick(&t.secondButton(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(t.flow().table().rec.state, State::FirstRound1);
    t.presenter().SetTickInterval(1); // from now on ticks come as fast as they can
    const Table before = t.flow().table();
    EXPECT_FALSE(form->QuitToMenu());
    EXPECT_EQ(form->currentScreen(), TForm1::Screen::Table) << "No leaves the game as it was";
    EXPECT_EQ(form->table().flow().table(), before) << "nobody played while the question was open";

    form->GeneralScore();
    EXPECT_EQ(prompts.counts, 1);

    prompts.answerYes = true;
    EXPECT_TRUE(form->QuitToMenu());
    QApplication::processEvents();
    ASSERT_EQ(form->currentScreen(), TForm1::Screen::Menu);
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
    QTest::mouseClick(&form->menu().playerButton(1), Qt::LeftButton);
    ASSERT_EQ(form->currentScreen(), TForm1::Screen::Table);

    prompts.name = QStringLiteral("Renamed");
    prompts.password = QStringLiteral("new");
    form->ChangeName();
    EXPECT_EQ(form->table().bar(3).text(), QStringLiteral("Renamed"));
    ASSERT_EQ(prompts.infos.size(), 1);
    EXPECT_TRUE(prompts.infos[0].endsWith(QStringLiteral("Renamed")));
    const auto list = storage::LoadPlayerList(folder.path() / "Corvix.clb");
    ASSERT_TRUE(list.has_value());
    const auto member = storage::ParseMemberLine(list->MemberLine(1));
    ASSERT_TRUE(member.has_value());
    EXPECT_EQ(member->name.substr(0, 7), "Renamed");
    EXPECT_EQ(member->password.substr(0, 3), "new");
    EXPECT_EQ(member->games, 1) << "the counters stay with the member";
}

TEST_F(WindowFixture, AMissingListEndsTheProgramWithAMessage)
{
    fs::remove(folder.path() / "Corvix.net");
    TForm1::Options o;
    o.programFolder = folder.path();
    o.temporaryFolder = folder.path();
    TForm1 window(o, prompts);
    EXPECT_FALSE(window.StartUp());
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors[0].contains(QStringLiteral("Corvix.net")));
}

TEST_F(WindowFixture, ACardClickRepaintsOnlyTheHandAndTheTable)
{
    Open();
    form->EndTitleScreen();
    QTest::mouseClick(&form->menu().newPlayerButton(), Qt::LeftButton);
    TableScreen& t = form->table();
    // Play until the local player must put a card on the table.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000) {
        QApplication::processEvents();
        const GameRecord& rec = t.flow().table().rec;
        if (t.presenter().Busy()) continue;
        if (rec.dealPhase == 2 && rec.state == State::Play3) break;
        if (t.mainButton().isEnabled())
            QTest::mouseClick(&t.mainButton(), Qt::LeftButton);
        else if (t.secondButton().isEnabled())
            QTest::mouseClick(&t.secondButton(), Qt::LeftButton);
        else if (rec.dealPhase == 2 && rec.state == State::HumanPutOut)
            ClickFirstAcceptedCard();
    }
    ASSERT_EQ(t.flow().table().rec.state, State::Play3);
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
    long area = 0;
    for (const QRect& r : watch.painted)
        area += long(r.width()) * r.height();
    EXPECT_GT(area, 0) << "the click showed something";
    EXPECT_LT(area, long(whole.width()) * whole.height() / 2) << "only the changed elements are repainted";
    EXPECT_FALSE(watch.painted.contains(t.bar(1).geometry())) << "an untouched bid bar is not repainted";
}

} // namespace
} // namespace corvane

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    corvane::InitImages();
    corvane::InstallFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
