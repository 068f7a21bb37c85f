// What the main window asks of the club account: the service address update of the settings' reading,
// the remembered login at start and the account window. The game implements it over the service client;
// none (null) is a game without the club, as in tests. The account's state is read from the run's one
// ClubAccount.
#pragma once

#include "storage/ServiceAddressUpdate.h"
#include "storage/Settings.h"

namespace corvane {

class AccountDesk {
public:
    virtual ~AccountDesk() = default;

    // Handed to the settings' reading, which runs it when it reaches its end.
    virtual storage::ServiceAddressUpdate& AddressUpdate() = 0;
    // Once, when the settings are read: the address update if the reading did not run it (a first start
    // without a settings file still learns what the service offers), then the remembered login.
    virtual void StartUp(storage::Settings& settings) = 0;
    // The account window (the menu's account link, the options window's passport, the start of a game
    // that may run for the global rating).
    virtual void ShowAccount() = 0;
};

} // namespace corvane
