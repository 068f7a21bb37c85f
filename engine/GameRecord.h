// The one record that holds the state of a table: plain values, no pointers.
#pragma once

#include "Card.h"
#include "OneBased.h"

namespace corvane {

using Slots6 = OneBased<Slot, 6>;
using Deck = OneBased<Slot, 24>;

// Game-flow states held in the record's state byte.
namespace State {
inline constexpr Byte Dealt = 0; // never stored: the deal sets the first bidder's turn
inline constexpr Byte FirstRound1 = 1;
inline constexpr Byte FirstRound2 = 2;
inline constexpr Byte FirstRound3 = 3;
inline constexpr Byte SecondRound1 = 11;
inline constexpr Byte SecondRound2 = 12;
inline constexpr Byte SecondRound3 = 13;
inline constexpr Byte Take = 15; // trump made, waiting for the take confirmation
inline constexpr Byte HumanPutOut = 16; // the local dealer must put out a card
inline constexpr Byte BeforePlay = 17; // trump fixed, waiting for the start of play
inline constexpr Byte Play1 = 21;
inline constexpr Byte Play2 = 22;
inline constexpr Byte Play3 = 23;
inline constexpr Byte TrickDone = 25;
inline constexpr Byte DealOver = 30;
inline constexpr Byte GameOver = 31;

// The three kinds of turn the state byte holds: 1-3, 11-13 and 21-23 by the position on turn.
enum class Round : Byte { None, First, Second, Play };

constexpr Round RoundOf(Byte s)
{
    if (s >= FirstRound1 && s <= FirstRound3) return Round::First;
    if (s >= SecondRound1 && s <= SecondRound3) return Round::Second;
    if (s >= Play1 && s <= Play3) return Round::Play;
    return Round::None;
}

// The position on turn in a bidding or play state; 0 in the other states.
constexpr int TurnOf(Byte s)
{
    return RoundOf(s) == Round::None ? 0 : s % 10;
}

// The turn state of position p in a round.
constexpr Byte TurnState(Round r, int p)
{
    return static_cast<Byte>(p + (r == Round::Second ? 10 : r == Round::Play ? 20 : 0));
}

// Trick play has begun: cards lie on the table or are about to.
constexpr bool InTrickPlay(Byte s)
{
    return s >= Play1 && s <= TrickDone;
}
} // namespace State

inline constexpr int kTargetScore = 7;

constexpr int Next(int p)
{
    return p == 3 ? 1 : p + 1;
}
constexpr int Previous(int p)
{
    return p == 1 ? 3 : p - 1;
}

// The position at which a network seat sits, seen from the local seat (local is 3).
constexpr int SeatToPosition(int seat, int localSeat)
{
    const int d = ((seat - localSeat) % 3 + 3) % 3;
    return d == 0 ? 3 : d;
}

struct Hand {
    Slots6 slots;
    int count = 0;

    constexpr bool operator==(const Hand&) const = default;
};

struct GameRecord {
    Deck deck;
    OneBased<Hand, 3> hands;
    OneBased<Slots6, 3> startHands;
    int firstBidder = 1;
    int dealer = 3;
    Byte trump = Suit::None;
    int maker = 0;
    int leader = 1;
    OneBased<Slot, 3> table; // the cards of the trick by place
    int nextPlace = 1;
    Byte ledSuit = Suit::None;
    int trickNumber = 1;
    OneBased<int, 3> tricksWon {};
    OneBased<Card, 15> played;
    int playedCount = 0;
    OneBased<OneBased<bool, 4>, 3> voids {}; // per position and suit index
    OneBased<int, 3> scores {};
    int targetScore = kTargetScore;
    int gameNumber = 1;
    int dealCounter = 0;
    Byte state = State::Dealt;
    int dealPhase = 1; // 1 while the deal waits for its begin command, then 2

    // Scoring and the end of the game.
    OneBased<int, 3> dealPoints {}; // points gained in the last scored deal
    OneBased<int, 3> results {}; // game results after the sum-up
    int localResult = 0;
    int totalBefore = 0;
    int totalAfter = 0;
    bool gameOver = false;

    constexpr bool operator==(const GameRecord&) const = default;
};

// An empty record: every slot "##" as before the first deal.
GameRecord EmptyRecord();

} // namespace corvane
