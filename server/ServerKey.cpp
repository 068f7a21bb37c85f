/*
 * Checks a game server's key against its shape rules, hashes it with libsodium's generichash
 * (BLAKE2b, default length, no key) into lowercase hex, and compares a stored hash with a fresh
 * one.
 */
#include "ServerKey.h"

#include <sodium.h>

#include <array>

namespace corvane::server {

bool ServerKeyAllowed(std::string_view key)
{
    if (key.size() < kServerKeyMin || key.size() > kServerKeyMax) return false;
    for (const char ch : key) {
        const auto byte = static_cast<unsigned char>(ch);
        // Spaces, control and non-ASCII bytes, and the form separators "&", "=" and "%" are
        // refused, so an allowed key travels unchanged in a form body.
        if (byte <= 0x20 || byte >= 0x7f || ch == '&' || ch == '=' || ch == '%') return false;
    }
    return true;
}

std::string ServerKeyHash(std::string_view key)
{
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(key.data()), key.size(),
                       nullptr, 0);
    std::array<char, crypto_generichash_BYTES * 2 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
    return std::string(hex.data());
}

bool ServerKeyMatches(std::string_view hash, std::string_view key)
{
    if (hash.empty() || !ServerKeyAllowed(key)) return false;
    const std::string computed = ServerKeyHash(key);
    // The lengths are checked first, since sodium_memcmp compares a fixed count. A key that breaks
    // the rules never matches, whatever its hash.
    return computed.size() == hash.size() && sodium_memcmp(computed.data(), hash.data(), hash.size()) == 0;
}

} // namespace corvane::server
