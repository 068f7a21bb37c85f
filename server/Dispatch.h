// One posted form from its bytes to its reply: split, told apart by its markers, decoded in the operation's
// form, run on a leased connection. A body that fails any step gets a refusal and changes nothing.
#pragma once

#include "AccountAuth.h"
#include "ConnectionPool.h"
#include "Operation.h"
#include "ServiceExchange.h"
#include "WriteLimiter.h"

namespace corvane::server {

struct Caller {
    std::string session;
    std::string address;
    std::int64_t now = 0;
};

// What a request runs with, shared by all requests of an instance.
struct DispatchParts {
    ConnectionPool& pool;
    AccountAuth& auth;
    WriteLimiter& limiter;
    const FormLimits& limits;
};

ServiceReply Dispatch(Endpoint endpoint, std::string_view body, const Caller& caller, DispatchParts& parts);

} // namespace corvane::server
