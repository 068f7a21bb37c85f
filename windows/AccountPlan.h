// What the account window shows for the account's state and the typed fields, and the texts of its
// outcomes.
#pragma once

#include <optional>

#include <QString>

#include "AccountFieldCheck.h"
#include "online/rules/AccountOutcomes.h"
#include "online/rules/ClubAccount.h"
#include "words/Entries.h"

namespace corvane::windows {

struct AccountEntries {
    FieldCheck nick = FieldCheck::Invalid;
    FieldCheck password = FieldCheck::Invalid;
    FieldCheck city = FieldCheck::Invalid;
    FieldCheck email = FieldCheck::Invalid;
};

struct AccountTabPlan {
    bool createEnabled = false;
    bool loginEnabled = false;
    words::W loginCaption = words::W::LoginToAccount;
    QString star; // "StarR0", "StarY0" or "StarG0"
    bool editsEnabled = true; // the account's fields are typed only while signed out
    bool saveEnabled = false; // a login is remembered only while logged in
    bool ratingEnabled = false; // the global rating box changes the state only while logged in
};

AccountTabPlan PlanAccountTab(online::AccountState state, const AccountEntries& entries);

QString StarPicture(online::AccountState state);

words::W CreateMessage(online::CreateOutcome outcome);

// A refusal of the amount before anything is asked or sent; none: ask.
std::optional<words::W> TransferRefusal(int amount, long long balance);
words::W TransferMessage(online::TransferOutcome outcome);
// "Do you really want to transfer to a club member <nick> <amount> Qels?"
QString TransferQuestion(int language, const QString& member, int amount);
// The whole number the amount edit holds; 0 for anything else, which is an empty transfer.
int TransferAmount(const QString& text);

// "Club members: <n>", or "No Connect" in place of the count when none could be read.
QString MembersText(int language, long long members);

} // namespace corvane::windows
