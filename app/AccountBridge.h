// The club account in the game: the main window's AccountDesk and the account windows' AccountWork over
// the run's one service client and club account.
#pragma once

#include <functional>

#include "app/ServiceAddressUpdater.h"
#include "online/AccountActions.h"
#include "presentation/Prompts.h"
#include "presentation/online/AccountDesk.h"
#include "windows/AccountWork.h"
#include "windows/DialogLook.h"

class QWidget;

namespace corvane {

class AccountBridge final : public AccountDesk, public windows::AccountWork {
public:
    // parent: the window the account window opens over; look: the dialogs' look as it opens.
    AccountBridge(online::ServiceClient& client, online::ClubAccount& account, storage::AccountFile file,
                  Prompts& prompts, std::function<QWidget*()> parent, std::function<windows::DialogLook()> look);

    // What follows an account window whose design needed the missing graphics pack; none: nothing.
    void SetDesignLost(std::function<void()> lost) { designLost_ = std::move(lost); }

    storage::ServiceAddressUpdate& AddressUpdate() override { return updater_; }
    void StartUp(storage::Settings& settings) override;
    void ShowAccount() override;

    const online::ClubAccount& Account() const override { return actions_.Account(); }
    long long Members() const override { return actions_.Members(); }
    QImage Picture() const override;
    bool LoginSaved() const override { return actions_.LoginSaved(); }
    bool LogIn(const std::string& nick, const std::string& password, online::RatingChoice choice) override;
    online::CreateOutcome Create(const online::TQelUser& draft, online::RatingChoice choice) override;
    void SignOut() override { actions_.SignOut(); }
    void ChooseRating(online::RatingChoice choice) override { actions_.ChooseRating(choice); }
    bool SaveLogin() override { return actions_.SaveLogin(); }
    bool DeleteLogin() override { return actions_.DeleteLogin(); }
    long long ReadBalance() override { return actions_.ReadBalance(); }
    online::TransferOutcome Transfer(const std::string& member, int amount) override;
    bool SaveProfile(const online::TInfo14& info) override { return actions_.SaveProfile(info); }
    void Tell(words::W message) override;
    bool Ask(const QString& question) override { return prompts_.AskYesNo(question); }

private:
    online::AccountActions actions_;
    ServiceAddressUpdater updater_;
    Prompts& prompts_;
    std::function<QWidget*()> parent_;
    std::function<windows::DialogLook()> look_;
    std::function<void()> designLost_;
};

} // namespace corvane
