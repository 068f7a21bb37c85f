// The service address update driven by the family configuration page of the service.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ServiceAddressUpdate.h"

namespace corvane::storage {

class ConfigPageUpdate final : public ServiceAddressUpdate {
public:
    // `fetch` reads the page once; nullopt when the request failed.
    using Fetch = std::function<std::optional<std::string>()>;

    explicit ConfigPageUpdate(Fetch fetch);

    void Run(Settings& settings) override;

private:
    Fetch fetch_;
};

} // namespace corvane::storage
