/*
 * Remembers recently verified logins as keyed BLAKE2b digests of nick key and password, each
 * mapped to an expiry time, with all map access under one mutex. Remember sets or renews an entry;
 * Remembered returns true only before that expiry.
 */
#include "LoginCache.h"

#include <sodium.h>

namespace corvane::server {

LoginCache::LoginCache(Clock::duration lifetime, std::size_t capacity) : lifetime_(lifetime), capacity_(capacity)
{
    // Because the key is fresh for each process, digests from another process never match.
    randombytes_buf(key_.data(), key_.size());
}

LoginCache::Digest LoginCache::DigestOf(std::string_view nickKey, std::string_view password) const
{
    Digest digest{};
    crypto_generichash_state state;
    crypto_generichash_init(&state, key_.data(), key_.size(), digest.size());
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(nickKey.data()), nickKey.size());
    // The zero byte between the two parts keeps "ab" + "c" and "a" + "bc" from hashing alike.
    const unsigned char separator = 0;
    crypto_generichash_update(&state, &separator, 1);
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(password.data()), password.size());
    crypto_generichash_final(&state, digest.data(), digest.size());
    return digest;
}

bool LoginCache::Remembered(std::string_view nickKey, std::string_view password, Clock::time_point now)
{
    const Digest digest = DigestOf(nickKey, password);
    const std::lock_guard lock(mutex_);
    const auto found = until_.find(digest);
    if (found == until_.end()) return false;
    if (found->second > now) return true;
    // An expired entry is removed when it is looked up.
    until_.erase(found);
    return false;
}

void LoginCache::Remember(std::string_view nickKey, std::string_view password, Clock::time_point now)
{
    const Digest digest = DigestOf(nickKey, password);
    const std::lock_guard lock(mutex_);
    if (until_.size() >= capacity_) {
        // When full, expired entries are dropped first; if none had expired, the whole map is
        // cleared, so the size never passes capacity.
        std::erase_if(until_, [now](const auto& entry) { return entry.second <= now; });
        if (until_.size() >= capacity_) until_.clear();
    }
    until_[digest] = now + lifetime_;
}

} // namespace corvane::server
