/*
 * Drives bidding through FirstRoundDecision, SecondRoundDecision, TakeUpCard and PutOut on tables
 * dealt with fixed hands. Each test checks the resulting GameRecord (state, maker, trump, hands
 * and the up-card slot deck[24]) together with what RecordingEffects captured: buttons, bars,
 * sounds, pauses and announcements. A turn's state number is the position for first-round turns
 * and ten plus the position for second-round turns. It becomes 30 once the last second-round
 * bidder passes. The tests put position 3 in the human seat.
 */
#include <ostream>

#include <gtest/gtest.h>

#include "RecordingEffects.h"
#include "TestHands.h"
#include "engine/Bidding.h"
#include "engine/BiddingDecisions.h"

namespace corvane::test {
namespace {

// Three hands without the up-card 9H; position 3's has both red jacks.
constexpr std::string_view kHand1 = "AC KC QS AS TD";
constexpr std::string_view kHand2 = "9C TC 9S KS QD";
// With hearts as trump, JH is the right bower and JD is the left one.
constexpr std::string_view kHand3 = "JH JD AH 9D KD";

Table Dealt(int firstBidder, TableSetup setup = {})
{
    return DealtTable(firstBidder, "9H", {kHand1, kHand2, kHand3}, setup);
}

// passer passes in round, with firstBidder opening it, and next is the state expected afterwards.
struct PassCase {
    int round;
    int firstBidder;
    int passer;
    Byte next;
};

std::ostream& operator<<(std::ostream& os, const PassCase& c)
{
    return os << "round " << c.round << " first bidder " << c.firstBidder << " position " << c.passer
              << " passes";
}

class PassMovesOn : public ::testing::TestWithParam<PassCase> { };

TEST_P(PassMovesOn, ToTheNextTurn)
{
    const PassCase& c = GetParam();
    Table t = Dealt(c.firstBidder);
    // The state is set to the passer's own turn, so the decision is accepted whatever order led
    // there. For example, a round 2 pass by position 3 starts from state 13.
    t.rec.state = static_cast<Byte>((c.round == 1 ? 0 : 10) + c.passer);
    RecordingEffects fx;
    if (c.round == 1)
        FirstRoundDecision(t, fx, c.passer, Bid::Pass, Origin::Received);
    else
        ASSERT_TRUE(SecondRoundDecision(t, fx, c.passer, Suit::None, Origin::Received));
    EXPECT_EQ(t.rec.state, c.next);
    // A pass never names a maker.
    EXPECT_EQ(t.rec.maker, 0);

    // The local player's turn shows its prompt at once.
    const auto main = fx.Last<effect::MainButton>();
    const auto second = fx.Last<effect::SecondButton>();
    // When position 3 bids next in the first round, both buttons are enabled with ToPlay and Pass.
    // Any other turn still in progress disables both buttons, and the buttons are not checked here
    // after DealOver.
    if (c.next == State::FirstRound3) {
        EXPECT_EQ(main.caption, Caption::ToPlay);
        EXPECT_TRUE(main.enabled);
        EXPECT_EQ(second.caption, Caption::Pass);
        EXPECT_TRUE(second.enabled);
    } else if (c.next != State::DealOver) {
        EXPECT_FALSE(main.enabled);
        EXPECT_FALSE(second.enabled);
    }
    // The trump choice is shown only when the second round reaches position 3.
    EXPECT_EQ(fx.Has<effect::TrumpChoice>(), c.next == State::SecondRound3);
}

// For example, with first bidder 2 the order is 2, 3, 1. A first-round pass by 1 therefore opens
// the second round at 12, while the second-round pass by 1 ends it at 30.
INSTANTIATE_TEST_SUITE_P(BothRoundsEveryFirstBidder, PassMovesOn,
    ::testing::Values(
        // First round.
        PassCase {1, 1, 1, 2}, PassCase {1, 1, 2, 3}, PassCase {1, 1, 3, 11}, //
        PassCase {1, 2, 1, 12}, PassCase {1, 2, 2, 3}, PassCase {1, 2, 3, 1}, //
        PassCase {1, 3, 1, 2}, PassCase {1, 3, 2, 13}, PassCase {1, 3, 3, 1}, //
        // Second round.
        PassCase {2, 1, 1, 12}, PassCase {2, 1, 2, 13}, PassCase {2, 1, 3, 30}, //
        PassCase {2, 2, 1, 30}, PassCase {2, 2, 2, 13}, PassCase {2, 2, 3, 11}, //
        PassCase {2, 3, 1, 12}, PassCase {2, 3, 2, 30}, PassCase {2, 3, 3, 11}));

TEST(Bidding, BidBarsAndSoundsOfEachDecision)
{
    struct Row {
        int round;
        bool play;
        BarText bar;
        BarColour colour;
        const char* sound;
    };
    const Row rows[] = {
        {1, true, BarText::ToPlay, BarColour::Blue, "WDing_1"},
        {1, false, BarText::Pass, BarColour::Green, "WDiPass"},
        {2, true, BarText::ToPlay, BarColour::Blue, "WDing_1"},
        {2, false, BarText::Pass, BarColour::Violet, "WDiPass"},
    };
    for (const Row& row : rows) {
        Table t = Dealt(1);
        RecordingEffects fx;
        if (row.round == 1)
            FirstRoundDecision(t, fx, 1, BidOf(row.play), Origin::Received);
        else
            SecondRoundDecision(t, fx, 1, row.play ? Suit::Spades : Suit::None, Origin::Received);
        const auto bars = fx.Of<effect::BidBar>();
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0].position, 1);
        EXPECT_EQ(bars[0].text, row.bar);
        EXPECT_EQ(bars[0].colour, row.colour);
        // Each decision plays exactly one sound. The pass bar is green in the first round and
        // violet in the second.
        EXPECT_EQ(fx.Sounds(), std::vector<std::string> {row.sound});
        EXPECT_EQ(fx.Has<effect::MarkMaker>(), row.play);
    }
}

