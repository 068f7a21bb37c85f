// What the account and profile windows ask of the club: the account they show and the actions of their
// buttons. The game's side talks to the service; the windows only show what it answers.
#pragma once

#include <string>

#include <QImage>
#include <QString>

#include "online/rules/AccountOutcomes.h"
#include "online/rules/ClubAccount.h"
#include "words/Entries.h"

namespace corvane::windows {

class AccountWork {
public:
    virtual ~AccountWork() = default;

    virtual const online::ClubAccount& Account() const = 0;
    // The members' count last read; -1 when it could not be read.
    virtual long long Members() const = 0;
    // The account picture; null when there is none.
    virtual QImage Picture() const = 0;
    virtual bool LoginSaved() const = 0;

    virtual bool LogIn(const std::string& nick, const std::string& password, online::RatingChoice choice) = 0;
    virtual online::CreateOutcome Create(const online::TQelUser& draft, online::RatingChoice choice) = 0;
    virtual void SignOut() = 0;
    virtual void ChooseRating(online::RatingChoice choice) = 0;
    virtual bool SaveLogin() = 0;
    virtual bool DeleteLogin() = 0;

    // -1 when the balance could not be read.
    virtual long long ReadBalance() = 0;
    virtual online::TransferOutcome Transfer(const std::string& member, int amount) = 0;
    virtual bool SaveProfile(const online::TInfo14& info) = 0;

    // The attention window with one message; a yes-or-no question.
    virtual void Tell(words::W message) = 0;
    virtual bool Ask(const QString& question) = 0;
};

} // namespace corvane::windows
