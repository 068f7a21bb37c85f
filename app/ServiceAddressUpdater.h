// The service address update of the settings' reading over the service client: the configuration page
// decides whether the world top ten and the chat are open, and the addresses it and the settings keep
// replace the client's.
#pragma once

#include "online/ServiceClient.h"
#include "storage/ServiceAddressUpdate.h"

namespace corvane {

class ServiceAddressUpdater final : public storage::ServiceAddressUpdate {
public:
    // The client's addresses as it is now are the built-in ones every update starts from.
    explicit ServiceAddressUpdater(online::ServiceClient& client);

    void Run(storage::Settings& settings) override;
    // Whether it ran since it was made: a settings file that was missing or stopped early does not run it.
    bool Ran() const { return ran_; }

private:
    online::ServiceClient& client_;
    const online::ServiceAddresses builtIn_;
    bool ran_ = false;
};

} // namespace corvane
