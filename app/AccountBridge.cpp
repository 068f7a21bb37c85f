/*
 * Joins the account windows to the club account's actions. Most calls pass straight to
 * AccountActions, and the bridge adds the windows' parent, look and prompts. StartUp updates the
 * service address unless the updater has already run, then logs in and reads the members' count.
 * The account window calls back into this object for the picture, logins, transfers and messages.
 */
#include "AccountBridge.h"

#include "windows/TFAcc1.h"
#include "windows/WordText.h"

namespace corvane {

AccountBridge::AccountBridge(online::ServiceClient& client, online::ClubAccount& account, storage::AccountFile file,
                             Prompts& prompts, std::function<QWidget*()> parent,
                             std::function<windows::DialogLook()> look)
    : actions_(client, account, std::move(file))
    , updater_(client)
    , prompts_(prompts)
    , parent_(std::move(parent))
    , look_(std::move(look))
{
}

void AccountBridge::StartUp(storage::Settings& settings)
{
    // The update runs only while the updater has not run yet, so a second StartUp leaves the
    // address alone.
    if (!updater_.Ran()) updater_.Run(settings);
    actions_.StartUpLogin();
    // The start-up login reads nothing beyond the account, so the members' count is read here, signed in or not.
    actions_.ReadMembers();
}

void AccountBridge::ShowAccount()
{
    // With no parent function the window opens without a parent. A true result means its design
    // fell back, and then the design-lost hook runs if one is set.
    const bool fellBack = windows::TFAcc1::Show(parent_ ? parent_() : nullptr, *this, look_());
    if (fellBack && designLost_) designLost_();
}

QImage AccountBridge::Picture() const
{
    const std::string& bytes = actions_.Picture();
    // With no stored picture the result is a null QImage, and no decode is tried on empty data.
    if (bytes.empty()) return {};
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "JPG");
}

bool AccountBridge::LogIn(const std::string& nick, const std::string& password, online::RatingChoice choice)
{
    return actions_.LogIn(nick, password, choice);
}

online::CreateOutcome AccountBridge::Create(const online::TQelUser& draft, online::RatingChoice choice)
{
    return actions_.Create(draft, choice);
}

online::TransferOutcome AccountBridge::Transfer(const std::string& member, int amount)
{
    return actions_.Transfer(member, amount);
}

void AccountBridge::Tell(words::W message)
{
    // The message becomes the first line of the attention box, in the language of the current
    // look, and the other two lines stay empty.
    prompts_.Attention(windows::WordText(message, look_().language), QString(), QString());
}

} // namespace corvane
