/*
 * Carries out the account window's and start-up's requests through the service operations on one
 * ServiceClient, keeping the shared ClubAccount in step. A login fills a local TQelUser first and
 * copies it into the account only on success. The window's login and the login after creating an
 * account then run AfterLogin, which reads the game record, saves the rating, and reads the
 * members' count, picture and profile. The remembered login lives in an AccountFile, and the
 * picture and members' count are kept in this object.
 */
#include "AccountActions.h"

#include <QDate>

#include "ServiceOperations.h"
#include "online/rules/RatingRules.h"
#include "storage/PasswordCipher.h"

namespace corvane::online {

namespace {

AccountState StateFor(RatingChoice choice)
{
    // Global gives GlobalRating; any other choice gives LocalResults.
    return choice == RatingChoice::Global ? AccountState::GlobalRating : AccountState::LocalResults;
}

// The service's own fields for the operations that change an account.
FormFields Credentials(const TQelUser& user)
{
    return {{"nick", user.Nick}, {"pw", user.Pw}};
}

} // namespace

AccountActions::AccountActions(ServiceClient& client, ClubAccount& account, storage::AccountFile file)
    : client_(client)
    , account_(account)
    , file_(std::move(file))
{
}

bool AccountActions::StartUpLogin()
{
    // Signed out first, so every early return below leaves the account signed out.
    account_.state = AccountState::SignedOut;
    const std::optional<storage::StoredLogin> stored = file_.Read();
    if (!stored) return false;
    const std::optional<std::string> password = storage::DecipherPassword(stored->passwordCipher);
    if (!password) return false;
    TQelUser user;
    user.Nick = stored->nick;
    user.Pw = storage::LoginPassword(*password);
    // The stored login does not run AfterLogin and always ends in LocalResults, whatever rating
    // was chosen before.
    if (!LoginAccount(client_, user.Nick, user.Pw, user)) return false;
    user.PwC = storage::EncipherPassword(user.Pw);
    account_.user = user;
    account_.state = AccountState::LocalResults;
    return true;
}

bool AccountActions::LogIn(const std::string& nick, const std::string& password, RatingChoice choice)
{
    TQelUser user;
    user.Nick = nick;
    user.Pw = password;
    // On failure only the local user was touched; account_ keeps its earlier contents.
    if (!LoginAccount(client_, nick, password, user)) return false;
    user.PwC = storage::EncipherPassword(password);
    account_.user = user;
    account_.state = StateFor(choice);
    AfterLogin();
    return true;
}

void AccountActions::AfterLogin()
{
    const TQelUser& user = account_.user;
    TQelGame game;
    // If the record cannot be read, the earlier account_.game stays and its Rating is what gets
    // saved.
    if (ReadGameRecord(client_, user.Nick, user.Pw, kGameField, game)) account_.game = game;
    const long long place = SaveRating(client_, Credentials(user), account_.game.Rating);
    // The place is replaced only when the service returned one.
    if (place != kNoValue) account_.game.Place = static_cast<int>(place);
    ReadMembers();
    ReadPicture();
    ReadProfile();
}

long long AccountActions::ReadMembers()
{
    // Stored as returned, so a failed read replaces the previous count.
    members_ = ReadCounter(client_);
    return members_;
}

void AccountActions::ReadPicture()
{
    const std::optional<std::string> bytes = ReadAccountPicture(client_, account_.user.Nick);
    account_.hasPicture = bytes.has_value();
    // No picture leaves an empty string and hasPicture false.
    picture_ = bytes.value_or(std::string());
}

CreateOutcome AccountActions::Create(TQelUser draft, RatingChoice choice)
{
    draft.DateR = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
    draft.R01 = draft.R02 = draft.R03 = "xxx";
    draft.R04 = draft.R05 = draft.R06 = 0;
    const Outcome outcome = RegisterAccount(client_, draft);
    // A taken nick reports NickTaken; every other failure reports Failed. Both leave the account
    // signed out.
    if (outcome != Outcome::Done) {
        account_.state = AccountState::SignedOut;
        account_.user.DateR = "00.00.0000";
        return outcome == Outcome::Taken ? CreateOutcome::NickTaken : CreateOutcome::Failed;
    }
    ReadMembers();
    TQelUser user = draft;
    // The user starts as the draft and LoginAccount fills it in.
    if (LoginAccount(client_, draft.Nick, draft.Pw, user)) {
        user.PwC = storage::EncipherPassword(draft.Pw);
        account_.user = user;
        account_.state = StateFor(choice);
        AfterLogin();
    } else {
        // Created, but the login after it did not go through: the player logs in from the window.
        account_.user = draft;
        account_.state = AccountState::SignedOut;
    }
    // Created is returned even when the login after it failed.
    return CreateOutcome::Created;
}

void AccountActions::SignOut()
{
    account_.state = AccountState::SignedOut;
    account_.hasPicture = false;
    picture_.clear();
    // Nick and password stay in account_.user, so SaveLogin after SignOut still writes them.
    account_.user.R04 = account_.user.R05 = account_.user.R06 = 0;
}

void AccountActions::ChooseRating(RatingChoice choice)
{
    // Has no effect while signed out.
    if (account_.state != AccountState::SignedOut) account_.state = StateFor(choice);
}

bool AccountActions::SaveLogin() const
{
    // The password is enciphered afresh from Pw rather than taken from PwC.
    return file_.Write({account_.user.Nick, storage::EncipherPassword(account_.user.Pw)});
}

bool AccountActions::DeleteLogin() const
{
    return file_.Remove();
}

bool AccountActions::LoginSaved() const
{
    return file_.Read().has_value();
}

long long AccountActions::ReadBalance()
{
    // RefreshBalance updates account_.user; kNoValue comes back when it fails.
    return RefreshBalance(client_, account_.user);
}

TransferOutcome AccountActions::Transfer(const std::string& member, int amount)
{
    // Checks run in order, cheapest first. For example, a balance of 10 and an amount of 12 gives
    // NotEnough before the member is looked up.
    if (amount < 1) return TransferOutcome::Empty;
    const long long balance = ReadBalance();
    if (balance == kNoValue) return TransferOutcome::NoConnect;
    if (amount > balance) return TransferOutcome::NotEnough;
    // Sending to oneself, or to a nick whose points cannot be read, counts as no member.
    if (member == account_.user.Nick || ReadPoints(client_, member) == kNoValue) return TransferOutcome::NoMember;
    const TQelUser& user = account_.user;
    if (TransferPoints(client_, user.Nick, user.Pw, member, amount) == kNoValue) return TransferOutcome::NoConnect;
    // The balance is read again so the account shows what is left; the value itself is not needed
    // here.
    ReadBalance();
    return TransferOutcome::Done;
}

bool AccountActions::ReadProfile()
{
    TInfo14 info;
    // The account's Info is replaced only when the read succeeded.
    if (!online::ReadProfile(client_, account_.user.Nick, info)) return false;
    account_.user.Info = info;
    return true;
}

bool AccountActions::SaveProfile(const TInfo14& info)
{
    // Saved on the service first; the local copy changes only when that worked.
    if (!online::SaveProfile(client_, account_.user.Nick, account_.user.Pw, info)) return false;
    account_.user.Info = info;
    return true;
}

} // namespace corvane::online
