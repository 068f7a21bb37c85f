// Any bytes posted to any address of the service, run through the real operations on an in-memory SQLite
// database that keeps what earlier inputs wrote: never a crash, and every reply ends with a line break, so
// its last character is never part of a value.
#include "server/Dispatch.h"
#include "server/Migrations.h"
#include "server/PasswordHash.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace corvane::server;

namespace {

struct Service {
    Service() : pool(DbUrl{DbKind::Sqlite, ":memory:"}, 1), auth(std::chrono::seconds(600), 3600), limiter(0, 1)
    {
        StartSodium();
        Migrate(*pool.Acquire());
    }
    ConnectionPool pool; // one connection: each ":memory:" connection is a database of its own
    AccountAuth auth;
    WriteLimiter limiter;
    FormLimits limits;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Service service;
    if (size == 0) return 0;
    constexpr std::array endpoints{Endpoint::Account, Endpoint::Results, Endpoint::Chat, Endpoint::Stat, Endpoint::Tour};
    const Endpoint endpoint = endpoints[data[0] % endpoints.size()];
    const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
    const Caller caller{"", "127.0.0.1", 1765600000};
    DispatchParts parts{service.pool, service.auth, service.limiter, service.limits};
    const ServiceReply reply = Dispatch(endpoint, body, caller, parts);
    if (reply.body.empty() || reply.body.back() != '\n') std::abort();
    return 0;
}
