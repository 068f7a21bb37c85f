// The path of a flying card and the frames of a group move: one pixel per step along the longer axis,
// the other coordinate rounded (halves to even). Pure arithmetic, no Qt: the table, the probe and the
// tests read the same steps.
#pragma once

#include <span>
#include <vector>

namespace corvane {

// The card flight speed of the settings: 1 slowest, 6 fastest.
enum class FlightSpeed { S1 = 1, S2, S3, S4, S5, S6 };

inline constexpr int kSlowestSpeed = 1;
inline constexpr int kFastestSpeed = 6;
inline constexpr int kDefaultSpeed = 4;
// A group move carries at most this many cards.
inline constexpr int kMaxMovingCards = 12;

// A stored speed outside 1..6 takes the default.
FlightSpeed SpeedFromSetting(int setting);

struct FlightPoint {
    int x = 0;
    int y = 0;
    bool operator==(const FlightPoint&) const = default;
};

// Every step from `from` to `to`, the start excluded; empty when they are equal.
std::vector<FlightPoint> FlightSteps(FlightPoint from, FlightPoint to);

// The steps that are drawn: at the fastest speed the first step is not drawn unless it is the destination.
std::vector<FlightPoint> DrawnSteps(FlightPoint from, FlightPoint to, FlightSpeed speed);

// Steps a second for the paced speeds (1-4); 0 for the speeds that draw as fast as frames allow.
int StepsPerSecond(FlightSpeed speed);
// How many steps every card of a group takes in one frame of a group move.
int GroupStepsPerFrame(FlightSpeed speed);

struct CardMove {
    FlightPoint from;
    FlightPoint to;
};

// The frames of a group move: every card moves in each frame until it has arrived; a card that starts
// at its destination still takes part in the first frame. Positions() gives all cards after a frame.
class GroupFlight {
public:
    GroupFlight(std::span<const CardMove> cards, FlightSpeed speed);

    int frames() const { return frames_; }
    int cards() const { return static_cast<int>(paths_.size()); }
    // Where card i is after `frame` frames (0: at its start).
    FlightPoint Position(int card, int frame) const;
    // Whether card i still moves in frame `frame` (1-based).
    bool MovesIn(int card, int frame) const;

private:
    std::vector<CardMove> moves_;
    std::vector<std::vector<FlightPoint>> paths_;
    int perFrame_ = 1;
    int frames_ = 0;
};

// How many steps (or frames) a paced animation should have shown after `elapsedMs`, at least one
// more than `shown` and at most `total`; the unpaced speeds take one more per frame.
int PacedTarget(FlightSpeed speed, long long elapsedMs, int shown, int total);

} // namespace corvane
