/*
 * Tests TableFlow by feeding it presses, card clicks, timer ticks and remote LAN messages, and
 * reading the outcome through a RecordingHost that records effects, announcements, the timer and
 * the game end. FindDeck searches shuffles from a fixed seed until the opening deal meets a
 * bidding condition. A scenario test hands that deck to the flow with SetNextDeck and then calls
 * StartGame. Whole-game tests drive the flow with StepLocal and compare the result with the
 * engine's self-play. Command tests check that refused input leaves the copied Table equal to what
 * it was before.
 */
#include <functional>

#include <gtest/gtest.h>

#include "RecordingHost.h"
#include "ScriptedPlayer.h"
#include "engine/BiddingDecisions.h"
#include "engine/Dealing.h"
#include "engine/SelfPlay.h"
#include "engine/TrickPlay.h"

namespace corvane::test {
namespace {

// Plays the game to its end with the scripted local player; every step must be accepted.
void PlayToEnd(TableFlow& flow, RecordingHost& host)
{
    // The 5000-step cap stops a flow that never ends from looping forever. The check after the
    // loop then reports that the game is still running.
    for (int steps = 0; steps < 5000 && flow.gameRunning(); ++steps) {
        const Outcome o = StepLocal(flow);
        ASSERT_TRUE(o.ok()) << o.refusal << " at state " << int(flow.table().rec.state);
    }
    ASSERT_FALSE(flow.gameRunning());
    ASSERT_TRUE(host.ended.has_value());
}

// A deck whose opening deal, for a player with this game number, satisfies the condition.
Deck FindDeck(int gameNumber, const std::function<bool(const GameRecord&)>& wanted)
{
    // The fixed seed 99 makes the search find the same deck on every run.
    Rng rng(99);
    for (int tries = 0; tries < 200000; ++tries) {
        const Deck deck = Shuffle(rng);
        Table t;
        // The game number is set before dealing, because the scenario tests rely on it to decide
        // who deals and who bids first.
        t.rec.gameNumber = gameNumber;
        NullEffects none;
        // The deal's effects are thrown away; only the resulting record is tested.
        Deal(t, none, DealKind::Opening, deck);
        if (wanted(t.rec)) return deck;
    }
    // After 200000 misses the test is marked failed, but the caller still gets an empty Deck.
    ADD_FAILURE() << "no such deck";
    return Deck {};
}

// FirstRoundBid returns false when a pass is chosen. A match therefore means the computer player
// at position p would pass.
bool PassesFirstRound(const GameRecord& rec, int p)
{
    return !FirstRoundBid(rec, p);
}
// In the second round, a pass is shown by the engine choosing no suit.
bool PassesSecondRound(const GameRecord& rec, int p)
{
    return SecondRoundBid(rec, p) == Suit::None;
}

// The flow is built around the fixture's host, so everything it does is recorded there.
struct FlowFixture : ::testing::Test {
    RecordingHost host;
    TableFlow flow {host};

