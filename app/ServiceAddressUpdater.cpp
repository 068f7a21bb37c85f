#include "ServiceAddressUpdater.h"

#include "storage/ConfigPageUpdate.h"

namespace corvane {

ServiceAddressUpdater::ServiceAddressUpdater(online::ServiceClient& client)
    : client_(client)
    , builtIn_(client.Addresses())
{
}

void ServiceAddressUpdater::Run(storage::Settings& settings)
{
    ran_ = true;
    // Every step fetches the page afresh, as the reading of the settings asks.
    storage::ConfigPageUpdate update([this] { return client_.Get(builtIn_.config); });
    update.Run(settings);
    client_.SetAddresses(builtIn_.WithStored(settings.worldTopTenAddress, settings.statisticsAddress,
                                             settings.accountAddress));
}

} // namespace corvane
