// A seat's chat allowance: ten lines at once, then two a second, never more than ten saved up.
#include <gtest/gtest.h>

#include "server/gameserver/ChatAllowance.h"

namespace corvane::gameserver {
namespace {

using namespace std::chrono_literals;
using Clock = ChatAllowance::Clock;

int TakenOf(ChatAllowance& allowance, Clock::time_point at, int tries)
{
    int taken = 0;
    for (int i = 0; i < tries; ++i)
        taken += allowance.Take(at) ? 1 : 0;
    return taken;
}

TEST(ChatAllowance, ABurstThenTheRateAndNoMoreSavedThanTheBurst)
{
    const Clock::time_point t0 {};
    struct Step {
        std::chrono::milliseconds at;
        int tries;
        int taken;
    };
    const std::vector<Step> steps {
        {0ms, 50, 10}, // the burst, the rest dropped
        {200ms, 5, 0}, // 0.4 of a line earned
        {500ms, 5, 1}, // one line a half second
        {1500ms, 5, 2},
        {60000ms, 50, 10}, // a long pause saves up no more than the burst
        {59000ms, 5, 0}, // a clock that goes back earns nothing
    };
    ChatAllowance allowance(2, 10);
    for (const Step& step : steps)
        EXPECT_EQ(TakenOf(allowance, t0 + step.at, step.tries), step.taken) << step.at.count() << " ms";
}

TEST(ChatAllowance, NoLimitWhenTheRateIsZero)
{
    ChatAllowance allowance(0, 10);
    EXPECT_EQ(TakenOf(allowance, Clock::time_point {}, 1000), 1000);
}

} // namespace
} // namespace corvane::gameserver
