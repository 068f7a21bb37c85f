// Writes (and logins, which pay a password hash) per caller address: a bucket of `burst` that refills at
// `perSecond`. Each instance keeps its own buckets; behind a balancer of n instances a caller gets up to n
// times the rate, which still bounds a flood.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace corvane::server {

class WriteLimiter {
public:
    using Clock = std::chrono::steady_clock;

    // perSecond 0: no limit.
    WriteLimiter(double perSecond, double burst, std::size_t capacity = 100000);

    // Takes one write from the caller's bucket; false when it is empty.
    bool Allow(std::string_view address, Clock::time_point now);

private:
    struct Bucket {
        double tokens;
        Clock::time_point last;
    };

    const double perSecond_;
    const double burst_;
    const std::size_t capacity_;
    std::mutex mutex_;
    std::map<std::string, Bucket, std::less<>> buckets_;
};

} // namespace corvane::server
