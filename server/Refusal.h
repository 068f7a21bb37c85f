// Why the service refused a request, and the reply that says so. No refusal text holds "ok", "is" or
// "no", so a refusal is never read as a status word by accident; a refused login or tournament place alone answers "no".
#pragma once

#include <string>
#include <string_view>

namespace corvane::server {

enum class Refusal {
    BadBody,
    UnknownOperation,
    BadField,
    WrongPassword,
    NoSuchAccount,
    NotEnoughPoints,
    OutOfRange,
    Busy,
    TooMany,
};

std::string_view RefusalText(Refusal refusal);

// "error: <text>" and a line break.
std::string RefusalReply(Refusal refusal);

// The answer to a refused login or tournament place, the two operations read for "no": holds "no" and no "$".
std::string NoWordReply();

} // namespace corvane::server
