// Which computer of a table may give each confirmation: the main button's enabled flag by table mode.
#include <cctype>

#include <gtest/gtest.h>

#include "RecordingEffects.h"
#include "TestHands.h"
#include "engine/Bidding.h"
#include "engine/Scoring.h"
#include "engine/TrickPlay.h"

namespace corvane::test {
namespace {

// One table mode and seat, with what the main button should allow there.
struct ModeCase {
    const char* name;
    TableSetup setup;
    bool confirms; // take, start of play, trick collection, next deal
    // Whether the main button is enabled for the end-of-game sum-up, which differs from the other
    // confirmations only for online seats 2 and 3.
    bool sumsUp;
};

std::ostream& operator<<(std::ostream& os, const ModeCase& c)
{
    return os << c.name;
}

class ConfirmationsBy : public ::testing::TestWithParam<ModeCase> {
protected:
    // Every test here starts from the same three hands and up card 9H; only the row's setup
    // differs.
    Table Dealt() const
    {
        return DealtTable(1, "9H", {"AC KC QS AS TD", "9C TC 9S KS QD", "JH JD AH 9D KD"}, GetParam().setup);
    }
    // Collects every effect the engine emits, so tests can inspect the last main-button state.
    RecordingEffects fx;

    // Checks only the most recent MainButton effect. The step text labels which confirmation
    // failed.
    void ExpectMain(Caption caption, bool enabled, const char* step)
    {
        const auto main = fx.Last<effect::MainButton>();
        EXPECT_EQ(main.caption, caption) << step;
        EXPECT_EQ(main.enabled, enabled) << step;
    }
};

TEST_P(ConfirmationsBy, TakeAfterAFirstRoundPlay)
{
    Table t = Dealt();
    // Origin::Received is used for every decision, so the button state depends only on the table
    // mode and seat, not on who acted.
    FirstRoundDecision(t, fx, 1, Bid::Play, Origin::Received);
    ExpectMain(Caption::Ok, GetParam().confirms, "play");
}

TEST_P(ConfirmationsBy, StartOfPlayAfterThePutOut)
{
    Table t = Dealt();
    FirstRoundDecision(t, fx, 1, Bid::Play, Origin::Received);
    // Taking up the card leaves the record waiting for the put-out, which the ASSERT on the next
    // line confirms before PutOut is called.
    TakeUpCard(t, fx, Origin::Received);
    ASSERT_EQ(t.rec.state, State::HumanPutOut);
    ASSERT_TRUE(PutOut(t, fx, 3, 1, Origin::Received));
    ExpectMain(Caption::ToBeginOfRound, GetParam().confirms, "put-out");
}

TEST_P(ConfirmationsBy, StartOfPlayAfterASecondRoundName)
{
    Table t = Dealt();
    // The record is placed directly into the second round instead of playing through the first.
    t.rec.state = State::SecondRound2;
    ASSERT_TRUE(SecondRoundDecision(t, fx, 2, Suit::Clubs, Origin::Received));
    ExpectMain(Caption::ToBeginOfRound, GetParam().confirms, "name");
}

TEST_P(ConfirmationsBy, NextDealAfterAThrowIn)
{
    Table t = Dealt();
    t.rec.state = State::SecondRound3;
    // Passing with Suit::None on the third second-round turn throws the deal in and goes straight
    // to DealOver.
    ASSERT_TRUE(SecondRoundDecision(t, fx, 3, Suit::None, Origin::Received));
    ASSERT_EQ(t.rec.state, State::DealOver);
    ExpectMain(Caption::NextRound, GetParam().confirms, "thrown in");
}

TEST_P(ConfirmationsBy, CollectionOfACompleteTrick)
{
    // Each position holds a single club, so playing slot 1 three times completes the trick.
    Table t = PlayingTable('H', 1, 1, {"AC", "9C", "TC"}, GetParam().setup);
    ASSERT_TRUE(PlayCard(t, fx, 1, 1, Origin::Received));
    ASSERT_TRUE(PlayCard(t, fx, 2, 1, Origin::Received));
    ASSERT_TRUE(PlayCard(t, fx, 3, 1, Origin::Received));
    ASSERT_EQ(t.rec.state, State::TrickDone);
    ExpectMain(Caption::Ok, GetParam().confirms, "trick complete");
}

TEST_P(ConfirmationsBy, NextDealAfterTheScore)
{
    Table t = PlayingTable('H', 1, 1, {}, GetParam().setup);
    // Three tricks against two do not end the game; the assertion on gameOver below guards that.
    t.rec.tricksWon[1] = 3;
    t.rec.tricksWon[2] = 2;
    ScoreDeal(t, fx);
    ASSERT_EQ(t.rec.state, State::DealOver);
    ExpectMain(Caption::NextRound, GetParam().confirms, "scored");
    EXPECT_FALSE(t.rec.gameOver);
}

TEST_P(ConfirmationsBy, SumUpAtTheEndOfTheGame)
{
    Table t = PlayingTable('H', 1, 1, {}, GetParam().setup);
    // A score of 6 plus five tricks by position 1 ends the game, so ScoreDeal moves to GameOver.
    t.rec.scores[1] = 6;
    t.rec.tricksWon[1] = 5;
    ScoreDeal(t, fx);
    ASSERT_EQ(t.rec.state, State::GameOver);
    ExpectMain(Caption::ToSumUp, GetParam().sumsUp, "game over");
    // A networked table marks the game over at once and pauses.
    const bool networked = GetParam().setup.mode != TableMode::Offline;
    EXPECT_EQ(t.rec.gameOver, networked);
    // The pause recorded on networked tables lasts 1200; offline tables record no pause.
    EXPECT_EQ(fx.Pauses(), networked ? std::vector<int> {1200} : std::vector<int> {});
}

// Only computers that run the table (offline, the LAN host and online seat 1) get the ordinary
// confirmations. LAN clients may still sum up, but online seats 2 and 3 may do neither.
INSTANTIATE_TEST_SUITE_P(EveryTableMode, ConfirmationsBy,
    ::testing::Values(ModeCase {"offline", {TableMode::Offline, 1, false}, true, true},
        ModeCase {"LAN host with a computer player", {TableMode::LanHostWithComputer, 1, false}, true, true},
        ModeCase {"LAN host", {TableMode::LanHost, 1, false}, true, true},
        ModeCase {
            "LAN client with a computer player", {TableMode::LanClientWithComputer, 2, false}, false, true},
        ModeCase {"LAN client seat 3", {TableMode::LanClient, 3, false}, false, true},
        ModeCase {"online seat 1", {TableMode::Online, 1, false}, true, true},
        ModeCase {"online seat 2", {TableMode::Online, 2, false}, false, false},
        ModeCase {"online seat 3", {TableMode::Online, 3, false}, false, false}),
    [](const ::testing::TestParamInfo<ModeCase>& info) {
        // GoogleTest test names may hold only letters, digits and underscores. This name generator
        // therefore keeps just the alphanumerics, so "LAN client seat 3" becomes "LANclientseat3".
        std::string name;
        for (const char* c = info.param.name; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

} // namespace
} // namespace corvane::test
