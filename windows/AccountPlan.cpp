/*
 * Turns the account state and the field checks into what the account tab enables and shows. It
 * also maps the club service's outcomes onto word entries for the attention window. Transfer and
 * member texts are built from translated words plus the member, the amount or the count.
 */
#include "AccountPlan.h"

#include "WordText.h"

namespace corvane::windows {

using online::AccountState;
using words::W;

AccountTabPlan PlanAccountTab(AccountState state, const AccountEntries& entries)
{
    AccountTabPlan plan;
    plan.star = StarPicture(state);
    const bool signedOut = state == AccountState::SignedOut;
    const bool loginTyped = Valid(entries.nick) && Valid(entries.password);
    // Signed out, the tab offers creation only when all four fields check valid, and login when
    // the nick and the password do. Signed in, the login button stays enabled as the sign-out
    // button.
    plan.createEnabled = signedOut && loginTyped && Valid(entries.city) && Valid(entries.email);
    plan.loginEnabled = !signedOut || loginTyped;
    plan.loginCaption = signedOut ? W::LoginToAccount : W::SignOut;
    plan.editsEnabled = signedOut;
    plan.saveEnabled = !signedOut;
    plan.ratingEnabled = !signedOut;
    return plan;
}

QString StarPicture(AccountState state)
{
    switch (state) {
    case AccountState::SignedOut: return QStringLiteral("StarR0");
    case AccountState::LocalResults: return QStringLiteral("StarY0");
    case AccountState::GlobalRating: return QStringLiteral("StarG0");
    }
    // The fallback for a value outside the enumeration.
    return QStringLiteral("StarR0");
}

W CreateMessage(online::CreateOutcome outcome)
{
    switch (outcome) {
    case online::CreateOutcome::Created: return W::AccountCreated;
    case online::CreateOutcome::NickTaken: return W::NickTaken;
    case online::CreateOutcome::Failed: return W::CouldNotCreateAccount;
    }
    return W::CouldNotCreateAccount;
}

std::optional<W> TransferRefusal(int amount, long long balance)
{
    // TransferAmount's 0 for unreadable text lands here as an empty transfer.
    if (amount < 1) return W::EmptyTransfer;
    // A balance of -1 (unreadable) refuses every positive amount as not enough.
    if (amount > balance) return W::NotEnoughQels;
    return std::nullopt;
}

W TransferMessage(online::TransferOutcome outcome)
{
    switch (outcome) {
    case online::TransferOutcome::Done: return W::TransferSuccessful;
    case online::TransferOutcome::NotEnough: return W::NotEnoughQels;
    case online::TransferOutcome::Empty: return W::EmptyTransfer;
    case online::TransferOutcome::NoMember: return W::NoSuchClubMember;
    case online::TransferOutcome::NoConnect: return W::NoConnectAlert;
    }
    return W::NoConnectAlert;
}

QString TransferQuestion(int language, const QString& member, int amount)
{
    return WordText(W::TransferQuestion, language) + QLatin1Char(' ') + member + QLatin1Char(' ') +
           QString::number(amount) + QLatin1Char(' ') + WordText(W::Qels, language) + QLatin1Char('?');
}

int TransferAmount(const QString& text)
{
    bool ok = false;
    // Trimmed first, so " 25 " reads as 25. A text that is not a whole number, or that overflows
    // an int, gives 0.
    const int amount = text.trimmed().toInt(&ok);
    return ok ? amount : 0;
}

QString MembersText(int language, long long members)
{
    // A negative count, -1 when unreadable, shows the no-connect word in its place.
    return WordText(W::ClubMembersPrefix, language) +
           (members < 0 ? WordText(W::NoConnect, language) : QString::number(members));
}

} // namespace corvane::windows