    void Start(int gameNumber, const Deck& deck, TableSetup setup = {})
    {
        // The deck must be set before StartGame, because the opening deal is made while the game
        // starts.
        flow.SetNextDeck(deck);
        // The last argument is the total carried into the game; 0 here. In the whole-game test,
        // 120 comes back as totalAfter = 120 + the local result.
        flow.StartGame(setup, gameNumber, 0);
    }
    const GameRecord& rec() const { return flow.table().rec; }
};

} // namespace

// The flow drives the same rules steps in the same order as the engine's own self-play.
TEST(TableFlowGames, WholeGamesAgreeWithSelfPlay)
{
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // Cycles the game numbers 1 to 7. For example, seed 7 gives 7 % 7 + 1 = 1.
        const int gameNumber = static_cast<int>(seed % 7) + 1;
        RecordingHost host;
        // The flow and the self-play below both seed their Rng with the same value. Their scores
        // match only if both draw shuffles in the same order.
        TableFlow flow(host, seed);
        flow.StartGame(TableSetup {}, gameNumber, 120);
        PlayToEnd(flow, host);

        Table self;
        self.rec.gameNumber = gameNumber;
        self.rec.totalBefore = 120;
        Rng rng(seed);
        NullEffects none;
        bool next = false;
        // The first deal is dealt as Opening and every later one as Next, until a deal reports
        // gameOver.
        while (!PlayDealSelf(self, none, rng, next ? DealKind::Next : DealKind::Opening).gameOver)
            next = true;

        const GameRecord& rec = flow.table().rec;
        EXPECT_EQ(rec.scores, self.rec.scores) << "seed " << seed;
        EXPECT_EQ(rec.dealCounter, self.rec.dealCounter) << "seed " << seed;
        EXPECT_EQ(rec.results, self.rec.results);
        // The three results always balance out to zero.
        EXPECT_EQ(rec.results[1] + rec.results[2] + rec.results[3], 0);
        EXPECT_EQ(host.ended->how, GameEnd::How::Completed);
        EXPECT_EQ(host.ended->localResult, rec.results[3]);
        EXPECT_EQ(host.ended->totalAfter, 120 + rec.results[3]);
        // The game timer must be off once the game has ended.
        EXPECT_FALSE(host.timer);
    }
}

TEST_F(FlowFixture, EveryonePassesTwiceThrowsTheDealIn)
{
    // Game 1 opens with position 2 bidding first and position 1 dealing.
    Start(1, FindDeck(1, [](const GameRecord& r) {
        // Positions 1 and 2 must pass in both rounds. The local position 3 is made to pass by the
        // presses below.
        return PassesFirstRound(r, 1) && PassesFirstRound(r, 2) && PassesSecondRound(r, 1)
            && PassesSecondRound(r, 2);
    }));
    EXPECT_EQ(rec().firstBidder, 2);
    EXPECT_EQ(flow.mainButton(), (ButtonModel {Caption::ToBegin, true}));
    EXPECT_FALSE(flow.OnTimerTick().ok()) << "no tick before the deal is begun";

    // Begins the deal. The computer at position 2 bids before the call returns, so the local
    // player is asked next.
    ASSERT_TRUE(flow.PressMain().ok()); // position 2 passes at once
    EXPECT_EQ(rec().state, State::FirstRound3);
    EXPECT_EQ(flow.mainButton(), (ButtonModel {Caption::ToPlay, true}));
    EXPECT_EQ(flow.secondButton(), (ButtonModel {Caption::Pass, true}));
    ASSERT_TRUE(flow.PressSecond().ok());
    EXPECT_EQ(rec().state, State::FirstRound1);
    EXPECT_FALSE(flow.mainButton().enabled);
    // Each tick lets one computer player decide. Here position 1 passes and round two opens at
    // position 2.
    ASSERT_TRUE(flow.OnTimerTick().ok());
    EXPECT_EQ(rec().state, State::SecondRound2);
    ASSERT_TRUE(flow.OnTimerTick().ok());
    EXPECT_EQ(rec().state, State::SecondRound3);
    // The suit of the turned-down card, deck[24], cannot be named as trump.
    EXPECT_FALSE(flow.ChooseTrump(rec().deck[24].card.suit).ok()) << "the turned-down suit";
    ASSERT_TRUE(flow.ChooseTrump(Suit::None).ok());
    EXPECT_EQ(rec().state, State::SecondRound1);
    // Position 1's second pass ends the deal with no scores.
    ASSERT_TRUE(flow.OnTimerTick().ok());
    EXPECT_EQ(rec().state, State::DealOver);
    EXPECT_EQ(rec().scores, (OneBased<int, 3> {{0, 0, 0}}));
    EXPECT_EQ(flow.mainButton(), (ButtonModel {Caption::NextRound, true}));
    // One begin and six passes, three in each round. The round-one and round-two passes are
    // announced differently.
    EXPECT_EQ(host.sent,
        (std::vector<std::string> {
            "hbegin1", "hpasso1", "hpasso1", "hpasso1", "hpassz1", "hpassz1", "hpassz1"}));

    // Starting the next deal raises the counter to 2 and moves the first bidder from 2 to 3.
    ASSERT_TRUE(flow.PressMain().ok());
    EXPECT_EQ(rec().dealCounter, 2);
    EXPECT_EQ(rec().firstBidder, 3) << "the first bidder moves on";
    EXPECT_EQ(rec().dealPhase, 1);
}

