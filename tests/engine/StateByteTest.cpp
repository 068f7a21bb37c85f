// The state byte's three kinds of turn, read and written through one set of helpers.
#include <gtest/gtest.h>

#include "engine/GameRecord.h"

namespace corvane::test {
namespace {

using State::Round;

// Each row pairs a state byte with the round and turn it must read back as, and a byte outside
// every round reads as Round::None and turn 0. The unnamed byte 4 is checked the same way, so a
// byte that names no state must also map to no round.
TEST(StateByte, EveryStateHasItsRoundAndTurn)
{
    const struct {
        Byte state;
        Round round;
        int turn;
    } cases[] = {
        {State::Dealt, Round::None, 0},
        {State::FirstRound1, Round::First, 1},
        {State::FirstRound3, Round::First, 3},
        {4, Round::None, 0},
        {State::SecondRound1, Round::Second, 1},
        {State::SecondRound2, Round::Second, 2},
        {State::SecondRound3, Round::Second, 3},
        {State::Take, Round::None, 0},
        {State::HumanPutOut, Round::None, 0},
        {State::BeforePlay, Round::None, 0},
        {State::Play1, Round::Play, 1},
        {State::Play3, Round::Play, 3},
        {State::TrickDone, Round::None, 0},
        {State::DealOver, Round::None, 0},
        {State::GameOver, Round::None, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(State::RoundOf(c.state), c.round) << int(c.state);
        EXPECT_EQ(State::TurnOf(c.state), c.turn) << int(c.state);
        // For a round the check runs both ways: TurnState has to rebuild the very byte that
        // RoundOf and TurnOf split apart. Reading and writing therefore cannot drift apart for any
        // turn listed.
        if (c.round != Round::None) EXPECT_EQ(State::TurnState(c.round, c.turn), c.state);
    }
    // Trick play includes TrickDone, when a full trick still lies on the table, but not BeforePlay
    // or DealOver on either side of it.
    EXPECT_TRUE(State::InTrickPlay(State::Play2));
    EXPECT_TRUE(State::InTrickPlay(State::TrickDone));
    EXPECT_FALSE(State::InTrickPlay(State::BeforePlay));
    EXPECT_FALSE(State::InTrickPlay(State::DealOver));
}

} // namespace
} // namespace corvane::test
