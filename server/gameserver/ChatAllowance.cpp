/*
 * A token bucket for one seat: left_ refills at perSecond_ since the last frame, up to burst_, and
 * each relayed frame spends one.
 */
#include "ChatAllowance.h"

#include <algorithm>

namespace corvane::gameserver {

ChatAllowance::ChatAllowance(int perSecond, int burst)
    : perSecond_(perSecond)
    , burst_(std::max(burst, 1))
    , left_(burst_)
{
}

bool ChatAllowance::Take(Clock::time_point now)
{
    if (perSecond_ <= 0) return true;
    if (started_ && now > last_) {
        const double seconds = std::chrono::duration<double>(now - last_).count();
        left_ = std::min<double>(burst_, left_ + seconds * perSecond_);
    }
    // A now earlier than last_ neither refills the bucket nor moves last_ back.
    if (!started_ || now > last_) last_ = now;
    started_ = true;
    if (left_ < 1) return false;
    left_ -= 1;
    return true;
}

} // namespace corvane::gameserver
