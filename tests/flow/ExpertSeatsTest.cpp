/*
 * Plays whole offline games through TableFlow with the computer seats handed to an ExpertDecider,
 * and checks the seat interface from both sides. CheckedSeats wraps a decider, checks the witness
 * of the deal passed in and the answer given back on each call, and counts the calls by kind.
 * PlayGame drives StepLocal until the game ends, which the other tests use to compare games by
 * seed against the rule players. RefusingSeats shows that a networked table never asks the chosen
 * players. The HintAdvisor tests step through games and require a hint exactly when the local
 * player decides, with no change to the table, and accept each hint when it is played.
 */
#include <array>
#include <memory>

#include <gtest/gtest.h>

#include "RecordingHost.h"
#include "ScriptedPlayer.h"
#include "engine/TrickPlay.h"
#include "flow/ExpertDecider.h"
#include "flow/HintAdvisor.h"

namespace corvane::test {
namespace {

// Few draws keep a whole game quick; the choices are the expert's all the same.
constexpr int kQuickSamples = 4;

// Hands every decision to the seat decider it wraps and checks what the table gives it and what it
// answers: the witness of the deal, a suit that may be named, a legal card.
class CheckedSeats final : public SeatDecider {
public:
    // Takes ownership of the wrapped decider. Every override checks the input first, counts the
    // call, forwards it and then checks the answer.
    explicit CheckedSeats(std::unique_ptr<SeatDecider> inner)
        : inner_(std::move(inner))
    {
    }

    bool FirstRound(const GameRecord& rec, const expert::DealWitness& seen, int p) override
    {
        Check(rec, seen, p);
        ++decisions[0];
        return inner_->FirstRound(rec, seen, p);
    }
    Byte SecondRound(const GameRecord& rec, const expert::DealWitness& seen, int p) override
    {
        Check(rec, seen, p);
        ++decisions[1];
        const Byte suit = inner_->SecondRound(rec, seen, p);
        // A second-round answer is either a pass (Suit::None) or a real suit other than the
        // up-card's suit.
        EXPECT_TRUE(suit == Suit::None || (IsSuit(suit) && suit != seen.upCard.suit));
        return suit;
    }
    int Card(const GameRecord& rec, const expert::DealWitness& seen, int p) override
    {
        Check(rec, seen, p);
        ++decisions[2];
        const int i = inner_->Card(rec, seen, p);
        // Legality is checked against the record as it was handed over, before the flow plays the
        // card.
        EXPECT_TRUE(IsLegalPlay(rec, p, i)) << "position " << p << " index " << i;
        return i;
    }
    int PutOut(const GameRecord& rec, const expert::DealWitness& seen, int p) override
    {
        // A put-out is only asked of the dealer, who holds six cards with the up-card and has put
        // nothing out yet. The answer must name a real card in slots 1..6.
        EXPECT_EQ(p, rec.dealer);
        EXPECT_EQ(rec.hands[p].count, 6) << "the dealer holds the up-card";
        EXPECT_EQ(seen.ownPutOut, kNoCard) << "nothing is put out yet";
        ++decisions[3];
        const int i = inner_->PutOut(rec, seen, p);
        EXPECT_TRUE(i >= 1 && i <= 6 && IsRealCard(rec.hands[p].slots[i].card)) << "index " << i;
        return i;
    }

    // Indexed 0..3 in the order of the comment; tests read them after the game.
    std::array<int, 4> decisions {}; // first round, second round, cards, put-outs

private:
    // Position 3 must never reach a decider. Before trick play the witness's up-card must equal
    // deck slot 24. Non-dealers never see a put-out. A dealer in trick play whose deck slot 24 no
    // longer holds a real card took the up-card and must see what he put out.
    static void Check(const GameRecord& rec, const expert::DealWitness& seen, int p)
    {
        EXPECT_NE(p, 3) << "the local seat is never decided for";
        EXPECT_TRUE(IsRealCard(seen.upCard));
        // While bidding the up-card still lies on the deck.
        if (State::RoundOf(rec.state) != State::Round::Play) {
            EXPECT_EQ(seen.upCard, rec.deck[24].card);
        }
        if (p != rec.dealer) {
            EXPECT_EQ(seen.ownPutOut, kNoCard) << "only the dealer knows his put-out";
        } else if (State::InTrickPlay(rec.state) && !IsRealCard(rec.deck[24].card)) {
            EXPECT_TRUE(IsRealCard(seen.ownPutOut)) << "the dealer who took the up-card knows his put-out";
        }
    }

