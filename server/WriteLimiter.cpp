/*
 * Token buckets keyed by caller address, guarded by one mutex. Each Allow call refills the
 * caller's bucket for the time since its last call, up to burst, and then spends one token. At
 * capacity, a new address first evicts buckets that would already be full again, and clears all of
 * them if that frees nothing.
 */
#include "WriteLimiter.h"

#include <algorithm>

namespace corvane::server {

WriteLimiter::WriteLimiter(double perSecond, double burst, std::size_t capacity)
    : perSecond_(perSecond), burst_(std::max(burst, 1.0)), capacity_(capacity)
{
}

bool WriteLimiter::Allow(std::string_view address, Clock::time_point now)
{
    if (perSecond_ <= 0) return true;
    const std::lock_guard lock(mutex_);
    auto found = buckets_.find(address);
    if (found == buckets_.end()) {
        if (buckets_.size() >= capacity_) {
            // Full buckets carry no memory worth keeping.
            std::erase_if(buckets_, [this, now](const auto& entry) {
                const double seconds = std::chrono::duration<double>(now - entry.second.last).count();
                return entry.second.tokens + seconds * perSecond_ >= burst_;
            });
            if (buckets_.size() >= capacity_) buckets_.clear();
        }
        found = buckets_.emplace(std::string(address), Bucket{burst_, now}).first;
    }
    Bucket& bucket = found->second;
    const double seconds = std::chrono::duration<double>(now - bucket.last).count();
    // Negative elapsed time adds nothing, so an earlier now can neither drain nor overfill a
    // bucket. E.g. at rate 2, with 0.3 tokens and 0.25 s since the last call, the bucket holds 0.8
    // and the call is refused.
    bucket.tokens = std::min(burst_, bucket.tokens + std::max(seconds, 0.0) * perSecond_);
    bucket.last = now;
    if (bucket.tokens < 1.0) return false;
    bucket.tokens -= 1.0;
    return true;
}

} // namespace corvane::server