TEST(Bidding, AllSixPassThrowTheDealIn)
{
    for (int f = 1; f <= 3; ++f) {
        Table t = Dealt(f);
        // The nonzero score would show up if throwing the deal in reset or changed the scores.
        t.rec.scores[1] = 2;
        const Table before = t;
        RecordingEffects fx;
        for (int round = 1; round <= 2; ++round)
            for (int e = f, n = 0; n < 3; ++n, e = Next(e)) {
                // The assertion runs before each turn, so it also checks that the turns go round
                // in Next order starting from f.
                ASSERT_EQ(t.rec.state, (round == 1 ? 0 : 10) + e) << "first bidder " << f;
                if (round == 1)
                    FirstRoundDecision(t, fx, e, Bid::Pass, Origin::Here);
                else
                    SecondRoundDecision(t, fx, e, Suit::None, Origin::Here);
            }
        EXPECT_EQ(t.rec.state, State::DealOver);
        EXPECT_EQ(t.rec.maker, 0);
        EXPECT_EQ(t.rec.scores, before.rec.scores);
        EXPECT_EQ(t.rec.hands, before.rec.hands);
        EXPECT_EQ(t.rec.deck[24], SlotFrom("9H")) << "nobody takes the up-card";
        // After a thrown-in deal the main button offers the next round and is enabled.
        EXPECT_EQ(fx.Last<effect::MainButton>().caption, Caption::NextRound);
        EXPECT_TRUE(fx.Last<effect::MainButton>().enabled);
    }
}

TEST(Bidding, SecondRoundOpensWithTheHumansTrumpChoice)
{
    // The human bids first; everybody passes in the first round.
    Table t = Dealt(3);
    RecordingEffects fx;
    FirstRoundDecision(t, fx, 3, Bid::Pass, Origin::Here);
    FirstRoundDecision(t, fx, 1, Bid::Pass, Origin::Here);
    // The trump choice stays hidden until the last first-round pass, here position 2's.
    EXPECT_FALSE(fx.Has<effect::TrumpChoice>());
    FirstRoundDecision(t, fx, 2, Bid::Pass, Origin::Here);
    EXPECT_EQ(t.rec.state, State::SecondRound3);
    EXPECT_EQ(fx.Of<effect::TrumpChoice>().size(), 1u);
    // The up-card's suit cannot be chosen there.
    EXPECT_FALSE(SecondRoundDecision(t, fx, 3, Suit::Hearts, Origin::Here));
    EXPECT_EQ(t.rec.state, State::SecondRound3);
}

