/*
 * Tests three aids that read the table for the local player. LegalCardMarks marks the hand cards
 * that may be played when following suit narrows the choice. PacingConfirmation names main-button
 * presses that only move the game on. SummaryOfDeal reports how a finished deal ended, with its
 * maker, trump, tricks and points. Tables come from the TestHands builders, a whole offline game
 * through TableFlow, or ScoreDeal applied to set trick counts.
 */
#include <algorithm>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "RecordingHost.h"
#include "ScriptedPlayer.h"
#include "engine/Scoring.h"
#include "flow/DealSummary.h"
#include "flow/LegalCardMarks.h"
#include "flow/PacingConfirmation.h"
#include "tests/engine/TestHands.h"

namespace corvane::test {
namespace {

// The marked cards in hand order.
std::string MarkedCards(const GameRecord& rec, const OneBased<bool, 6>& marks)
{
    // Collects the text of the marked cards in position 3's hand, slots 1..6, separated by spaces.
    std::string s;
    for (int i = 1; i <= 6; ++i)
        if (marks[i]) s += (s.empty() ? "" : " ") + CardText(rec.hands[3].slots[i].card);
    return s;
}

} // namespace

// Marks appear only when the local player holds the led suit. When leading or void, every card is
// legal and nothing is marked. Under hearts JD follows a heart lead but not a diamond lead, where
// only AD is marked.
TEST(LegalCardMarks, MarkOnlyWhileTheLocalPlayerMustFollowSuit)
{
    struct Case {
        const char* what;
        char trump;
        int leader;
        const char* hand; // the local hand, in hand order under trump
        const char* trick; // the cards on the table so far
        const char* marks;
    };
    const Case cases[] = {
        {"leading: everything is legal, nothing marked", 'H', 3, "9S TS AD JH KC", "", ""},
        {"holds the suit led", 'H', 1, "9S TS AD JH KC", "QS KS", "9S TS"},
        {"void in the suit led: nothing marked", 'H', 2, "9S TS AD JH 9H", "QC", ""},
        {"the left bower follows trump", 'H', 1, "9S TS JD AD KC", "QH 9H", "JD"},
        {"the left bower does not follow its printed suit", 'H', 2, "9S JD AD KC", "QD", "AD"},
    };
    for (const Case& c : cases) {
        Table t = PlayingTable(c.trump, 1, c.leader, {"", "", c.hand});
        LayTrick(t.rec, c.trick);
        t.rec.state = State::Play3;
        const OneBased<bool, 6> marks = LegalCardMarks(t.rec);
        std::string want = c.marks;
        std::string got = MarkedCards(t.rec, marks);
        // Compared as sets of letters: the hand order under trump is not the point here.
        std::sort(want.begin(), want.end());
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, want) << c.what << ": hand " << Text(t.rec.hands[3]);
    }
}

// In Play2 position 2 is on turn, so the local hand gets no marks even though it holds the led
// spade.
TEST(LegalCardMarks, NoneOutsideTheLocalTurn)
{
    Table t = PlayingTable('H', 1, 1, {"", "", "9S TS AD JH KC"});
    LayTrick(t.rec, "QS");
    t.rec.state = State::Play2;
    EXPECT_EQ(MarkedCards(t.rec, LegalCardMarks(t.rec)), "");
}

