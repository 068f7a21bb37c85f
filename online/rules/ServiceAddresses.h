// Where the service's operations post: one place for every address the game uses.
#pragma once

#include <string>
#include <string_view>

#include "OperationCatalogue.h"

namespace corvane::online {

// The local service that ./play starts; it also serves the publisher's pages (downloads, music, the
// station list) until the settings name another site.
inline constexpr std::string_view kBuiltInBase = "http://127.0.0.1:25680";

struct ServiceAddresses {
    std::string account;
    std::string results;
    std::string stat;
    std::string chat;
    std::string tour;

    // The service's own paths under a base such as "http://127.0.0.1:25680".
    static ServiceAddresses Under(const std::string& base);
    // The local service the game talks to until the settings name another.
    static ServiceAddresses BuiltIn();

    const std::string& For(Endpoint endpoint) const;
};

} // namespace corvane::online