    std::unique_ptr<SeatDecider> inner_;
};

// Plays a whole offline game; the local seat is played by the rules.
GameRecord PlayGame(TableFlow& flow, RecordingHost& host)
{
    // The loop is capped at 5000 steps so a flow that never ends fails instead of hanging. It
    // stops at the first refused step and reports the state.
    flow.StartGame(TableSetup {}, 1, 0);
    for (int steps = 0; steps < 5000 && flow.gameRunning(); ++steps) {
        const Outcome o = StepLocal(flow);
        EXPECT_TRUE(o.ok()) << o.refusal << " at state " << int(flow.table().rec.state);
        if (!o.ok()) break;
    }
    // A finished game must have stopped running and told the host it ended.
    EXPECT_FALSE(flow.gameRunning());
    EXPECT_TRUE(host.ended.has_value());
    return flow.table().rec;
}

} // namespace

// The flow seed is 7 and the decider seed is 11. A reference to the wrapper is kept before
// ownership moves into the flow, so its counts can be read afterwards. Second-round decisions are
// not required because no deal may reach that round.
TEST(ExpertSeats, DecideEveryComputerTurnWithTheWitnessOfTheDealAndOnlyLegalMoves)
{
    RecordingHost host;
    TableFlow flow(host, 7);
    auto checked = std::make_unique<CheckedSeats>(std::make_unique<ExpertDecider>(11, kQuickSamples));
    CheckedSeats& seats = *checked;
    flow.SetComputerPlayers(std::move(checked));
    PlayGame(flow, host);
    EXPECT_GT(seats.decisions[0], 0);
    EXPECT_GT(seats.decisions[2], 0);
    EXPECT_GT(seats.decisions[3], 0) << "a computer dealer's put-out is the chosen players' too";
}

// Two separate runs with the same flow and decider seeds must leave records that compare equal
// field by field.
TEST(ExpertSeats, TheSameSeedsPlayTheSameGame)
{
    std::array<GameRecord, 2> games;
    for (GameRecord& game : games) {
        RecordingHost host;
        TableFlow flow(host, 21);
        flow.SetComputerPlayers(std::make_unique<ExpertDecider>(5, kQuickSamples));
        game = PlayGame(flow, host);
    }
    EXPECT_EQ(games[0], games[1]);
}

// Each seed drives the same flow with and without the expert. The loop ends at the first seed, up
// to 4, whose final records differ.
TEST(ExpertSeats, PlayOtherwiseThanTheRulePlayers)
{
    // Over a few games the expert must choose something the rules would not.
    bool differs = false;
    for (std::uint64_t seed = 1; seed <= 4 && !differs; ++seed) {
        RecordingHost ruleHost, expertHost;
        TableFlow rules(ruleHost, seed), expert(expertHost, seed);
        expert.SetComputerPlayers(std::make_unique<ExpertDecider>(seed, kQuickSamples));
        differs = PlayGame(rules, ruleHost) != PlayGame(expert, expertHost);
    }
    EXPECT_TRUE(differs);
}

// Fails the test when asked: for tables that must keep the rule players.
class RefusingSeats final : public SeatDecider {
public:
    // Every override goes through Asked, which adds a failure. Its false becomes 0 for the Byte
    // and int answers.
    bool FirstRound(const GameRecord&, const expert::DealWitness&, int) override { return Asked(); }
    Byte SecondRound(const GameRecord&, const expert::DealWitness&, int) override { return Asked(); }
    int Card(const GameRecord&, const expert::DealWitness&, int) override { return Asked(); }
    int PutOut(const GameRecord&, const expert::DealWitness&, int) override { return Asked(); }

private:
    static bool Asked()
    {
        ADD_FAILURE() << "a networked table asked the chosen players";
        return false;
    }
};

// A LAN host table with a computer player. Remote passes are applied until position 2, the host's
// computer, must bid in the first round, with at most 40 tries. One timer tick must then move the
// state on through the rule player without any call reaching RefusingSeats.
TEST(ExpertSeats, ANetworkedTableKeepsTheRulePlayers)
{
    RecordingHost host;
    TableFlow flow(host, 3);
    flow.SetComputerPlayers(std::make_unique<RefusingSeats>());
    flow.StartGame(TableSetup {TableMode::LanHostWithComputer, 1, false}, 1, 0);
    ASSERT_TRUE(flow.ApplyRemote(Message::Begin, 0).ok());
    // Position 2 is the host's computer player; the client's position 1 bids from the far side.
    for (int steps = 0; steps < 40 && flow.table().rec.state != State::FirstRound2; ++steps)
        ASSERT_TRUE(flow.ApplyRemote(Message::Pass, 0).ok());
    ASSERT_TRUE(flow.OnTimerTick().ok());
    EXPECT_NE(flow.table().rec.state, State::FirstRound2) << "the rule player bid";
}

// The hint answers the local player's pending decision in every state he decides in, changes
// nothing at the table, and playing it is always accepted.
TEST(Hints, AnswerEveryLocalDecisionAndPlayingThemIsAccepted)
{
    // Each entry records whether a hint of that kind was seen. Seeds run up to 30 and stop early
    // once all four kinds have come up.
    std::array<bool, 4> kinds {}; // by expert::DecisionKind
    for (std::uint64_t seed = 1; seed <= 30 && !(kinds[0] && kinds[1] && kinds[2] && kinds[3]); ++seed) {
        RecordingHost host;
        TableFlow flow(host, seed);
        HintAdvisor hints(seed, kQuickSamples);
        // The second start argument varies with the seed over 1..7.
        flow.StartGame(TableSetup {}, static_cast<int>(seed % 7) + 1, 0);
        for (int steps = 0; steps < 5000 && flow.gameRunning(); ++steps) {
            // When the local player does not decide, there must be no hint, and the rules take the
            // step.
            if (!LocalDecides(flow)) {
                EXPECT_FALSE(hints.For(flow).has_value()) << "state " << int(flow.table().rec.state);
                ASSERT_TRUE(StepLocal(flow).ok());
                continue;
            }
            // The table is copied before asking for a hint, so the comparison shows that asking
            // changed nothing.
            const Table before = flow.table();
            const auto hint = hints.For(flow);
            ASSERT_TRUE(hint.has_value());
            EXPECT_EQ(flow.table(), before) << "a hint plays nothing";
            EXPECT_EQ(hint->position, 3);
            kinds[static_cast<int>(hint->kind)] = true;
            const Byte s = before.rec.state;
            Outcome o;
            // Each kind must come in its own state and is played through the input a person would
            // use. A first-round play or pass uses the main or second button, a second-round
            // choice uses ChooseTrump, and a put-out or card uses ClickCard with the hinted index.
            switch (hint->kind) {
            case expert::DecisionKind::FirstRoundBid:
                EXPECT_EQ(s, State::FirstRound3);
                o = hint->play ? flow.PressMain() : flow.PressSecond();
                break;
            case expert::DecisionKind::SecondRoundBid:
                EXPECT_EQ(s, State::SecondRound3);
                o = flow.ChooseTrump(hint->suit);
                break;
            case expert::DecisionKind::PutOut:
                EXPECT_EQ(s, State::HumanPutOut);
                o = flow.ClickCard(hint->index);
                break;
            case expert::DecisionKind::Card:
                EXPECT_EQ(s, State::Play3);
                o = flow.ClickCard(hint->index);
                break;
            }
            ASSERT_TRUE(o.ok()) << o.refusal << " at state " << int(s);
        }
        EXPECT_FALSE(flow.gameRunning());
    }
    EXPECT_TRUE(kinds[0] && kinds[1] && kinds[2] && kinds[3]) << "not every kind of decision came up";
}

// Two remote passes bring a networked table to FirstRound3, where the local player must act, yet
// no hint is given.
TEST(Hints, NoneOnANetworkedTable)
{
    RecordingHost host;
    TableFlow flow(host, 3);
    HintAdvisor hints(3, kQuickSamples);
    flow.StartGame(TableSetup {TableMode::LanHostWithComputer, 1, false}, 1, 0);
    ASSERT_TRUE(flow.ApplyRemote(Message::Begin, 0).ok());
    for (int steps = 0; steps < 2 && flow.table().rec.state != State::FirstRound3; ++steps)
        ASSERT_TRUE(flow.ApplyRemote(Message::Pass, 0).ok());
    ASSERT_EQ(flow.table().rec.state, State::FirstRound3);
    ASSERT_TRUE(flow.LocalMustAct());
    EXPECT_FALSE(hints.For(flow).has_value());
}

} // namespace corvane::test
