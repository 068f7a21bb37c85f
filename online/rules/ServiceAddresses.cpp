#include "ServiceAddresses.h"

namespace corvane::online {

ServiceAddresses ServiceAddresses::Under(const std::string& base)
{
    std::string root = base;
    while (!root.empty() && root.back() == '/') root.pop_back();
    return {root + "/qel/account.php", root + "/qel/results.php", root + "/qel/stat.php", root + "/qel/chat.php",
            root + "/qel/tour.php"};
}

ServiceAddresses ServiceAddresses::BuiltIn()
{
    return Under(std::string(kBuiltInBase));
}

const std::string& ServiceAddresses::For(Endpoint endpoint) const
{
    switch (endpoint) {
    case Endpoint::Account: return account;
    case Endpoint::Results: return results;
    case Endpoint::Stat: return stat;
    case Endpoint::Chat: return chat;
    case Endpoint::Tour: return tour;
    }
    return account;
}

} // namespace corvane::online
