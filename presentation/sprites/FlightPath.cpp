/*
 * Computes card flight paths as integer pixel steps, plus the timing that shows them. FlightSteps
 * moves one pixel at a time along the longer axis and derives the other coordinate from the exact
 * line. DrawnSteps and StepsPerSecond adapt a path to a speed, GroupFlight packs several paths
 * into shared frames, and PacedTarget turns elapsed time into how many steps should be on screen.
 */
#include "FlightPath.h"

#include <algorithm>
#include <cstdlib>

namespace corvane {

namespace {

// n / d rounded to the nearest integer, halves to even, exactly (d != 0).
int DivideRoundEven(long long n, long long d)
{
    // Making the divisor positive means the floor correction below has only a negative remainder
    // to handle.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    long long q = n / d;
    long long r = n % d;
    if (r < 0) {
        r += d;
        --q; // floor
    }
    const long long twice = 2 * r;
    // Example: 7/2 gives q=3 and r=1; twice equals d and q is odd, so the result is 4. 5/2 gives
    // q=2, which is even, so it stays 2.
    if (twice > d || (twice == d && (q % 2 != 0))) ++q;
    return static_cast<int>(q);
}

int Towards(int v, int target)
{
    return v < target ? v + 1 : v > target ? v - 1 : v;
}

} // namespace

FlightSpeed SpeedFromSetting(int setting)
{
    if (setting < kSlowestSpeed || setting > kFastestSpeed) return static_cast<FlightSpeed>(kDefaultSpeed);
    return static_cast<FlightSpeed>(setting);
}

std::vector<FlightPoint> FlightSteps(FlightPoint from, FlightPoint to)
{
    const long long dx = static_cast<long long>(to.x) - from.x;
    const long long dy = static_cast<long long>(to.y) - from.y;
    std::vector<FlightPoint> steps;
    // The step count is the larger of |dx| and |dy|, because each step moves the longer axis by
    // exactly one.
    steps.reserve(static_cast<std::size_t>(std::max(std::llabs(dx), std::llabs(dy))));
    FlightPoint at = from;
    while (at != to) {
        if (std::llabs(dx) >= std::llabs(dy)) {
            at.x = Towards(at.x, to.x);
            // The y is the exact line value, from.y + dy·(x−from.x)/dx, put over one divisor so
            // only the final rounding is inexact. From (0,0) to (4,1), x=2 gives 2/4, a half,
            // which rounds to the even value 0.
            at.y = DivideRoundEven(static_cast<long long>(from.y) * dx + dy * (at.x - from.x), dx);
        } else {
            at.y = Towards(at.y, to.y);
            at.x = DivideRoundEven(static_cast<long long>(from.x) * dy + dx * (at.y - from.y), dy);
        }
        steps.push_back(at);
    }
    return steps;
}

std::vector<FlightPoint> DrawnSteps(FlightPoint from, FlightPoint to, FlightSpeed speed)
{
    std::vector<FlightPoint> steps = FlightSteps(from, to);
    // From (0,0) to (3,0) at S6 only (2,0) and (3,0) are drawn. A one-step path keeps its single
    // step.
    if (speed == FlightSpeed::S6 && steps.size() > 1) steps.erase(steps.begin());
    return steps;
}

int StepsPerSecond(FlightSpeed speed)
{
    switch (speed) {
    case FlightSpeed::S1:
        return 500;
    case FlightSpeed::S2:
        return 1000;
    case FlightSpeed::S3:
        return 2000;
    case FlightSpeed::S4:
        return 3000;
    case FlightSpeed::S5:
    case FlightSpeed::S6:
        break;
    }
    // S5 and S6 fall through to 0, the unpaced value that PacedTarget and the sprite layer test
    // for.
    return 0;
}

int GroupStepsPerFrame(FlightSpeed speed)
{
    return speed == FlightSpeed::S6 ? 2 : 1;
}

GroupFlight::GroupFlight(std::span<const CardMove> cards, FlightSpeed speed)
    : moves_(cards.begin(), cards.end())
    , perFrame_(GroupStepsPerFrame(speed))
{
    for (const CardMove& m : moves_) {
        paths_.push_back(FlightSteps(m.from, m.to));
        const int steps = static_cast<int>(paths_.back().size());
        // Even a card without a step is drawn once.
        frames_ = std::max(frames_, std::max(1, (steps + perFrame_ - 1) / perFrame_));
    }
}

FlightPoint GroupFlight::Position(int card, int frame) const
{
    const auto& path = paths_.at(static_cast<std::size_t>(card));
    // Frame 0 or less, or a card with an empty path, gives the start. Frames past the end of the
    // path stay on its last point.
    const long long step = std::min<long long>(static_cast<long long>(frame) * perFrame_, path.size());
    return step <= 0 ? moves_[static_cast<std::size_t>(card)].from : path[static_cast<std::size_t>(step - 1)];
}

bool GroupFlight::MovesIn(int card, int frame) const
{
    const long long steps = static_cast<long long>(paths_.at(static_cast<std::size_t>(card)).size());
    // This repeats the constructor's frame count for one card, so a card with no steps still moves
    // in frame 1.
    const long long last = std::max(1LL, (steps + perFrame_ - 1) / perFrame_);
    return frame >= 1 && frame <= last;
}

int PacedTarget(FlightSpeed speed, long long elapsedMs, int shown, int total)
{
    const int rate = StepsPerSecond(speed);
    long long target = shown + 1;
    // At 2000 steps a second, 100 ms gives 200 steps. A smaller result still moves one step past
    // `shown`, and `total` caps the target either way.
    if (rate > 0) target = std::max(target, elapsedMs * rate / 1000);
    return static_cast<int>(std::min<long long>(target, total));
}

} // namespace corvane