TEST(Bidding, FirstRoundPlayWaitsForTheTake)
{
    Table t = Dealt(1);
    RecordingEffects fx;
    FirstRoundDecision(t, fx, 2, Bid::Play, Origin::Received);
    EXPECT_EQ(t.rec.state, State::Take);
    EXPECT_EQ(t.rec.maker, 2);
    // A first-round play makes the up-card's suit trump and waits in Take for the dealer, with the
    // second button disabled.
    EXPECT_EQ(t.rec.trump, Suit::Hearts);
    EXPECT_EQ(fx.Of<effect::MarkMaker>().at(0).position, 2);
    EXPECT_EQ(fx.Last<effect::MainButton>().caption, Caption::Ok);
    EXPECT_EQ(fx.Last<effect::SecondButton>().caption, Caption::Pass);
    EXPECT_FALSE(fx.Last<effect::SecondButton>().enabled);
}

TEST(Bidding, HumanDealerTakesThenPutsOut)
{
    // First bidder 1, so the human at 3 deals.
    Table t = Dealt(1);
    RecordingEffects fx;
    FirstRoundDecision(t, fx, 1, Bid::Play, Origin::Received);
    TakeUpCard(t, fx, Origin::Received);
    const Hand& dealer = t.rec.hands[3];
    EXPECT_EQ(t.rec.state, State::HumanPutOut);
    EXPECT_EQ(dealer.count, 6);
    // The dealer now holds six cards: the up-card 9H has been added and the hand sorted under
    // hearts.
    EXPECT_EQ(Text(dealer), "9D KD 9H AH JD JH");
    EXPECT_EQ(t.rec.deck[24], kEmptySlot);
    EXPECT_EQ(fx.Last<effect::RedrawHand>().position, 3);
    EXPECT_EQ(fx.Sounds(), std::vector<std::string>({"WDing_1", "WHodsDo"}));
    EXPECT_EQ(fx.Pauses(), std::vector<int> {500});
    EXPECT_FALSE(fx.Last<effect::MainButton>().enabled);
    EXPECT_FALSE(fx.Last<effect::SecondButton>().enabled);

    fx.Clear();
    // Index 1 is the first slot, 9D, which leaves five cards shifted down and slot 6 empty.
    ASSERT_TRUE(PutOut(t, fx, 3, 1, Origin::Here));
    EXPECT_EQ(t.rec.state, State::BeforePlay);
    EXPECT_EQ(dealer.count, 5);
    EXPECT_EQ(Text(dealer), "KD 9H AH JD JH");
    EXPECT_EQ(dealer.slots[6].card, kNoCard);
    EXPECT_EQ(t.rec.playedCount, 0) << "the put-out card is out of play, not played";
    ASSERT_EQ(fx.Of<effect::Announce>().size(), 1u);
    EXPECT_EQ(fx.Last<effect::Announce>().message, Message::PutOut);
    EXPECT_EQ(fx.Last<effect::Announce>().param, 1);
    EXPECT_EQ(fx.Sounds(), std::vector<std::string> {"WHodsDo"});
    // The put-out card flies face down.
    EXPECT_TRUE(fx.Last<effect::FlyCard>().face == Face::Down);
    EXPECT_EQ(fx.Last<effect::MainButton>().caption, Caption::ToBeginOfRound);
    EXPECT_TRUE(fx.Last<effect::MainButton>().enabled);
    EXPECT_EQ(fx.Last<effect::SecondButton>().caption, Caption::Pass);
    EXPECT_FALSE(fx.Last<effect::SecondButton>().enabled);
}

TEST(Bidding, ComputerDealerPutsOutWithoutAsking)
{
    // First bidder 2, so position 1 deals; the up-card is the right bower.
    Table t = DealtTable(2, "JH", {"9C 9S AH KH AD", "TC QC KC QS TD", "TH QH AS KS 9D"});
    RecordingEffects fx;
    FirstRoundDecision(t, fx, 2, Bid::Play, Origin::Received);
    TakeUpCard(t, fx, Origin::Here);
    EXPECT_EQ(t.rec.state, State::BeforePlay);
    // Dropping either side nine costs nothing; the first in hand order goes.
    EXPECT_EQ(Text(t.rec.hands[1]), "AD 9S KH AH JH");
    EXPECT_EQ(t.rec.deck[24], kEmptySlot);
    // The take is announced; the put-out that follows is not.
    EXPECT_EQ(fx.Announced(), std::vector<Message> {Message::Take})
        << "a computer's put-out is computed everywhere, never sent";
    EXPECT_EQ(fx.Last<effect::MainButton>().caption, Caption::ToBeginOfRound);
    EXPECT_EQ(fx.Pauses(), std::vector<int> {500});
}

