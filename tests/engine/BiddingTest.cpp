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
constexpr std::string_view kHand3 = "JH JD AH 9D KD";

Table Dealt(int firstBidder, TableSetup setup = {})
{
    return DealtTable(firstBidder, "9H", {kHand1, kHand2, kHand3}, setup);
}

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
    t.rec.state = static_cast<Byte>((c.round == 1 ? 0 : 10) + c.passer);
    RecordingEffects fx;
    if (c.round == 1)
        FirstRoundDecision(t, fx, c.passer, false, false);
    else
        ASSERT_TRUE(SecondRoundDecision(t, fx, c.passer, Suit::None, false));
    EXPECT_EQ(t.rec.state, c.next);
    EXPECT_EQ(t.rec.maker, 0);

    // The local player's turn shows its prompt at once.
    const Effect main = fx.Last(EffectKind::MainButton);
    const Effect second = fx.Last(EffectKind::SecondButton);
    if (c.next == State::FirstRound3) {
        EXPECT_EQ(main.caption, Caption::ToPlay);
        EXPECT_TRUE(main.enabled);
        EXPECT_EQ(second.caption, Caption::Pass);
        EXPECT_TRUE(second.enabled);
    } else if (c.next != State::DealOver) {
        EXPECT_FALSE(main.enabled);
        EXPECT_FALSE(second.enabled);
    }
    EXPECT_EQ(fx.Has(EffectKind::TrumpChoice), c.next == State::SecondRound3);
}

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
            FirstRoundDecision(t, fx, 1, row.play, false);
        else
            SecondRoundDecision(t, fx, 1, row.play ? Suit::Spades : Suit::None, false);
        const auto bars = fx.Of(EffectKind::BidBar);
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0].a, 1);
        EXPECT_EQ(bars[0].bar, row.bar);
        EXPECT_EQ(bars[0].colour, row.colour);
        EXPECT_EQ(fx.Sounds(), std::vector<std::string> {row.sound});
        EXPECT_EQ(fx.Has(EffectKind::MarkMaker), row.play);
    }
}

TEST(Bidding, AllSixPassThrowTheDealIn)
{
    for (int f = 1; f <= 3; ++f) {
        Table t = Dealt(f);
        t.rec.scores[1] = 2;
        const Table before = t;
        RecordingEffects fx;
        for (int round = 1; round <= 2; ++round)
            for (int e = f, n = 0; n < 3; ++n, e = Next(e)) {
                ASSERT_EQ(t.rec.state, (round == 1 ? 0 : 10) + e) << "first bidder " << f;
                if (round == 1)
                    FirstRoundDecision(t, fx, e, false, true);
                else
                    SecondRoundDecision(t, fx, e, Suit::None, true);
            }
        EXPECT_EQ(t.rec.state, State::DealOver);
        EXPECT_EQ(t.rec.maker, 0);
        EXPECT_EQ(t.rec.scores, before.rec.scores);
        EXPECT_EQ(t.rec.hands, before.rec.hands);
        EXPECT_EQ(t.rec.deck[24], SlotFrom("9H")) << "nobody takes the up-card";
        EXPECT_EQ(fx.Last(EffectKind::MainButton).caption, Caption::NextRound);
        EXPECT_TRUE(fx.Last(EffectKind::MainButton).enabled);
    }
}

TEST(Bidding, SecondRoundOpensWithTheHumansTrumpChoice)
{
    // The human bids first; everybody passes in the first round.
    Table t = Dealt(3);
    RecordingEffects fx;
    FirstRoundDecision(t, fx, 3, false, true);
    FirstRoundDecision(t, fx, 1, false, true);
    EXPECT_FALSE(fx.Has(EffectKind::TrumpChoice));
    FirstRoundDecision(t, fx, 2, false, true);
    EXPECT_EQ(t.rec.state, State::SecondRound3);
    EXPECT_EQ(fx.Of(EffectKind::TrumpChoice).size(), 1u);
    // The up-card's suit cannot be chosen there.
    EXPECT_FALSE(SecondRoundDecision(t, fx, 3, Suit::Hearts, true));
    EXPECT_EQ(t.rec.state, State::SecondRound3);
}

