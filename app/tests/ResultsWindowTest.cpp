// The main window with the club's results over the real service: every finished game reaches the
// service, a local player's 20th game opens the world top-ten window, and without a service the game goes
// on as a local one.
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/ResultsBridge.h"
#include "online/ServiceOperations.h"
#include "online/rules/RatingRules.h"
#include "online/tests/LocalService.h"
#include "presentation/TForm1.h"
#include "storage/PlayerListFile.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/ScratchProgram.h"
#include "windows/TFormPassword.h"

namespace corvane {
namespace {

// The main window's questions: the member signs in through the real welcome window; errors are kept.
class MemberPrompts final : public Prompts {
public:
    void Error(const QString& text) override { errors << text; }
    void Information(const QString&) override { }
    bool AskYesNo(const QString&) override { return true; }
    void Attention(const QString&, const QString&, const QString&) override { }
    PlayerEntry Welcome(int slot, const std::optional<storage::Member>& member, const QString& lastName,
        const std::optional<QString>& renameFrom) override
    {
        windows::TFormPassword window(slot, member, lastName, 0, renameFrom);
        window.show();
        QTest::keyClicks(window.Edit2(), QStringLiteral("pw"));
        QTest::mouseClick(window.Button1(), Qt::LeftButton);
        const windows::WelcomeResult r = window.Result();
        return PlayerEntry {r.start, r.name20, r.password5, r.storedPassword, r.games, r.total, r.lastName};
    }
    Byte Trump(Byte) override { return Suit::None; }
    void GeneralCount(const QString&, const storage::TCount&) override { }
    void NotYet() override { }
    bool EndGame(const CycleEnd&) override
    {
        ++endGames;
        return false;
    }

    QStringList errors;
    int endGames = 0;
};

// Closes every modal window that opens over the main window and notes its class.
class ModalWatch {
public:
    ModalWatch()
    {
        timer_.setInterval(50);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            opened.push_back(dialog->metaObject()->className());
            dialog->reject();
        });
        timer_.start();
    }
    std::vector<std::string> opened;

private:
    QTimer timer_;
};

class ResultsWindowTest : public ::testing::Test {
protected:
    // A member with `gamesBefore` games plays one game from his slot back to the menu.
    void PlayOneGame(const std::string& base, int gamesBefore)
    {
        storage::PlayerList list = storage::PlayerList::Fresh("PC ");
        ASSERT_TRUE(list.InsertRecord(storage::MemberLineText({"Tester", 0.0, gamesBefore, 120, "pw"}), false));
        ASSERT_EQ(storage::SaveList(folder_.path() / "Corvix.clb", list, false), storage::ListWrite::Written);
        online::ServiceClient client(online::ServiceAddresses::Under(base));
        online::ClubAccount account;
        DialogPrompts dialogs([] { return nullptr; }, [] { return 0; }, [] { return QFont(); });
        ResultsBridge results(client, account, dialogs, {});
        TForm1::Options options = folder_.Options();
        options.seed = 7;
        options.results = &results;
        TForm1 form(options, prompts_);
        LocalSeatPlayer player(form, LocalSeatPlayer::Pace {0, 1});
        form.show();
        ASSERT_TRUE(form.StartUp());
        form.EndTitleScreen();
        QTest::mouseClick(&form.menu().playerButton(1), Qt::LeftButton);
        ASSERT_EQ(form.currentScreen(), TForm1::Screen::Table);
        player.SetActive(true);
        player.Step();
        ASSERT_TRUE(WaitFor([&] { return form.currentScreen() != TForm1::Screen::Table; }));
        const auto after = storage::LoadPlayerList(folder_.path() / "Corvix.clb");
        ASSERT_TRUE(after);
        EXPECT_EQ(storage::ParseMemberLine(after->MemberLine(1))->games, gamesBefore + 1);
    }

    ScratchProgram folder_ {"results"};
    MemberPrompts prompts_;
    ModalWatch watch_;
};

TEST_F(ResultsWindowTest, EveryGameReachesTheServiceAndTheTwentiethOpensTheWorldTopTen)
{
    online::testing::LocalService service;
    ASSERT_GT(service.Port(), 0) << "corvane-service did not start";
    PlayOneGame(service.Base(), 18);
    EXPECT_TRUE(watch_.opened.empty());
    PlayOneGame(service.Base(), 19);
    EXPECT_EQ(prompts_.endGames, 1);
    EXPECT_EQ(watch_.opened, (std::vector<std::string> {"corvane::windows::TFormServerWrite"}));
    EXPECT_TRUE(prompts_.errors.isEmpty()) << prompts_.errors.join(QLatin1Char('\n')).toStdString();

    online::ServiceClient client(online::ServiceAddresses::Under(service.Base()));
    online::TQelStat stat;
    ASSERT_TRUE(online::ReadStatistics(client, online::kGameIdentity, stat));
    EXPECT_EQ(stat.StatX[0], 2); // two offline games
    EXPECT_EQ(stat.StatX[1], 1); // one completed cycle
    EXPECT_EQ(stat.Stat1, 0); // the scratch lists carry the distribution label "idd": no start is counted
}

TEST_F(ResultsWindowTest, AFreshInstallationIsCountedOnceAsAUniqueStart)
{
    online::testing::LocalService service;
    ASSERT_GT(service.Port(), 0) << "corvane-service did not start";
    // A label other than "idd" reports its starts; no settings file yet: a fresh installation.
    storage::WriteFreshList(folder_.path() / "Corvix.clb", "web");
    storage::WriteFreshList(folder_.path() / "Corvix.net", "web");
    std::filesystem::remove(folder_.path() / "Corvix.ini");
    online::ServiceClient client(online::ServiceAddresses::Under(service.Base()));
    for (int start = 0; start < 2; ++start) {
        online::ClubAccount account;
        DialogPrompts dialogs([] { return nullptr; }, [] { return 0; }, [] { return QFont(); });
        ResultsBridge results(client, account, dialogs, {});
        TForm1::Options options = folder_.Options();
        options.results = &results;
        TForm1 form(options, prompts_);
        ASSERT_TRUE(form.StartUp());
        form.close(); // writes the settings file, as a real end of the program does
    }
    online::TQelStat stat;
    ASSERT_TRUE(online::ReadStatistics(client, online::kGameIdentity, stat));
    EXPECT_EQ(stat.Stat1, 2); // starts
    EXPECT_EQ(stat.Stat2, 1); // unique starts: the fresh installation only
}

TEST_F(ResultsWindowTest, WithoutTheServiceTheGameGoesOnAsALocalOne)
{
    PlayOneGame("http://127.0.0.1:1", 3);
    EXPECT_TRUE(watch_.opened.empty());
    EXPECT_TRUE(prompts_.errors.isEmpty()) << prompts_.errors.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace corvane
