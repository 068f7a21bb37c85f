// Logins verified a short while ago, so that the game's requests that carry the password each time (the
// result save, the record read) do not pay the Argon2id hash again. Only a keyed digest of nick and
// password is held, under a key made fresh for each process; nothing here is needed for correctness, so
// several instances may each keep their own.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string_view>

namespace corvane::server {

class LoginCache {
public:
    using Clock = std::chrono::steady_clock;

    explicit LoginCache(Clock::duration lifetime, std::size_t capacity = 50000);

    bool Remembered(std::string_view nickKey, std::string_view password, Clock::time_point now);
    void Remember(std::string_view nickKey, std::string_view password, Clock::time_point now);

private:
    using Digest = std::array<unsigned char, 32>;
    Digest DigestOf(std::string_view nickKey, std::string_view password) const;

    const Clock::duration lifetime_;
    const std::size_t capacity_;
    std::array<unsigned char, 32> key_{};
    std::mutex mutex_;
    std::map<Digest, Clock::time_point> until_;
};

} // namespace corvane::server