TEST(Bidding, FirstRoundPlayWaitsForTheTake)
{
    Table t = Dealt(1);
    RecordingEffects fx;
    FirstRoundDecision(t, fx, 2, true, false);
    EXPECT_EQ(t.rec.state, State::Take);
    EXPECT_EQ(t.rec.maker, 2);
    EXPECT_EQ(t.rec.trump, Suit::Hearts);
    EXPECT_EQ(fx.Of(EffectKind::MarkMaker).at(0).a, 2);
    EXPECT_EQ(fx.Last(EffectKind::MainButton).caption, Caption::Ok);
    EXPECT_EQ(fx.Last(EffectKind::SecondButton).caption, Caption::Pass);
    EXPECT_FALSE(fx.Last(EffectKind::SecondButton).enabled);
}

TEST(Bidding, HumanDealerTakesThenPutsOut)
{
    // First bidder 1, so the human at 3 deals.
    Table t = Dealt(1);
    RecordingEffects fx;
    FirstRoundDecision(t, fx, 1, true, false);
    TakeUpCard(t, fx, false);
    const Hand& dealer = t.rec.hands[3];
    EXPECT_EQ(t.rec.state, State::HumanPutOut);
    EXPECT_EQ(dealer.count, 6);
    EXPECT_EQ(Text(dealer), "9D KD 9H AH JD JH");
    EXPECT_EQ(t.rec.deck[24], kEmptySlot);
    EXPECT_EQ(fx.Last(EffectKind::RedrawHand).a, 3);
    EXPECT_EQ(fx.Sounds(), std::vector<std::string>({"WDing_1", "WHodsDo"}));
    EXPECT_EQ(fx.Pauses(), std::vector<int> {500});
    EXPECT_FALSE(fx.Last(EffectKind::MainButton).enabled);
    EXPECT_FALSE(fx.Last(EffectKind::SecondButton).enabled);

    fx.Clear();
    ASSERT_TRUE(PutOut(t, fx, 3, 1, true));
    EXPECT_EQ(t.rec.state, State::BeforePlay);
    EXPECT_EQ(dealer.count, 5);
    EXPECT_EQ(Text(dealer), "KD 9H AH JD JH");
    EXPECT_EQ(dealer.slots[6].card, kNoCard);
    EXPECT_EQ(t.rec.playedCount, 0) << "the put-out card is out of play, not played";
    ASSERT_EQ(fx.Of(EffectKind::Announce).size(), 1u);
    EXPECT_EQ(fx.Last(EffectKind::Announce).message, Message::PutOut);
    EXPECT_EQ(fx.Last(EffectKind::Announce).a, 1);
    EXPECT_EQ(fx.Sounds(), std::vector<std::string> {"WHodsDo"});
    EXPECT_TRUE(fx.Last(EffectKind::FlyCard).faceDown);
    EXPECT_EQ(fx.Last(EffectKind::MainButton).caption, Caption::ToBeginOfRound);
    EXPECT_TRUE(fx.Last(EffectKind::MainButton).enabled);
    EXPECT_EQ(fx.Last(EffectKind::SecondButton).caption, Caption::Pass);
    EXPECT_FALSE(fx.Last(EffectKind::SecondButton).enabled);
}

TEST(Bidding, ComputerDealerPutsOutWithoutAsking)
{
    // First bidder 2, so position 1 deals; the up-card is the right bower.
    Table t = DealtTable(2, "JH", {"9C 9S AH KH AD", "TC QC KC QS TD", "TH QH AS KS 9D"});
    RecordingEffects fx;
    FirstRoundDecision(t, fx, 2, true, false);
    TakeUpCard(t, fx, true);
    EXPECT_EQ(t.rec.state, State::BeforePlay);
    // Dropping either side nine costs nothing; the first in hand order goes.
    EXPECT_EQ(Text(t.rec.hands[1]), "AD 9S KH AH JH");
    EXPECT_EQ(t.rec.deck[24], kEmptySlot);
    EXPECT_EQ(fx.Announced(), std::vector<Message> {Message::Take})
        << "a computer's put-out is computed everywhere, never sent";
    EXPECT_EQ(fx.Last(EffectKind::MainButton).caption, Caption::ToBeginOfRound);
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
        FirstRoundDecision(t, fx, Next(row.dealer), true, false);
        TakeUpCard(t, fx, false);
        EXPECT_EQ(t.rec.state, row.state) << "mode " << int(row.mode) << " dealer " << row.dealer;
        EXPECT_EQ(t.rec.hands[row.dealer].count, row.state == State::BeforePlay ? 5 : 6);
        EXPECT_EQ(fx.Pauses(), row.pauses) << "mode " << int(row.mode) << " dealer " << row.dealer;
    }
}

