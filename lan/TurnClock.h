// The turn clock of an online table: 26 seconds for the position that must act, restarted after every
// decision. Only the local player's clock (position 3) ticks aloud and can run out here; the server
// watches the others'. Plain C++: the window's one-second timer calls Tick.
#pragma once

#include <array>

#include "engine/GameRecord.h"

namespace corvane::lan {

enum class ClockSound { None, Tick, LastSeconds }; // "STimerA", "STimerB"

struct ClockStep {
    ClockSound sound = ClockSound::None;
    bool timeUp = false; // the local player's clock just reached 0
};

class TurnClock {
public:
    static constexpr int kSeconds = 26;
    static constexpr int kLastSeconds = 7;

    void Start(int position);
    // A countdown of its own at that position: the seconds a player who lost the connection has to come back.
    void StartFor(int position, int seconds);
    void Clear();
    // The next Follow restarts the clock even when the game stood still meanwhile.
    void Forget() { seen_.fill(-1); }
    // Restarts the clock at the acting position whenever the game has moved on since the last call
    // (a decision, a deal, a collected trick); nothing changes while it stands still.
    void Follow(const GameRecord& rec, int localSeat);
    // One second has passed.
    ClockStep Tick();

    int position() const { return position_; } // 0 when no clock runs
    int secondsLeft() const { return left_; }

private:
    int position_ = 0;
    int left_ = 0;
    std::array<int, 5> seen_ {-1, -1, -1, -1, -1}; // where the game stood at the last Follow
};

// The position whose clock runs at this point of the game, seen from the local seat: the player on turn,
// a dealer putting out, the first bidder before the round begins, and online seat 1 for every
// confirmation (the take, the start of play, a collected trick, the next deal) since only seat 1 has it.
// 0 once the game is over.
int ActingPosition(const GameRecord& rec, int localSeat);

} // namespace corvane::lan