// Through a whole offline game the expected pacing is worked out from the enabled main button and
// the state, with dealPhase 1 taking precedence as BeginDeal. A pacing step presses main, and any
// other step lets StepLocal act. Take is not required to come up.
TEST(PacingConfirmation, NamesEveryConfirmationThatOnlyPacesTheGame)
{
    RecordingHost host;
    TableFlow flow(host, 5);
    flow.StartGame(TableSetup {}, 1, 0);
    std::map<Pacing, int> seen;
    for (int steps = 0; steps < 5000 && flow.gameRunning(); ++steps) {
        const GameRecord& rec = flow.table().rec;
        const Pacing pacing = PacingConfirmation(flow);
        ++seen[pacing];
        Pacing want = Pacing::None;
        if (flow.mainButton().enabled) {
            if (rec.dealPhase == 1)
                want = Pacing::BeginDeal;
            else if (rec.state == State::Take)
                want = Pacing::Take;
            else if (rec.state == State::BeforePlay)
                want = Pacing::StartPlay;
            else if (rec.state == State::TrickDone)
                want = Pacing::CollectTrick;
            else if (rec.state == State::DealOver)
                want = Pacing::NextDeal;
        }
        EXPECT_EQ(pacing, want) << "state " << int(rec.state);
        // In phase 2, FirstRound3, Play3 and GameOver must never be offered as pacing, even though
        // the main button may be enabled then.
        if (rec.dealPhase == 2
            && (rec.state == State::FirstRound3 || rec.state == State::GameOver || rec.state == State::Play3)) {
            EXPECT_EQ(pacing, Pacing::None) << "a decision or the sum-up is the player's own";
        }
        // Pressing a pacing confirmation is always accepted.
        const Outcome o = pacing != Pacing::None ? flow.PressMain() : StepLocal(flow);
        ASSERT_TRUE(o.ok()) << o.refusal;
    }
    for (const Pacing p : {Pacing::BeginDeal, Pacing::StartPlay, Pacing::CollectTrick, Pacing::NextDeal})
        EXPECT_GT(seen[p], 0) << static_cast<int>(p);
}

TEST(PacingConfirmation, NoneOnANetworkedTable)
{
    RecordingHost host;
    TableFlow flow(host, 5);
    flow.StartGame(TableSetup {TableMode::LanHostWithComputer, 1, false}, 1, 0);
    EXPECT_EQ(PacingConfirmation(flow), Pacing::None);
}

// With trump spades and trickNumber 6, ScoreDeal writes the result. Maker 2 with 3 tricks or maker
// 3 with 4 tricks scores 1 point, and a march of 5 tricks scores 3. Maker 3 with 2 tricks is
// euchred, and the other two score 2 each.
TEST(DealSummary, TellsTheMakerTheTricksAndThePoints)
{
    struct Case {
        const char* what;
        int maker;
        OneBased<int, 3> tricks;
        DealEnd end;
        OneBased<int, 3> points;
    };
    const Case cases[] = {
        {"made with three", 2, {1, 3, 1}, DealEnd::Made, {0, 1, 0}},
        {"made with four", 3, {0, 1, 4}, DealEnd::Made, {0, 0, 1}},
        {"march", 1, {5, 0, 0}, DealEnd::March, {3, 0, 0}},
        {"euchred", 3, {2, 1, 2}, DealEnd::Euchred, {2, 2, 0}},
    };
    for (const Case& c : cases) {
        // The deal is scored by the rules steps, so the summary reads what the table really wrote.
        Table t = PlayingTable('S', c.maker, 1, {"", "", ""});
        t.rec.tricksWon = c.tricks;
        t.rec.trickNumber = 6;
        NullEffects none;
        ScoreDeal(t, none);
        const auto summary = SummaryOfDeal(t.rec);
        ASSERT_TRUE(summary.has_value()) << c.what;
        EXPECT_EQ(summary->end, c.end) << c.what;
        EXPECT_EQ(summary->maker, c.maker) << c.what;
        EXPECT_EQ(summary->trump, SuitFrom('S')) << c.what;
        EXPECT_EQ(summary->tricks, c.tricks) << c.what;
        EXPECT_EQ(summary->points, c.points) << c.what;
    }
}

// A fresh deal during bidding has no summary. Forcing DealOver without any maker reads as thrown
// in, with maker 0.
TEST(DealSummary, AThrownInDealAndADealInPlay)
{
    Table t = DealtTable(1, "9H", {"", "", ""});
    EXPECT_FALSE(SummaryOfDeal(t.rec).has_value()) << "the deal is not over";
    t.rec.state = State::DealOver;
    const auto thrownIn = SummaryOfDeal(t.rec);
    ASSERT_TRUE(thrownIn.has_value());
    EXPECT_EQ(thrownIn->end, DealEnd::ThrownIn);
    EXPECT_EQ(thrownIn->maker, 0);
}

} // namespace corvane::test
