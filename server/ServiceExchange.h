// One request to the service and its reply, as plain values between the HTTP layer and the operations.
#pragma once

#include "FormBody.h"
#include "Refusal.h"
#include "SqlConnection.h"

#include <cstdint>
#include <optional>
#include <string>

namespace corvane::server {

class AccountAuth;

struct ServiceRequest {
    FormBody form;       // decoded to UTF-8
    std::string session; // the session cookie's token, empty when none came
    std::string address; // the caller's address
    std::int64_t now = 0; // seconds since the epoch
};

struct ServiceReply {
    std::string body;      // UTF-8; sent in code page 1251
    std::string session;   // a session token to set as a cookie, empty for none
};

// What an operation works with: the request, one leased connection and the login checks.
struct OpContext {
    const ServiceRequest& request;
    SqlConnection& db;
    AccountAuth& auth;
};

ServiceReply Refused(Refusal refusal);

// A strict decimal integer within [min, max]; nothing for anything else.
std::optional<std::int64_t> ParseInteger(std::string_view text, std::int64_t min, std::int64_t max);
// A plain decimal real ("." or "," as the point); nothing for anything else.
std::optional<double> ParseReal(std::string_view text);

// Nicks are unique without regard to case: "Bob" and "bob" are one member.
std::string NickKey(std::string_view nick);

} // namespace corvane::server
