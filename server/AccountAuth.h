// Whether a request may change an account: the account's password (verified against its Argon2id hash, or
// remembered from a recent verification) or a live session of that account, kept in the database so any
// instance can check it.
#pragma once

#include "LoginCache.h"
#include "ServiceExchange.h"
#include "SqlConnection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::server {

class AccountAuth {
public:
    AccountAuth(std::chrono::seconds rememberFor, std::int64_t sessionSeconds);

    // The account's password checked against its hash; false for an absent account.
    bool CheckPassword(SqlConnection& db, std::string_view nickKey, std::string_view password);
    bool CheckSession(SqlConnection& db, std::string_view nickKey, std::string_view token, std::int64_t now);
    // A password when one is sent, else the session.
    bool Allowed(SqlConnection& db, std::string_view nickKey, std::optional<std::string_view> password,
                 std::string_view token, std::int64_t now);

    // A new session for the account (an expired one of anybody is cleared on the way).
    std::string OpenSession(SqlConnection& db, std::string_view nickKey, std::int64_t now);

private:
    LoginCache cache_;
    const std::int64_t sessionSeconds_;
};

// The key of the request's "nick" when it is a valid nick and the request may change that account (its
// "pw", or else its session).
std::optional<std::string> AuthorisedNick(OpContext& context);

} // namespace corvane::server
