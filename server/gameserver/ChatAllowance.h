// How much chat one seat may send: a burst, then a steady rate. The rest is dropped, so that one seat
// cannot fill the other seats' send queues until the server takes them for deaf and cuts them off.
#pragma once

#include <chrono>

namespace corvane::gameserver {

class ChatAllowance {
public:
    using Clock = std::chrono::steady_clock;

    // perSecond 0: no limit.
    ChatAllowance(int perSecond, int burst);

    // True when a chat frame that came at `now` may be relayed; it is then counted.
    bool Take(Clock::time_point now);

private:
    int perSecond_;
    int burst_;
    double left_; // frames that may go now
    Clock::time_point last_ {};
    bool started_ = false;
};

} // namespace corvane::gameserver
