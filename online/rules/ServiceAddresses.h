// Where the service's operations post: one place for every address the game uses.
#pragma once

#include <optional>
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
    std::string config; // the family's configuration page (GET)
    std::string pictures; // account pictures: this + nick + ".jpg" (GET); beside the account address

    // The service's own paths under a base such as "http://127.0.0.1:25680".
    static ServiceAddresses Under(const std::string& base);
    // The local service the game talks to until the settings name another.
    static ServiceAddresses BuiltIn();

    const std::string& For(Endpoint endpoint) const;

    // These addresses with the ones the settings and the configuration page keep (enciphered, as
    // PlainAddress reads them): the world top ten's replaces the results address, the statistics' the
    // statistics read, the account's the account address and the pictures beside it. A stored value that
    // names no address (an empty line, the built-in placeholder) leaves the address as it was.
    ServiceAddresses WithStored(std::string_view worldTopTen, std::string_view statistics,
                                std::string_view account) const;
};

// An address as the settings keep it: base64 of an "http://" or "https://" address, or the address itself.
// nullopt for anything else.
std::optional<std::string> PlainAddress(std::string_view stored);
// The enciphered form the settings and the configuration page keep.
std::string StoredAddress(std::string_view plain);

} // namespace corvane::online
