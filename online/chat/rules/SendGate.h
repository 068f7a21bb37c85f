// One message per 15 seconds: after a send the edit stays closed until the pause is over, and it opens
// only under a valid personal nick and city.
#pragma once

#include <chrono>
#include <optional>

namespace corvane::online::chat {

enum class Personal { Invalid, Valid };

class SendGate {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds kPause {15};

    void Sent(Clock::time_point at) { lastSent_ = at; }
    // Whether the edit and the send image are offered at `now`.
    bool Open(Clock::time_point now, Personal personal) const;
    // How long until Open can turn true; zero when it already may.
    Clock::duration Wait(Clock::time_point now) const;

private:
    std::optional<Clock::time_point> lastSent_;
};

} // namespace corvane::online::chat
