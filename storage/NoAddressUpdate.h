// The service address update of a program without the online service: it changes nothing.
#pragma once

#include "ServiceAddressUpdate.h"

namespace corvane::storage {

class NoAddressUpdate final : public ServiceAddressUpdate {
public:
    void Run(Settings&) override { }
};

} // namespace corvane::storage