TEST(Bidding, NamingASuitResortsEveryHandUnderIt)
{
    Table t = DealtTable(1, "9H", {"JS TH JC AD QS", "JD KC TS 9C QH", "KD 9D TC AS KS"});
    t.rec.state = State::SecondRound1;
    RecordingEffects fx;
    ASSERT_TRUE(SecondRoundDecision(t, fx, 1, Suit::Spades, true));
    EXPECT_EQ(t.rec.trump, Suit::Spades);
    EXPECT_EQ(t.rec.maker, 1);
    EXPECT_EQ(t.rec.state, State::BeforePlay);
    EXPECT_EQ(Text(t.rec.hands[1]), "TH AD QS JC JS");
    EXPECT_EQ(Text(t.rec.hands[2]), "QH 9C KC JD TS");
    EXPECT_EQ(Text(t.rec.hands[3]), "TC 9D KD KS AS");
    EXPECT_EQ(t.rec.deck[24], SlotFrom("9H")) << "the up-card stays in the deck";
    EXPECT_EQ(fx.Of(EffectKind::RedrawHand).size(), 3u);
    EXPECT_EQ(fx.Last(EffectKind::MainButton).caption, Caption::ToBeginOfRound);
    const auto sent = fx.Of(EffectKind::Announce);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].message, Message::Name);
    EXPECT_EQ(sent[0].a, Suit::Spades);
}

TEST(Bidding, SecondRoundRefusesTheUpCardsSuitAndNonSuits)
{
    for (Byte suit : {Suit::Hearts, Byte {'x'}, Rank::Ace}) {
        Table t = Dealt(1);
        t.rec.state = State::SecondRound2;
        const Table before = t;
        RecordingEffects fx;
        EXPECT_FALSE(SecondRoundDecision(t, fx, 2, suit, true)) << "suit byte " << int(suit);
        EXPECT_EQ(t, before);
        EXPECT_TRUE(fx.all.empty());
    }
}

TEST(Bidding, PutOutRefusesAnIndexWithoutACard)
{
    Table t = Dealt(1);
    RecordingEffects fx;
    FirstRoundDecision(t, fx, 1, true, false);
    TakeUpCard(t, fx, false);
    ASSERT_EQ(t.rec.state, State::HumanPutOut);
    ASSERT_TRUE(PutOut(t, fx, 3, 2, false));
    // Five cards now: slot 6 is empty.
    const Table before = t;
    fx.Clear();
    const std::pair<int, int> refused[] = {{3, 6}, {3, 0}, {3, 7}, {3, -1}, {0, 1}, {4, 1}};
    for (const auto& [p, i] : refused) {
        EXPECT_FALSE(PutOut(t, fx, p, i, true)) << "position " << p << " index " << i;
        EXPECT_EQ(t, before) << "position " << p << " index " << i;
    }
    EXPECT_TRUE(fx.all.empty());
}

// Every decision is announced by the computer that made it, and only there.
TEST(Bidding, AnnouncesOnlyWhenSent)
{
    struct Step {
        const char* name;
        void (*run)(Table&, Effects&, bool);
        std::vector<Message> sent;
    };
    const Step steps[] = {
        {"play", [](Table& t, Effects& fx, bool send) { FirstRoundDecision(t, fx, 1, true, send); },
            {Message::Play}},
        {"pass", [](Table& t, Effects& fx, bool send) { FirstRoundDecision(t, fx, 1, false, send); },
            {Message::Pass}},
        {"name",
            [](Table& t, Effects& fx, bool send) {
                t.rec.state = State::SecondRound1;
                SecondRoundDecision(t, fx, 1, Suit::Clubs, send);
            },
            {Message::Name}},
        {"second pass",
            [](Table& t, Effects& fx, bool send) {
                t.rec.state = State::SecondRound1;
                SecondRoundDecision(t, fx, 1, Suit::None, send);
            },
            {Message::PassSecond}},
        {"take",
            [](Table& t, Effects& fx, bool send) {
                t.rec.state = State::Take;
                t.rec.maker = 1;
                TakeUpCard(t, fx, send);
            },
            {Message::Take}},
        {"human put-out",
            [](Table& t, Effects& fx, bool send) {
                t.rec.maker = 1;
                TakeUpCard(t, fx, false);
                PutOut(t, fx, 3, 1, send);
            },
            {Message::PutOut}},
    };
    for (const Step& step : steps)
        for (bool send : {false, true}) {
            Table t = Dealt(1);
            RecordingEffects fx;
            step.run(t, fx, send);
            EXPECT_EQ(fx.Announced(), send ? step.sent : std::vector<Message> {})
                << step.name << (send ? " sent" : " received");
        }
}

} // namespace
} // namespace corvane::test