TEST_F(FlowFixture, LocalDealerTakesAndPutsTheUpCardOutAgain)
{
    // Game 3 opens with position 1 bidding first: the local player deals.
    Start(
        3, FindDeck(3, [](const GameRecord& r) { return PassesFirstRound(r, 1) && PassesFirstRound(r, 2); }));
    ASSERT_EQ(rec().dealer, 3);
    // The dealt hand is copied so the put-out can be checked against it.
    const Hand dealt = rec().hands[3];
    const Card up = rec().deck[24].card;
    ASSERT_TRUE(flow.PressMain().ok());
    ASSERT_TRUE(flow.OnTimerTick().ok());
    ASSERT_EQ(rec().state, State::FirstRound3);
    ASSERT_TRUE(flow.PressMain().ok()); // "To Play"
    EXPECT_EQ(rec().state, State::Take);
    EXPECT_EQ(flow.mainButton(), (ButtonModel {Caption::Ok, true}));
    // Confirming the take moves the up card from deck[24] into the dealer's hand, which now has
    // six cards. Only a card click can continue, so the main button is refused.
    ASSERT_TRUE(flow.PressMain().ok());
    EXPECT_EQ(rec().state, State::HumanPutOut);
    EXPECT_EQ(rec().hands[3].count, 6);
    EXPECT_EQ(rec().deck[24].card, kNoCard);
    EXPECT_FALSE(flow.PressMain().ok());

    int upIndex = 0;
    // Finds the slot the up card landed in.
    for (int i = 1; i <= 6; ++i)
        if (rec().hands[3].slots[i].card == up) upIndex = i;
    ASSERT_TRUE(flow.ClickCard(upIndex).ok());
    EXPECT_EQ(rec().state, State::BeforePlay);
    EXPECT_EQ(rec().hands[3].count, 5);
    // After the up card is put out, slots 1 to 5 hold the originally dealt cards again.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(rec().hands[3].slots[i].card, dealt.slots[i].card);
    EXPECT_EQ(flow.mainButton(), (ButtonModel {Caption::ToBeginOfRound, true}));
    // The announcement carries the slot put out. For example, slot 6 gives "houtc61".
    EXPECT_EQ(host.sent.back(), "houtc" + std::to_string(upIndex) + "1");
}

TEST_F(FlowFixture, ComputerDealerPutsOutWithoutWaiting)
{
    // Position 2 passes, so the local player at FirstRound3 becomes the maker.
    Start(1, FindDeck(1, [](const GameRecord& r) { return PassesFirstRound(r, 2); }));
    ASSERT_EQ(rec().dealer, 1);
    ASSERT_TRUE(flow.PressMain().ok());
    ASSERT_EQ(rec().state, State::FirstRound3);
    ASSERT_TRUE(flow.PressMain().ok());
    // When the dealer is a computer, it puts a card out within the same press, so the state skips
    // to BeforePlay.
    ASSERT_TRUE(flow.PressMain().ok()); // the take
    EXPECT_EQ(rec().state, State::BeforePlay);
    EXPECT_EQ(rec().hands[1].count, 5);
    EXPECT_EQ(rec().maker, 3);
    EXPECT_TRUE(host.Heard("WHodsDo"));
    ASSERT_TRUE(flow.PressMain().ok());
    // Play opens at the first bidder. The state value is 20 plus that position, so first bidder 2
    // gives 22.
    EXPECT_EQ(rec().state, 20 + rec().firstBidder);
    // Leaving to the menu is shown but disabled while a deal is being played.
    EXPECT_EQ(flow.secondButton(), (ButtonModel {Caption::ExitToMenu, false}));
}

