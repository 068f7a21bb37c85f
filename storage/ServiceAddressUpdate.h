// The last step of reading the settings: the service may replace the addresses of the file.
#pragma once

#include "Settings.h"

namespace corvane::storage {

class ServiceAddressUpdate {
public:
    virtual ~ServiceAddressUpdate() = default;

    // Sets the availability flags and the account address, and may replace the two stored addresses.
    virtual void Run(Settings& settings) = 0;
};

} // namespace corvane::storage
