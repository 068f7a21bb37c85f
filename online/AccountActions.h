// What the account window and the start-up do with the club account: log in and out, create it, remember
// the login, the members' count, the picture, the profile and the points. Each keeps the run's one
// ClubAccount up to date; the windows only show it.
#pragma once

#include <string>

#include "ServiceClient.h"
#include "online/rules/AccountOutcomes.h"
#include "online/rules/ClubAccount.h"
#include "storage/AccountFile.h"

namespace corvane::online {

class AccountActions {
public:
    AccountActions(ServiceClient& client, ClubAccount& account, storage::AccountFile file);

    // Once at start: state 1, then a login from the remembered one; state 2 on success. Nothing is shown.
    bool StartUpLogin();
    // The account window's login; on success the game record, the rating place, the members' count, the
    // picture and the profile are read. False, with nothing changed, when it failed.
    bool LogIn(const std::string& nick, const std::string& password, RatingChoice choice);
    // Registers `draft` (nick, password, city, countries, sex, e-mail) dated today, then logs it in.
    CreateOutcome Create(TQelUser draft, RatingChoice choice);
    void SignOut();
    // While logged in: state 2 or 3.
    void ChooseRating(RatingChoice choice);

    bool SaveLogin() const;
    bool DeleteLogin() const;
    bool LoginSaved() const;

    // The last members' count read; -1 when none could be read.
    long long Members() const { return members_; }
    // The account picture's JPEG bytes; empty when there is none.
    const std::string& Picture() const { return picture_; }
    long long ReadMembers();

    // The balance read afresh into the account; -1 when it could not be read.
    long long ReadBalance();
    // The one atomic transfer of the service, after the balance and the member are checked afresh.
    TransferOutcome Transfer(const std::string& member, int amount);

    bool ReadProfile();
    bool SaveProfile(const TInfo14& info);

    const ClubAccount& Account() const { return account_; }

private:
    void AfterLogin();
    void ReadPicture();

    ServiceClient& client_;
    ClubAccount& account_;
    storage::AccountFile file_;
    long long members_ = -1;
    std::string picture_;
};

} // namespace corvane::online