TEST(Bidding, TakeGoesOnAccordingToWhoComputesTheDealer)
{
    struct Row {
        TableMode mode;
        int seat;
        int dealer;
        Byte state;
        std::vector<int> pauses;
    };
    // The columns are the table mode, the local seat, the dealer, the expected state and the
    // expected pauses. BeforePlay means the put-out was done at once. Take means the table is
    // still waiting for the dealer, and HumanPutOut means it waits for the human at 3. Every LAN
    // mode adds a 1500 pause after the 500.
    const Row rows[] = {
        {TableMode::Offline, 1, 1, State::BeforePlay, {500}},
        {TableMode::Offline, 1, 2, State::BeforePlay, {500}},
        {TableMode::Offline, 1, 3, State::HumanPutOut, {500}},
        {TableMode::LanHostWithComputer, 1, 2, State::BeforePlay, {500, 1500}},
        {TableMode::LanHostWithComputer, 1, 1, State::Take, {500, 1500}},
        {TableMode::LanClientWithComputer, 2, 1, State::BeforePlay, {500, 1500}},
        {TableMode::LanClientWithComputer, 2, 2, State::Take, {500, 1500}},
        {TableMode::LanHost, 1, 3, State::HumanPutOut, {500, 1500}},
        {TableMode::LanClient, 3, 1, State::Take, {500, 1500}},
        {TableMode::Online, 1, 2, State::Take, {500}},
        {TableMode::Online, 2, 3, State::HumanPutOut, {500}},
    };
    for (const Row& row : rows) {
        Table t = Dealt(Next(row.dealer), TableSetup {row.mode, row.seat, false});
        RecordingEffects fx;
        FirstRoundDecision(t, fx, Next(row.dealer), Bid::Play, Origin::Received);
        TakeUpCard(t, fx, Origin::Received);
        EXPECT_EQ(t.rec.state, row.state) << "mode " << int(row.mode) << " dealer " << row.dealer;
        // Both Take and HumanPutOut leave the dealer holding six cards.
        EXPECT_EQ(t.rec.hands[row.dealer].count, row.state == State::BeforePlay ? 5 : 6);
        EXPECT_EQ(fx.Pauses(), row.pauses) << "mode " << int(row.mode) << " dealer " << row.dealer;
    }
}

TEST(Bidding, NamingASuitResortsEveryHandUnderIt)
{
    Table t = DealtTable(1, "9H", {"JS TH JC AD QS", "JD KC TS 9C QH", "KD 9D TC AS KS"});
    t.rec.state = State::SecondRound1;
    RecordingEffects fx;
    ASSERT_TRUE(SecondRoundDecision(t, fx, 1, Suit::Spades, Origin::Here));
    EXPECT_EQ(t.rec.trump, Suit::Spades);
    EXPECT_EQ(t.rec.maker, 1);
    EXPECT_EQ(t.rec.state, State::BeforePlay);
    // Under spades, JC is the left bower and sorts just before the right bower JS at the end of
    // the hand.
    EXPECT_EQ(Text(t.rec.hands[1]), "TH AD QS JC JS");
    EXPECT_EQ(Text(t.rec.hands[2]), "QH 9C KC JD TS");
    EXPECT_EQ(Text(t.rec.hands[3]), "TC 9D KD KS AS");
    EXPECT_EQ(t.rec.deck[24], SlotFrom("9H")) << "the up-card stays in the deck";
    // Naming a trump redraws every hand, since all three are re-sorted.
    EXPECT_EQ(fx.Of<effect::RedrawHand>().size(), 3u);
    EXPECT_EQ(fx.Last<effect::MainButton>().caption, Caption::ToBeginOfRound);
    const auto sent = fx.Of<effect::Announce>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].message, Message::Name);
    EXPECT_EQ(sent[0].param, Suit::Spades);
}

