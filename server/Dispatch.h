// One posted form from its bytes to its reply: split, told apart by its markers, decoded in the operation's
// form, run on a leased connection. A body that fails any step gets a refusal and changes nothing.
#pragma once

#include "AccountAuth.h"
#include "ConnectionPool.h"
#include "Operation.h"
#include "ServiceExchange.h"

namespace corvane::server {

struct Caller {
    std::string session;
    std::string address;
    std::int64_t now = 0;
};

ServiceReply Dispatch(Endpoint endpoint, std::string_view body, const Caller& caller, ConnectionPool& pool,
                      AccountAuth& auth, const FormLimits& limits);

} // namespace corvane::server
