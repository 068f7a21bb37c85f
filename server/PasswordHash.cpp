#include "PasswordHash.h"

#include <sodium.h>

namespace corvane::server {

namespace {

// Two passes over 19 MiB: the cost a login pays once, kept low enough that a full pool of request threads
// hashing at once stays within a small server's memory.
constexpr unsigned long long kOpsLimit = 2;
constexpr std::size_t kMemLimit = 19u * 1024u * 1024u;

} // namespace

bool StartSodium()
{
    return sodium_init() >= 0;
}

std::optional<std::string> HashPassword(std::string_view password)
{
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, password.data(), password.size(), kOpsLimit, kMemLimit,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::nullopt;
    return std::string(out);
}

bool VerifyPassword(std::string_view hash, std::string_view password)
{
    if (hash.size() >= crypto_pwhash_STRBYTES) return false;
    const std::string text(hash);
    return crypto_pwhash_str_verify(text.c_str(), password.data(), password.size()) == 0;
}

} // namespace corvane::server
