// The account's actions against the real service: registration, login, the remembered login at start,
// profile, members' count and points, and a service that is down.
#include "LocalService.h"
#include "SampleMember.h"
#include "online/AccountActions.h"
#include "online/RatedGames.h"
#include "online/ServiceOperations.h"
#include "online/rules/RatingRules.h"
#include "storage/PasswordCipher.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

namespace corvane::online {
namespace {

TQelUser Draft(const std::string& nick, const std::string& password, const std::string& city,
               const std::string& email)
{
    // Passes the arguments on in SampleMember's order, which puts the city and e-mail before the
    // password.
    return testing::SampleMember(nick, city, email, password);
}

class AccountActionsTest : public ::testing::Test {
protected:
    // Each test needs the local service; a port of 0 means it never started, and the test stops
    // here.
    void SetUp() override { ASSERT_GT(service_.Port(), 0) << "corvane-service did not start"; }

    // The remembered-login file lives in the per-test temporary folder, so tests never share or
    // keep it.
    storage::AccountFile File() const { return storage::AccountFile(folder_.filePath("QelUser.qel").toStdString()); }

    // A member of its own with a first completed cycle, which the service pays 25 Qels for.
    void EarnQels(const std::string& nick)
    {
        // A separate client and account keep the fixture's account signed out while the Qels are
        // earned.
        ClubAccount player;
        ServiceClient client(ServiceAddresses::Under(service_.Base()));
        AccountActions actions(client, player, File());
        ASSERT_TRUE(actions.LogIn(nick, "secret1", RatingChoice::Global));
        RatedGames games(client, player, {});
        // Plays one full cycle of rated games; the state is set to the global rating before each
        // start, and each finish with 30 must be saved.
        for (int game = 0; game < kCycleGames; ++game) {
            player.state = AccountState::GlobalRating;
            ASSERT_TRUE(games.Start()) << game;
            ASSERT_TRUE(games.Finish(30, true).saved) << game;
        }
        // 25 Qels is the payment for a first completed cycle, so the transfer cases start from
        // that balance.
        ASSERT_EQ(ReadPoints(client, nick), 25);
    }

