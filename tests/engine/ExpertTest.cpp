// The expert player: exact play of known hands, deals drawn only from what a position has seen,
// decisions that never depend on hidden cards, and legal cards every time.
#include <gtest/gtest.h>

#include "TestHands.h"
#include "engine/CardPlay.h"
#include "engine/BiddingDecisions.h"
#include "engine/Effects.h"
#include "engine/SelfPlayLoop.h"
#include "engine/TrickPlay.h"
#include "engine/expert/DealSearch.h"
#include "engine/expert/ExpertPlayer.h"
#include "engine/expert/Knowledge.h"

using namespace corvane;
using namespace corvane::expert;

namespace {

CardMask MaskFrom(std::string_view cards)
{
    CardMask m = 0;
    for (const std::string& w : test::Words(cards))
        m |= Bit(IndexOfCard(test::CardFrom(w)));
    return m;
}

struct SearchCase {
    const char* name;
    const char* hand1;
    const char* hand2;
    const char* hand3;
    char trump;
    int leader;
    int maker;
    int makerTricks; // under best play from here
};

// Small endings whose best play can be seen by hand.
const SearchCase kSearchCases[] = {
    // The maker's right bower takes the last trick whoever leads.
    {"right bower last trick", "JH", "AH", "9S", 'H', 2, 1, 1},
    // Two defenders' trumps: the maker's left bower loses to the right.
    {"left loses to right", "JD", "JH", "9C", 'H', 1, 1, 0},
    // Leading the ace of trump then the side ace takes both.
    {"draw trump then cash", "AH AS", "KH 9S", "QH TS", 'H', 1, 1, 2},
    // Leading the side ace first lets a void defender trump it: the maker must draw trump first.
    {"void defender waits", "AH AC", "9H 9S", "KC QC", 'H', 1, 1, 2},
    // A defender leads a suit the maker is void in: the maker trumps in.
    {"maker trumps the second lead", "9S KH", "AS QS", "TS 9H", 'H', 2, 1, 1},
};

void PrintTo(const SearchCase& c, std::ostream* os)
{
    *os << c.name;
}

class DealSearchCases : public ::testing::TestWithParam<SearchCase> { };

TEST_P(DealSearchCases, FindsTheBestPlay)
{
    const SearchCase& c = GetParam();
    PlayState s;
    s.hands = {MaskFrom(c.hand1), MaskFrom(c.hand2), MaskFrom(c.hand3)};
    s.trump = codes::SuitIndexOf(test::SuitFrom(c.trump));
    s.leader = c.leader;
    s.maker = c.maker;
    EXPECT_EQ(BestMakerTricks(s), c.makerTricks);
}

INSTANTIATE_TEST_SUITE_P(Expert, DealSearchCases, ::testing::ValuesIn(kSearchCases),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// The two narrow searches must tell the same outcome as the exact count, on whole random deals.
TEST(Expert, NarrowSearchesTellTheExactOutcome)
{
    Rng rng(21);
    for (int deal = 0; deal < 300; ++deal) {
        std::array<int, kCards> order;
        for (int c = 0; c < kCards; ++c)
            order[c] = c;
        for (int i = kCards - 1; i > 0; --i)
            std::swap(order[i], order[rng.Uniform(static_cast<std::uint32_t>(i + 1)) - 1]);
        PlayState s;
        for (int i = 0; i < 15; ++i)
            s.hands[i / 5] |= Bit(order[i]);
        s.trump = rng.Uniform(4);
        s.leader = rng.Uniform(3);
        s.maker = rng.Uniform(3);
        const int exact = BestMakerTricks(s);
        const int outcome = exact == 5 ? 5 : exact >= 3 ? 3 : 0;
        EXPECT_EQ(MakerOutcome(s), outcome) << "deal " << deal;
    }
}

TEST(Expert, DealValuesFollowTheScoring)
{
    struct Row {
        int makerTricks, asMaker, asDefender;
    };
    for (const Row r : {Row {0, -4, 2}, Row {2, -4, 2}, Row {3, 2, -1}, Row {4, 2, -1}, Row {5, 6, -3}}) {
        EXPECT_EQ(DealValueFor(1, 1, r.makerTricks), r.asMaker) << r.makerTricks;
        EXPECT_EQ(DealValueFor(2, 1, r.makerTricks), r.asDefender) << r.makerTricks;
    }
}

// A record in trick play: position 1 made hearts in the first round and dealer 2 took the up-card;
// position 3 led the ace of clubs, 1 followed, 2 trumped it (showing void in clubs) and leads.
GameRecord PlayRecord()
{
    GameRecord rec = EmptyRecord();
    rec.trump = Suit::Hearts;
    rec.maker = 1;
    rec.dealer = 2;
    rec.firstBidder = 3;
    rec.leader = 2;
    rec.state = State::Play2;
    rec.nextPlace = 1;
    rec.trickNumber = 2;
    rec.hands[1].slots = test::SlotsFrom("JH AH KS 9D");
    rec.hands[2].slots = test::SlotsFrom("QH TH 9H AD");
    rec.hands[3].slots = test::SlotsFrom("AS QS 9S TD");
    for (Hand& h : rec.hands)
        SortHand(h, rec.trump);
    rec.played[1] = test::CardFrom("AC");
    rec.played[2] = test::CardFrom("9C");
    rec.played[3] = test::CardFrom("KH");
    rec.playedCount = 3;
    rec.voids[2][SuitIndex(Suit::Clubs)] = true;
    rec.tricksWon[2] = 1;
    return rec;
}

TEST(Expert, DrawnDealsAgreeWithEverythingSeen)
{
    const GameRecord rec = PlayRecord();
    const DealWitness seen {test::CardFrom("QH"), kNoCard}; // position 2 took the queen of hearts
    const Knowledge k = KnowledgeOf(rec, seen, 1);
    EXPECT_EQ(k.played, (std::array<CardMask, 3> {MaskFrom("9C"), MaskFrom("KH"), MaskFrom("AC")}));
    const CardMask clubs = kTrumpTables[1].suitCards[SuitIndex(Suit::Clubs)];
    const CardMask seenCards = MaskFrom("JH AH KS 9D AC 9C KH");
    Rng rng(5);
    for (int i = 0; i < 500; ++i) {
        const auto hands = SampleHands(k, rng);
        EXPECT_EQ(hands[0], MaskFrom("JH AH KS 9D"));
        EXPECT_EQ(CountOf(hands[1]), 4);
        EXPECT_EQ(CountOf(hands[2]), 4);
        EXPECT_EQ(hands[1] & clubs, 0u) << "position 2 showed void in clubs";
        EXPECT_NE(hands[1] & MaskFrom("QH"), 0u) << "the dealer still holds the up-card";
        EXPECT_EQ((hands[1] | hands[2]) & seenCards, 0u);
        EXPECT_EQ(hands[1] & hands[2], 0u);
    }
}

// Every card of a hand that a position cannot see, moved to another hidden place: the other two
// hands, the kitty, the deck as dealt and the start hands.
GameRecord WithHiddenCardsMoved(const GameRecord& rec, int p, Rng& rng)
{
    GameRecord other = rec;
    std::vector<Slot*> places;
    for (int q = 1; q <= 3; ++q)
        if (q != p)
            for (Slot& s : other.hands[q].slots)
                if (IsRealCard(s.card)) places.push_back(&s);
    for (int i = 16; i <= 23; ++i)
        if (IsRealCard(other.deck[i].card)) places.push_back(&other.deck[i]);
    std::vector<Slot> cards;
    for (Slot* s : places)
        cards.push_back(*s);
    for (std::size_t i = cards.size(); i > 1; --i)
        std::swap(cards[i - 1], cards[rng.Uniform(static_cast<std::uint32_t>(i)) - 1]);
    for (std::size_t i = 0; i < places.size(); ++i)
        *places[i] = cards[i];
    for (int i = 1; i <= 15; ++i)
        other.deck[i] = kEmptySlot;
    for (int q = 1; q <= 3; ++q)
        if (q != p) other.startHands[q].fill(kEmptySlot);
    return other;
}

// Plays deals by the rules and, at every decision of position 3, asks the expert on the record
// and on a copy with the hidden cards moved: it must decide alike, and play legal cards.
struct CheckingPlayers {
    ExpertPlayer expert {8};
    Rng moveRng {17};
    DealWitness seen;
    int checked = 0;

    void Seen(const GameRecord& rec)
    {
        if (State::RoundOf(rec.state) == State::Round::First) seen = WitnessOfDeal(rec);
        if (rec.state == State::HumanPutOut || State::TurnOf(rec.state) == 3) Check(rec);
    }
    void Check(const GameRecord& rec)
    {
        const GameRecord moved = WithHiddenCardsMoved(rec, 3, moveRng);
        Rng a(99), b(99);
        const auto mine = expert.Decide(rec, seen, 3, a);
        const auto theirs = expert.Decide(moved, seen, 3, b);
        ASSERT_TRUE(mine.has_value());
        EXPECT_EQ(mine, theirs) << "state " << int(rec.state);
        if (mine->kind == DecisionKind::Card) {
            EXPECT_TRUE(IsLegalPlay(rec, 3, mine->index));
        }
        if (mine->kind == DecisionKind::PutOut) {
            EXPECT_TRUE(IsRealCard(rec.hands[3].slots[mine->index].card));
        }
        ++checked;
    }
    bool FirstRound(const GameRecord& rec, int p) { return FirstRoundBid(rec, p); }
    Byte SecondRound(const GameRecord& rec, int p) { return SecondRoundBid(rec, p); }
    int PutOut(const GameRecord& rec) { return ChoosePutOut(rec.hands[3].slots, rec.trump); }
    int Card(const GameRecord& rec, int p) { return ChooseCard(rec, p); }
};

TEST(Expert, DecidesAlikeWhateverTheHiddenCardsAreAndPlaysOnlyLegalCards)
{
    NullEffects effects;
    Rng rng(3);
    CheckingPlayers players;
    Table t;
    for (int d = 0; d < 40; ++d) {
        const DealOutcome o = PlayDealWith(t, effects, rng, d == 0 ? DealKind::Opening : DealKind::Next, players, nullptr);
        if (o.gameOver) t = Table {};
    }
    EXPECT_GT(players.checked, 100);
}

TEST(Expert, HasNoDecisionOutOfTurn)
{
    const ExpertPlayer expert(4);
    Rng rng(1);
    GameRecord rec = PlayRecord();
    EXPECT_FALSE(expert.Decide(rec, {}, 1, rng).has_value());
    rec.state = State::TrickDone;
    EXPECT_FALSE(expert.Decide(rec, {}, 1, rng).has_value());
    EXPECT_FALSE(expert.Decide(rec, {}, 0, rng).has_value());
}

} // namespace
