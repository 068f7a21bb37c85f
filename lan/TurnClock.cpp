/*
 * Counts down seconds for the position that must act; Follow restarts it only when the game has
 * moved, and Tick reports sounds and the time-out for position 3 alone.
 */
#include "TurnClock.h"

#include <algorithm>

namespace corvane::lan {

void TurnClock::Start(int position)
{
    position_ = position;
    left_ = position ? kSeconds : 0;
}

void TurnClock::StartFor(int position, int seconds)
{
    position_ = position;
    left_ = position ? std::max(0, seconds) : 0;
}

void TurnClock::Clear()
{
    position_ = 0;
    left_ = 0;
}

void TurnClock::Follow(const GameRecord& rec, int localSeat)
{
    const std::array<int, 5> now {rec.state, rec.dealPhase, rec.dealCounter, rec.trickNumber, rec.nextPlace};
    // Five fields describe where the game stands; an unchanged snapshot leaves the running
    // countdown alone.
    if (now == seen_) return;
    seen_ = now;
    Start(ActingPosition(rec, localSeat));
}

ClockStep TurnClock::Tick()
{
    if (!position_ || left_ == 0) return {};
    left_ = std::max(0, left_ - 1);
    if (position_ != 3) return {};
    ClockStep step;
    step.timeUp = left_ == 0;
    // Example: 8 seconds left ticks to 7 and gives LastSeconds; 1 left ticks to 0 and gives timeUp
    // with no sound.
    if (!step.timeUp) step.sound = left_ > kLastSeconds ? ClockSound::Tick : ClockSound::LastSeconds;
    return step;
}

int ActingPosition(const GameRecord& rec, int localSeat)
{
    if (rec.gameOver || rec.state == State::GameOver) return 0;
    if (rec.dealPhase == 1) return rec.firstBidder;
    if (const int p = State::TurnOf(rec.state)) return p;
    if (rec.state == State::HumanPutOut) return 3;
    // After the take the dealer holds six cards and must put one out.
    if (rec.state == State::Take && rec.hands[rec.dealer].count == 6) return rec.dealer;
    return SeatToPosition(1, localSeat);
}

} // namespace corvane::lan