TEST(TableFlowCommands, IllegalCardAndDisabledCommandsChangeNothing)
{
    int illegalTried = 0;
    // Stops early once three illegal clicks have been tried.
    for (std::uint64_t seed = 1; seed <= 20 && illegalTried < 3; ++seed) {
        RecordingHost host;
        TableFlow flow(host, seed);
        flow.StartGame(TableSetup {}, 1, 0);
        for (int steps = 0; steps < 5000 && flow.gameRunning(); ++steps) {
            const GameRecord& rec = flow.table().rec;
            // The whole Table is copied, so any change caused by a refused command shows up as
            // inequality.
            const Table before = flow.table();
            if (rec.state == State::Play3 && rec.dealPhase == 2) {
                for (int i = 1; i <= rec.hands[3].count; ++i)
                    if (!IsLegalPlay(rec, 3, i)) {
                        // Effects are cleared so that Heard sees only the sound of this click.
                        host.effects.clear();
                        EXPECT_FALSE(flow.ClickCard(i).ok());
                        EXPECT_EQ(flow.table(), before);
                        EXPECT_TRUE(host.Heard("WWrongs"));
                        ++illegalTried;
                        break;
                    }
                // While a card must be played, the main button is refused and slot 6 is empty.
                EXPECT_FALSE(flow.PressMain().ok());
                EXPECT_FALSE(flow.ClickCard(6).ok()) << "an empty slot";
                // Right-clicking is accepted, but it only speaks the card and leaves the Table as
                // it was.
                EXPECT_TRUE(flow.RightClickCard(1).ok());
                EXPECT_TRUE(std::holds_alternative<effect::SpeakCard>(host.effects.back()));
                EXPECT_EQ(flow.table(), before);
            }
            if (rec.state == State::Play1 || rec.state == State::Play2) {
                EXPECT_FALSE(flow.ClickCard(1).ok()) << "not the local player's turn";
                EXPECT_FALSE(flow.PressSecond().ok());
                EXPECT_EQ(flow.table(), before);
            }
            // Every step is taken by the scripted player after the probes, so the game still runs
            // to its end.
            ASSERT_TRUE(StepLocal(flow).ok());
        }
    }
    // Makes sure the loop really reached an illegal card.
    EXPECT_GT(illegalTried, 0);
}

// The touch effect asks before a click whether it will take the card; the answer must be the click's.
TEST(TableFlowCommands, ClickTakesCardForetellsTheClick)
{
    int taken = 0;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        RecordingHost host;
        TableFlow flow(host, seed);
        flow.StartGame(TableSetup {}, 1, 0);
        for (int steps = 0; steps < 5000 && flow.gameRunning(); ++steps) {
            int takes = 0;
            // Indices 0 and 7 fall outside the hand. Any index that ClickTakesCard rejects must
            // also be refused by ClickCard and leave the Table unchanged.
            for (int i = 0; i <= 7; ++i) {
                if (flow.ClickTakesCard(i)) {
                    // Remembers the first index that would take a card, to click after the probes.
                    if (!takes) takes = i;
                    continue;
                }
                const Table before = flow.table();
                EXPECT_FALSE(flow.ClickCard(i).ok()) << "state " << int(before.rec.state) << " card " << i;
                EXPECT_EQ(flow.table(), before);
            }
            if (takes) {
                ASSERT_TRUE(flow.ClickCard(takes).ok());
                ++taken;
            } else
                ASSERT_TRUE(StepLocal(flow).ok());
        }
    }
    EXPECT_GT(taken, 0);
}

TEST_F(FlowFixture, LeavingEarlyReportsAnUnfinishedGame)
{
    // The game starts with 300 carried in. Leaving after the begin must report that same total
    // unchanged.
    flow.StartGame(TableSetup {}, 4, 300);
    ASSERT_TRUE(flow.PressMain().ok());
    ASSERT_TRUE(flow.LeaveGame().ok());
    EXPECT_FALSE(flow.gameRunning());
    ASSERT_TRUE(host.ended.has_value());
    EXPECT_EQ(host.ended->how, GameEnd::How::LeftEarly);
    EXPECT_EQ(host.ended->totalAfter, 300);
    // Once the game has been left, the flow refuses further presses.
    EXPECT_FALSE(flow.PressMain().ok());
}