    // Member order matters: the service is declared first so client_ can take its base, and
    // folder_ precedes actions_, whose File() needs the folder's path.
    testing::LocalService service_;
    QTemporaryDir folder_;
    ServiceClient client_{ServiceAddresses::Under(service_.Base())};
    ClubAccount account_;
    AccountActions actions_{client_, account_, File()};
};

TEST_F(AccountActionsTest, CreateLogsInAndTheNickIsThenTaken)
{
    // A successful creation also logs in: the account is filled from the service with a
    // registration date and the enciphered password.
    ASSERT_EQ(actions_.Create(Draft("ann", "secret1", "Москва", "ann@mail.ru"), RatingChoice::Global),
              CreateOutcome::Created);
    EXPECT_EQ(account_.state, AccountState::GlobalRating);
    EXPECT_EQ(account_.user.City, "Москва");
    EXPECT_EQ(account_.user.R01, "xxx");
    EXPECT_NE(account_.user.DateR, "00.00.0000");
    EXPECT_EQ(storage::DecipherPassword(account_.user.PwC), "secret1");
    // The only member so far, so the count is 1.
    EXPECT_EQ(actions_.Members(), 1);
    EXPECT_FALSE(account_.hasPicture) << "no picture was published";

    actions_.SignOut();
    EXPECT_EQ(account_.state, AccountState::SignedOut);
    // The same nick again, even with other data, is refused as taken and leaves the signed-out
    // account blank.
    EXPECT_EQ(actions_.Create(Draft("ann", "other12", "Oslo", "x@y.no"), RatingChoice::Local),
              CreateOutcome::NickTaken);
    EXPECT_EQ(account_.state, AccountState::SignedOut);
    EXPECT_EQ(account_.user.DateR, "00.00.0000");
}

TEST_F(AccountActionsTest, LoginSignOutAndTheRatingChoice)
{
    ASSERT_EQ(RegisterAccount(client_, Draft("bob", "secret1", "Oslo", "bob@mail.no")), Outcome::Done);
    // A wrong password fails without changing the state.
    EXPECT_FALSE(actions_.LogIn("bob", "wrong99", RatingChoice::Global));
    EXPECT_EQ(account_.state, AccountState::SignedOut);

    ASSERT_TRUE(actions_.LogIn("bob", "secret1", RatingChoice::Local));
    EXPECT_EQ(account_.state, AccountState::LocalResults);
    EXPECT_EQ(account_.user.Nick, "bob");
    // With bob the only rated member, the place read after the login is 1.
    EXPECT_EQ(account_.game.Place, 1) << "the rating save after the login answers the place";
    actions_.ChooseRating(RatingChoice::Global);
    EXPECT_EQ(account_.state, AccountState::GlobalRating);
    actions_.SignOut();
    actions_.ChooseRating(RatingChoice::Global);
    EXPECT_EQ(account_.state, AccountState::SignedOut) << "the box changes nothing while signed out";
}

TEST_F(AccountActionsTest, MembersWithNoInTheirFieldsLogIn)
{
    // The nick, city and e-mail all contain "no", which must not count as a refusal, since the
    // login reply looks for it only before the record.
    ASSERT_EQ(RegisterAccount(client_, Draft("snow", "secret1", "Reno", "snow@nowhere.org")), Outcome::Done);
    ASSERT_TRUE(actions_.LogIn("snow", "secret1", RatingChoice::Local));
    EXPECT_EQ(account_.user.EMail, "snow@nowhere.org");
}

TEST_F(AccountActionsTest, TheRememberedLoginLogsInAtStart)
{
    // A stored "$" logs in as "-".
    ASSERT_EQ(RegisterAccount(client_, Draft("cat", "pa-s1", "Oslo", "c@d.no")), Outcome::Done);
    // Before any file is written there is nothing to log in with.
    EXPECT_FALSE(actions_.StartUpLogin()) << "no file: no login";
    // The file holds "pa$s1" while the service knows "pa-s1"; the login succeeding with Pw reading
    // "pa-s1" shows the "$" was replaced.
    ASSERT_TRUE(File().Write({"cat", storage::EncipherPassword("pa$s1")}));
    EXPECT_TRUE(actions_.LoginSaved());
    ASSERT_TRUE(actions_.StartUpLogin());
    EXPECT_EQ(account_.state, AccountState::LocalResults);
    EXPECT_EQ(account_.user.Pw, "pa-s1");

    const struct {
        std::string_view bytes;
        const char* what;
    } refused[] = {{"Other File\r\ncat\r\n00\r\n", "a foreign file"},
                   {"Qel User File\r\ncat\r\nnot hex\r\n", "a password another scheme wrote"}};
    // Each damaged file, a wrong header or a password that does not decipher, must leave the
    // player signed out.
    for (const auto& c : refused) {
        QFile file(folder_.filePath("QelUser.qel"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes.data(), static_cast<qint64>(c.bytes.size()));
        file.close();
        EXPECT_FALSE(actions_.StartUpLogin()) << c.what;
        EXPECT_EQ(account_.state, AccountState::SignedOut) << c.what;
    }

    // Saving after a login writes the nick back; deleting removes the file so LoginSaved turns
    // false.
    ASSERT_TRUE(actions_.LogIn("cat", "pa-s1", RatingChoice::Local));
    ASSERT_TRUE(actions_.SaveLogin());
    EXPECT_EQ(File().Read()->nick, "cat");
    ASSERT_TRUE(actions_.DeleteLogin());
    EXPECT_FALSE(actions_.LoginSaved());
}

TEST_F(AccountActionsTest, ProfileSavedIsReadBackAtTheNextLogin)
{
    ASSERT_EQ(actions_.Create(Draft("dan", "secret1", "Oslo", "d@e.no"), RatingChoice::Local), CreateOutcome::Created);
    TInfo14 info;
    info.Name1 = "Dan";
    info.About = "likes_trumps";
    info.YouTube = "dan_plays";
    ASSERT_TRUE(actions_.SaveProfile(info));
    actions_.SignOut();
    // The profile is cleared locally so the values checked can only come from the service at the
    // next login.
    account_.user.Info = TInfo14{};
    ASSERT_TRUE(actions_.LogIn("dan", "secret1", RatingChoice::Local));
    EXPECT_EQ(account_.user.Info.Name1, "Dan");
    EXPECT_EQ(account_.user.Info.YouTube, "dan_plays");
    // A field never saved keeps the "#" placeholder.
    EXPECT_EQ(account_.user.Info.Skype, "#");
}

TEST_F(AccountActionsTest, TransferAndItsRefusals)
{
    ASSERT_EQ(RegisterAccount(client_, Draft("eve", "secret1", "Oslo", "e@f.no")), Outcome::Done);
    ASSERT_EQ(RegisterAccount(client_, Draft("fay", "secret1", "Oslo", "f@g.no")), Outcome::Done);
    // eve needs a balance to send from; one earned cycle gives her 25 Qels.
    ASSERT_NO_FATAL_FAILURE(EarnQels("eve"));
    ASSERT_TRUE(actions_.LogIn("eve", "secret1", RatingChoice::Local));
    EXPECT_EQ(actions_.ReadBalance(), 25);

    const struct {
        std::string member;
        int amount;
        TransferOutcome outcome;
        int balanceAfter;
    } cases[] = {
        {"fay", 0, TransferOutcome::Empty, 25},
        {"fay", 26, TransferOutcome::NotEnough, 25},
        {"nobody", 5, TransferOutcome::NoMember, 25},
        {"eve", 5, TransferOutcome::NoMember, 25},
        {"fay", 10, TransferOutcome::Done, 15},
        {"fay", 15, TransferOutcome::Done, 0},
        {"fay", 1, TransferOutcome::NotEnough, 0},
    };
    // Cases run in order against one balance: zero is empty, more than the balance is not enough,
    // an unknown member or eve herself is no member, then 10 and 15 empty the balance and even 1
    // is then too much; each refusal leaves R04 unchanged.
    for (const auto& c : cases) {
        EXPECT_EQ(actions_.Transfer(c.member, c.amount), c.outcome) << c.member << " " << c.amount;
        EXPECT_EQ(account_.user.R04, c.balanceAfter) << c.member << " " << c.amount;
    }
    // fay received exactly the two accepted transfers, 10 + 15, on top of nothing.
    EXPECT_EQ(ReadPoints(client_, "fay"), 25);
}

TEST(AccountActionsDown, NothingChangesAndNothingHangs)
{
    QTemporaryDir folder;
    const storage::AccountFile file(folder.filePath("QelUser.qel").toStdString());
    ASSERT_TRUE(file.Write({"ann", storage::EncipherPassword("secret1")}));
    // Nothing listens there, so every request fails to connect.
    ServiceClient client(ServiceAddresses::Under("http://127.0.0.1:1"));
    ClubAccount account;
    AccountActions actions(client, account, file);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(actions.StartUpLogin());
    EXPECT_EQ(account.state, AccountState::SignedOut);
    EXPECT_FALSE(actions.LogIn("ann", "secret1", RatingChoice::Global));
    EXPECT_EQ(actions.Create(Draft("ann", "secret1", "Oslo", "a@b.no"), RatingChoice::Global), CreateOutcome::Failed);
    EXPECT_EQ(account.state, AccountState::SignedOut);
    // -1 is how the member count reports a failed read.
    EXPECT_EQ(actions.ReadMembers(), -1);
    EXPECT_EQ(actions.Transfer("bob", 5), TransferOutcome::NoConnect);
    // All these calls together must finish within three seconds, so a service that is down cannot
    // stall the game.
    EXPECT_LT(clock.elapsed(), 3000);
}

} // namespace
} // namespace corvane::online
