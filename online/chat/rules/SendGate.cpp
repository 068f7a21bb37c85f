/*
 * Computes the remaining send pause from the last send and gates sending on it.
 */
#include "SendGate.h"

namespace corvane::online::chat {

bool SendGate::Open(Clock::time_point now, Personal personal) const
{
    return personal == Personal::Valid && Wait(now) == Clock::duration::zero();
}

SendGate::Clock::duration SendGate::Wait(Clock::time_point now) const
{
    // Sent at t0 and asked at t0+10s, 5s remain; from t0+15s on, the wait is zero.
    if (!lastSent_ || now >= *lastSent_ + kPause) return Clock::duration::zero();
    return *lastSent_ + kPause - now;
}

} // namespace corvane::online::chat
