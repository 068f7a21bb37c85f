/*
 * Turns each refusal into its fixed text and wraps it as a one-line "error: " reply. NoWordReply
 * gives the bare "no" line instead.
 */
#include "Refusal.h"

namespace corvane::server {

std::string_view RefusalText(Refusal refusal)
{
    switch (refusal) {
    case Refusal::BadBody: return "malformed body";
    case Refusal::UnknownOperation: return "unrecognized operation";
    case Refusal::BadField: return "a field breaks the rules";
    case Refusal::WrongPassword: return "wrong password or expired session";
    case Refusal::NoSuchAccount: return "absent member";
    case Refusal::NotEnoughPoints: return "balance too small";
    case Refusal::OutOfRange: return "value beyond reach";
    case Refusal::Busy: return "database error, try again";
    case Refusal::TooMany: return "too many writes, wait a moment";
    }
    // Reached only for a value outside the named refusals, since every case returns.
    return "refused";
}

std::string RefusalReply(Refusal refusal)
{
    return "error: " + std::string(RefusalText(refusal)) + "\n";
}

std::string NoWordReply()
{
    return "no\n";
}

} // namespace corvane::server