// On a LAN host with one client, position 1 is the client's human and position 2 the host's computer.
TEST_F(FlowFixture, LanHostDecidesOnlyItsComputerPlayer)
{
    // The second field is the local seat, 1 for the host.
    TableSetup lan {TableMode::LanHostWithComputer, 1, false};
    // Deal 1 on a network table: seat 2 bids first, which the host sees at position 1.
    Start(1, FindDeck(1, [](const GameRecord&) { return true; }), lan);
    ASSERT_EQ(rec().firstBidder, 1);
    EXPECT_FALSE(flow.mainButton().enabled) << "the client's player begins";
    ASSERT_TRUE(flow.ApplyRemote(Message::Begin, 0).ok());
    EXPECT_TRUE(host.timer);
    const Table before = flow.table();
    // A tick on the host does not decide for the client's player.
    ASSERT_TRUE(flow.OnTimerTick().ok());
    EXPECT_EQ(flow.table(), before) << "position 1 is decided on the client";
    // A collected trick does not fit the bidding, so it is refused without any change.
    EXPECT_FALSE(flow.ApplyRemote(Message::Collect, 0).ok());
    EXPECT_EQ(flow.table(), before);
    ASSERT_TRUE(flow.ApplyRemote(Message::Pass, 0).ok());
    EXPECT_EQ(rec().state, State::FirstRound2);
    // Clears the list so that only the announcement made by the next tick is counted.
    host.sent.clear();
    ASSERT_TRUE(flow.OnTimerTick().ok());
    EXPECT_NE(rec().state, State::FirstRound2);
    ASSERT_EQ(host.sent.size(), 1u) << "the host announces its computer player's bid";
}

TEST_F(FlowFixture, LanClientWaitsForTheHostsConfirmations)
{
    TableSetup client {TableMode::LanClient, 2, false};
    flow.StartGame(client, 1, 0);
    // A client starts with no deal; it shows only an AwaitDeal effect until the host's deck
    // arrives.
    EXPECT_EQ(rec().dealCounter, 0) << "the client waits for the deal";
    ASSERT_FALSE(host.effects.empty());
    const auto* await = std::get_if<effect::AwaitDeal>(&host.effects.back());
    ASSERT_NE(await, nullptr);
    EXPECT_EQ(await->hostPosition, 2) << "seat 1, the host, sits at position 2 for seat 2";
    const Deck deck = FindDeck(1, [](const GameRecord&) { return true; });
    ASSERT_TRUE(flow.ApplyReceivedDeal(deck, DealLayout::Lan).ok());
    // Deal 1 starts with seat 2, the local player here.
    EXPECT_EQ(rec().firstBidder, 3);
    EXPECT_EQ(flow.mainButton(), (ButtonModel {Caption::ToBegin, true}));
    ASSERT_TRUE(flow.PressMain().ok());
    // No timer runs because the next bid is the local player's own.
    EXPECT_FALSE(host.timer);
    ASSERT_TRUE(flow.PressMain().ok()); // "To Play"
    EXPECT_EQ(rec().state, State::Take);
    EXPECT_FALSE(flow.mainButton().enabled) << "only the host confirms the take";
    EXPECT_EQ(host.sent.back(), "hplayo1");
    ASSERT_TRUE(flow.ApplyRemote(Message::Take, 0).ok());
    // Seat 1 deals deal 1; it is position 2 here and puts out on its own computer.
    EXPECT_EQ(rec().dealer, 2);
    EXPECT_EQ(rec().state, State::Take);
    // A put-out naming slot 0 is refused. Slot 6, which the dealer's hand has after the take, is
    // accepted.
    EXPECT_FALSE(flow.ApplyRemote(Message::PutOut, 0).ok());
    ASSERT_TRUE(flow.ApplyRemote(Message::PutOut, 6).ok());
    EXPECT_EQ(rec().state, State::BeforePlay);
    EXPECT_FALSE(flow.mainButton().enabled);
}

} // namespace corvane::test