TEST(Bidding, SecondRoundRefusesTheUpCardsSuitAndNonSuits)
{
    // Hearts is the up-card's suit; 'x' and Rank::Ace are not suits at all.
    for (Byte suit : {Suit::Hearts, Byte {'x'}, Rank::Ace}) {
        Table t = Dealt(1);
        t.rec.state = State::SecondRound2;
        const Table before = t;
        RecordingEffects fx;
        EXPECT_FALSE(SecondRoundDecision(t, fx, 2, suit, Origin::Here)) << "suit byte " << int(suit);
        // A refused choice changes nothing in the table and records no effect.
        EXPECT_EQ(t, before);
        EXPECT_TRUE(fx.all.empty());
    }
}

TEST(Bidding, PutOutRefusesAnIndexWithoutACard)
{
    Table t = Dealt(1);
    RecordingEffects fx;
    FirstRoundDecision(t, fx, 1, Bid::Play, Origin::Received);
    TakeUpCard(t, fx, Origin::Received);
    ASSERT_EQ(t.rec.state, State::HumanPutOut);
    ASSERT_TRUE(PutOut(t, fx, 3, 2, Origin::Received));
    // Five cards now: slot 6 is empty.
    const Table before = t;
    fx.Clear();
    // Index 6 is now empty; 0, 7 and -1 lie outside the slots 1 to 6; positions 0 and 4 lie
    // outside the seats 1 to 3.
    const std::pair<int, int> refused[] = {{3, 6}, {3, 0}, {3, 7}, {3, -1}, {0, 1}, {4, 1}};
    for (const auto& [p, i] : refused) {
        EXPECT_FALSE(PutOut(t, fx, p, i, Origin::Here)) << "position " << p << " index " << i;
        EXPECT_EQ(t, before) << "position " << p << " index " << i;
    }
    EXPECT_TRUE(fx.all.empty());
}

// Every decision is announced by the computer that made it, and only there.
TEST(Bidding, AnnouncesOnlyWhenSent)
{
    struct Step {
        const char* name;
        void (*run)(Table&, Effects&, Origin);
        std::vector<Message> sent;
    };
    // Each step runs once as Received and once as Here. Only the Here run may announce, and only
    // the listed message.
    const Step steps[] = {
        {"play", [](Table& t, Effects& fx, Origin origin) { FirstRoundDecision(t, fx, 1, Bid::Play, origin); },
            {Message::Play}},
        {"pass", [](Table& t, Effects& fx, Origin origin) { FirstRoundDecision(t, fx, 1, Bid::Pass, origin); },
            {Message::Pass}},
        {"name",
            [](Table& t, Effects& fx, Origin origin) {
                t.rec.state = State::SecondRound1;
                SecondRoundDecision(t, fx, 1, Suit::Clubs, origin);
            },
            {Message::Name}},
        {"second pass",
            [](Table& t, Effects& fx, Origin origin) {
                t.rec.state = State::SecondRound1;
                SecondRoundDecision(t, fx, 1, Suit::None, origin);
            },
            {Message::PassSecond}},
        {"take",
            [](Table& t, Effects& fx, Origin origin) {
                // A take needs the Take state and a maker to be set first.
                t.rec.state = State::Take;
                t.rec.maker = 1;
                TakeUpCard(t, fx, origin);
            },
            {Message::Take}},
        {"human put-out",
            [](Table& t, Effects& fx, Origin origin) {
                t.rec.maker = 1;
                // Dealt(1) makes position 3 the dealer, so this Received take leaves the human
                // putting out. Only the PutOut call can announce.
                TakeUpCard(t, fx, Origin::Received);
                PutOut(t, fx, 3, 1, origin);
            },
            {Message::PutOut}},
    };
    for (const Step& step : steps)
        for (Origin origin : {Origin::Received, Origin::Here}) {
            Table t = Dealt(1);
            RecordingEffects fx;
            step.run(t, fx, origin);
            const bool here = origin == Origin::Here;
            // A Received decision announces nothing at all.
            EXPECT_EQ(fx.Announced(), here ? step.sent : std::vector<Message> {})
                << step.name << (here ? " sent" : " received");
        }
}

} // namespace
} // namespace corvane::test
