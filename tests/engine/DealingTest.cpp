/*
 * Tests of dealing. They cover card numbering, the seeded Shuffle, what Deal puts into and clears
 * from the record, keeping a received deck, rotating the first bidder, mapping seats to positions,
 * and where Begin is offered. The small helpers turn cards into sets of rank and suit pairs, so
 * hands and deck ranges are compared without regard to order. A fixed seed makes every deal
 * reproducible. Fixture tests drive Deal through a RecordingEffects, so the announcements, sounds
 * and buttons it produces can also be checked.
 */
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "RecordingEffects.h"
#include "TestHands.h"
#include "engine/Dealing.h"

namespace corvane::test {
namespace {

using CardSet = std::set<std::pair<Byte, Byte>>;

// The set drops duplicates, so a size of 24 proves that 24 cards are all different.
CardSet AsSet(const std::vector<Card>& cards)
{
    CardSet s;
    for (const Card& c : cards)
        s.insert({c.rank, c.suit});
    return s;
}

// Card numbers run from 1 to 24 inclusive.
std::vector<Card> FullPack()
{
    std::vector<Card> cards;
    for (int v = 1; v <= 24; ++v)
        cards.push_back(CardOfNumber(v));
    return cards;
}

// Only slots 1..count are read, so empty trailing slots never reach the comparison.
std::vector<Card> HandCards(const Hand& h)
{
    std::vector<Card> cards;
    for (int i = 1; i <= h.count; ++i)
        cards.push_back(h.slots[i].card);
    return cards;
}

// Both ends of the range are included, and deck indices are 1-based.
std::vector<Card> DeckCards(const Deck& deck, int from, int to)
{
    std::vector<Card> cards;
    for (int i = from; i <= to; ++i)
        cards.push_back(deck[i].card);
    return cards;
}

TEST(CardNumbers, RunThroughTheSuitsWithinEachRank)
{
    // Suits cycle H, D, C, S within each rank. Number v has rank (v-1)/4 and suit (v-1)%4: 18
    // gives rank 4 (king) and suit 1 (diamonds), so KD.
    const std::pair<int, const char*> numbers[] = {{1, "9H"}, {2, "9D"}, {3, "9C"}, {4, "9S"}, {5, "TH"},
        {9, "JH"}, {12, "JS"}, {13, "QH"}, {18, "KD"}, {24, "AS"}};
    for (const auto& [v, text] : numbers)
        EXPECT_EQ(CardText(CardOfNumber(v)), text) << "card number " << v;
    EXPECT_EQ(AsSet(FullPack()).size(), 24u);
}

TEST(Shuffle, GivesTheTwentyFourCardsOnceEach)
{
    for (std::uint64_t seed : {1ull, 2ull, 77ull, 123456789ull}) {
        Rng rng(seed);
        const Deck deck = Shuffle(rng);
        // Every shuffled slot must carry its rank's value, not a trump view.
        for (const Slot& s : deck)
            EXPECT_EQ(s.value, RankValue(s.card.rank)) << CardText(s.card);
        const auto cards = DeckCards(deck, 1, 24);
        EXPECT_EQ(AsSet(cards).size(), 24u) << "seed " << seed;
        EXPECT_EQ(AsSet(cards), AsSet(FullPack())) << "seed " << seed;
    }
}

TEST(Shuffle, DrawsEveryNumberFromOneToTwentyFourAlike)
{
    Rng rng(3);
    // Index 0 is unused, so draws 1..24 can be counted directly by value.
    int count[26] = {};
    for (int n = 0; n < 24000; ++n) {
        const int v = rng.Uniform(24);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 24);
        ++count[v];
    }
    // 24000 draws over 24 numbers expect 1000 each, so the bounds allow 15 percent either way.
    for (int v = 1; v <= 24; ++v) {
        EXPECT_GT(count[v], 850) << "number " << v;
        EXPECT_LT(count[v], 1150) << "number " << v;
    }
}

TEST(Shuffle, SameSeedSameOrder)
{
    Rng a(42), b(42);
    EXPECT_EQ(Shuffle(a), Shuffle(b));
    // The second Shuffle of a runs from an advanced generator, so it must differ from the first.
    EXPECT_NE(Shuffle(a), Shuffle(a));
}

struct DealFixture : ::testing::Test {
    Table t;
    RecordingEffects fx;
    // A fixed seed keeps every fixture deal the same between runs.
    Rng rng {7};
};

TEST_F(DealFixture, HandsAreFiveSortedCardsDisjointFromTheRestOfTheDeck)
{
    Deal(t, fx, DealKind::Opening, rng);
    const GameRecord& rec = t.rec;
    std::vector<Card> seen;
    for (int p = 1; p <= 3; ++p) {
        const Hand& h = rec.hands[p];
        ASSERT_EQ(h.count, 5) << "position " << p;
        EXPECT_EQ(h.slots[6].card, kNoCard) << "position " << p;
        // Position p holds deck slots (p-1)*5+1 to p*5: position 2 gets slots 6 to 10.
        EXPECT_EQ(AsSet(HandCards(h)), AsSet(DeckCards(rec.deck, (p - 1) * 5 + 1, p * 5)))
            << "position " << p;
        Hand resorted = h;
        SortHand(resorted, rec.trump);
        // Sorting an already dealt hand again must change nothing, which shows Deal left it in
        // hand order.
        EXPECT_EQ(resorted, h) << "position " << p << " is not in hand order";
        for (const Card& c : HandCards(h))
            seen.push_back(c);
    }
    // Slots 16 to 24 stay undealt; together with the three hands they must still be 24 distinct
    // cards.
    for (const Card& c : DeckCards(rec.deck, 16, 24))
        seen.push_back(c);
    EXPECT_EQ(AsSet(seen).size(), 24u);
}

TEST_F(DealFixture, TrumpIsTheUpCardsSuitAndNobodyHasMadeIt)
{
    Deal(t, fx, DealKind::Opening, rng);
    // The last deck slot is the up card, and trump is taken from its suit.
    EXPECT_EQ(t.rec.trump, t.rec.deck[24].card.suit);
    EXPECT_TRUE(IsSuit(t.rec.trump));
    EXPECT_EQ(t.rec.maker, 0);
    // After a deal, the state equals the first bidder's position, and that player also leads. The
    // dealer sits just before them.
    EXPECT_EQ(t.rec.state, t.rec.firstBidder);
    EXPECT_EQ(t.rec.leader, t.rec.firstBidder);
    EXPECT_EQ(t.rec.dealer, Previous(t.rec.firstBidder));
    EXPECT_EQ(t.rec.dealPhase, 1);
}

TEST_F(DealFixture, ClearsEverythingLeftFromTheLastDeal)
{
    GameRecord& rec = t.rec;
    // Leftovers of a finished deal are planted in the record; a Next deal must clear all of them
    // except the scores.
    rec.table[1] = SlotFrom("AS");
    rec.ledSuit = Suit::Spades;
    rec.maker = 2;
    rec.nextPlace = 3;
    rec.trickNumber = 6;
    rec.tricksWon[2] = 4;
    rec.voids[1][3] = true;
    SetPlayed(rec, "9H TH QH");
    rec.targetScore = 3;
    rec.scores[1] = 5;

    Deal(t, fx, DealKind::Next, rng);
    EXPECT_EQ(rec.table[1], kEmptySlot);
    EXPECT_EQ(rec.ledSuit, Suit::None);
    EXPECT_EQ(rec.maker, 0);
    EXPECT_EQ(rec.nextPlace, 1);
    EXPECT_EQ(rec.trickNumber, 1);
    EXPECT_EQ(rec.tricksWon, (OneBased<int, 3> {}));
    EXPECT_FALSE(rec.voids[1][3]);
    EXPECT_EQ(rec.playedCount, 0);
    EXPECT_EQ(rec.played[1], kNoCard);
    // A stored target of 3 does not survive the deal; the target comes back as 7.
    EXPECT_EQ(rec.targetScore, 7);
    EXPECT_EQ(rec.scores[1], 5) << "a next deal keeps the scores";
}

TEST_F(DealFixture, NewGameStartsScoresAndDealCounterAgain)
{
    t.rec.scores[1] = 6;
    t.rec.scores[3] = 4;
    t.rec.localResult = 30;
    t.rec.dealCounter = 9;
    Deal(t, fx, DealKind::Opening, rng);
    // An opening deal resets the scores, the local result and the deal counter, and each Next deal
    // adds one to the counter.
    EXPECT_EQ(t.rec.scores, (OneBased<int, 3> {}));
    EXPECT_EQ(t.rec.localResult, 0);
    EXPECT_EQ(t.rec.dealCounter, 1);
    Deal(t, fx, DealKind::Next, rng);
    EXPECT_EQ(t.rec.dealCounter, 2);
}

TEST_F(DealFixture, ReceivedDeckIsKeptAsItCame)
{
    Rng other(99);
    // The deck comes from a different generator and is filled into hands before the client
    // receives it, which mimics a deck sent by another computer.
    t.rec.deck = Shuffle(other);
    FillHandsFromDeck(t.rec);
    const Deck sent = t.rec.deck;
    t.setup.mode = TableMode::LanClient;
    t.setup.seat = 2;
    DealReceived(t, fx, DealKind::Opening);
    EXPECT_EQ(t.rec.deck, sent);
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(AsSet(HandCards(t.rec.hands[p])), AsSet(DeckCards(sent, (p - 1) * 5 + 1, p * 5)));
    EXPECT_TRUE(fx.Announced().empty()) << "only the computer that shuffled sends the deck";
}

TEST_F(DealFixture, TheComputerThatShufflesSendsTheDeckOnNetworkedTablesOnly)
{
    // An offline deal announces nothing. After fx is cleared, the same deal on a LAN host sends
    // exactly one DealDeck message.
    Deal(t, fx, DealKind::Opening, rng);
    EXPECT_TRUE(fx.Announced().empty());

    fx.Clear();
    t.setup.mode = TableMode::LanHost;
    Deal(t, fx, DealKind::Opening, rng);
    EXPECT_EQ(fx.Announced(), std::vector<Message> {Message::DealDeck});
}

TEST_F(DealFixture, ShowsTheTableWithTheShuffleSound)
{
    Deal(t, fx, DealKind::Opening, rng);
    EXPECT_TRUE(fx.Has<effect::DealShown>());
    // The shuffle sound is identified by this exact text.
    EXPECT_EQ(fx.Sounds(), std::vector<std::string> {"WTasoKo"});
    EXPECT_EQ(fx.Last<effect::MainButton>().caption, Caption::ToBegin);
    EXPECT_TRUE(fx.Last<effect::MainButton>().enabled);
    EXPECT_EQ(fx.Last<effect::SecondButton>().caption, Caption::Pass);
    // Before bidding starts, only the main Begin button is active; Pass is shown but disabled.
    EXPECT_FALSE(fx.Last<effect::SecondButton>().enabled);
}

TEST(FirstBidder, OfflineMovesOnFromTheGameNumber)
{
    struct Row {
        int gameNumber;
        int firstBidders[4]; // deals 1..4
    };
    // Deal d of game g (d from 1) gives (g + d) mod 3, with 0 read as position 3. For game 5, deal
    // 1: (5 + 1) mod 3 = 0, so position 3.
    const Row rows[] = {
        {1, {2, 3, 1, 2}}, // (1 + 1) mod 3 = 2
        {2, {3, 1, 2, 3}},
        {3, {1, 2, 3, 1}},
        {5, {3, 1, 2, 3}},
    };
    for (const Row& row : rows) {
        Table t;
        t.rec.gameNumber = row.gameNumber;
        NullEffects none;
        Rng rng(row.gameNumber);
        for (int d = 0; d < 4; ++d) {
            // Only the first deal is an opening deal; the later three are Next deals of the same
            // game.
            Deal(t, none, d > 0 ? DealKind::Next : DealKind::Opening, rng);
            const int f = row.firstBidders[d];
            EXPECT_EQ(t.rec.firstBidder, f) << "game " << row.gameNumber << " deal " << d + 1;
            EXPECT_EQ(t.rec.dealer, Previous(f)) << "game " << row.gameNumber << " deal " << d + 1;
            EXPECT_EQ(t.rec.state, f) << "game " << row.gameNumber << " deal " << d + 1;
        }
    }
}

TEST(FirstBidder, NetworkedTablesGoBySeat)
{
    // Seat 2 bids first in the first deal, then seat 3, then seat 1, whatever the game number.
    struct Row {
        TableMode mode;
        int seat;
        int positions[4]; // position of the first bidder in deals 1..4
    };
    // The position depends on the local seat. Seen from seat 3, seat 2 sits at position 2, so deal
    // 1 starts at position 2.
    const Row rows[] = {
        {TableMode::LanHost, 1, {1, 2, 3, 1}},
        {TableMode::LanHostWithComputer, 1, {1, 2, 3, 1}},
        {TableMode::LanClient, 2, {3, 1, 2, 3}},
        {TableMode::LanClientWithComputer, 2, {3, 1, 2, 3}},
        {TableMode::LanClient, 3, {2, 3, 1, 2}},
        {TableMode::Online, 1, {1, 2, 3, 1}},
        {TableMode::Online, 3, {2, 3, 1, 2}},
    };
    for (const Row& row : rows) {
        Table t;
        t.setup.mode = row.mode;
        t.setup.seat = row.seat;
        t.rec.gameNumber = 4;
        NullEffects none;
        Rng rng(5);
        for (int d = 0; d < 4; ++d) {
            Deal(t, none, d > 0 ? DealKind::Next : DealKind::Opening, rng);
            EXPECT_EQ(t.rec.firstBidder, row.positions[d])
                << "mode " << int(row.mode) << " seat " << row.seat << " deal " << d + 1;
        }
    }
}

TEST(Seats, LocalSeatIsPositionThreeAndTheNextSeatPositionOne)
{
    // The local seat is always position 3, and the seat after it position 1. From seat 2, for
    // example, seat 3 is position 1 and seat 1 is position 2.
    const int positionOf[4][4] = {
        {0, 0, 0, 0}, // by local seat, then seat
        {0, 3, 1, 2},
        {0, 2, 3, 1},
        {0, 1, 2, 3},
    };
    for (int local = 1; local <= 3; ++local)
        for (int seat = 1; seat <= 3; ++seat)
            EXPECT_EQ(SeatToPosition(seat, local), positionOf[local][seat])
                << "seat " << seat << " seen from " << local;
}

// Every computer of a table finds the same five cards in a seat's hand, whatever seat it sits at.
TEST(Seats, AReceivedDeckGivesEverySeatTheSameHandOnEveryComputer)
{
    Rng rng(7);
    const Deck deck = Shuffle(rng);
    // Index of the deck slot where each seat's five cards begin. A LAN layout starts seat 1 at 11,
    // seat 2 at 1 and seat 3 at 6, while the server layout runs seats 1, 2 and 3 from 1, 6 and 11.
    const struct {
        DealLayout layout;
        int firstIndexOfSeat[4]; // by seat
    } layouts[] = {
        {DealLayout::Lan, {0, 11, 1, 6}},
        {DealLayout::Server, {0, 1, 6, 11}},
    };
    for (const auto& l : layouts)
        for (int local = 1; local <= 3; ++local) {
            GameRecord rec = EmptyRecord();
            rec.deck = deck;
            FillHandsBySeat(rec, l.layout, local);
            for (int seat = 1; seat <= 3; ++seat) {
                // The hand is looked up by the seat's position as seen from the local computer, so
                // the same seat is checked from all three seats.
                const Hand& h = rec.hands[SeatToPosition(seat, local)];
                EXPECT_EQ(h.count, 5);
                const int first = l.firstIndexOfSeat[seat];
                for (int i = 1; i <= 5; ++i)
                    EXPECT_EQ(h.slots[i], deck[first + i - 1]) << "seat " << seat << " seen from " << local;
            }
        }
    // The host deals its own deal the same way as it lays a LAN deck out.
    GameRecord host = EmptyRecord();
    host.deck = deck;
    FillHandsFromDeck(host);
    // The copy starts from the host's filled hands, and FillHandsBySeat with the LAN layout from
    // seat 1 must rebuild them exactly.
    GameRecord received = host;
    FillHandsBySeat(received, DealLayout::Lan, 1);
    EXPECT_EQ(host.hands, received.hands);
}

TEST(FirstBidder, BeginIsOfferedWhereTheFirstBidderSits)
{
    struct Row {
        TableMode mode;
        int seat;
        int firstBidder;
        bool begins;
    };
    // Offline always offers Begin. On the other tables, whether Begin is offered depends on the
    // mode, the local seat and the first bidder's position, as each row sets out.
    const Row rows[] = {
        {TableMode::Offline, 1, 1, true},
        {TableMode::Offline, 1, 2, true},
        {TableMode::LanHostWithComputer, 1, 2, true},
        {TableMode::LanHostWithComputer, 1, 1, false},
        {TableMode::LanHost, 1, 3, true},
        {TableMode::LanHost, 1, 2, false},
        {TableMode::LanClientWithComputer, 2, 1, false},
        {TableMode::Online, 2, 3, true},
        {TableMode::Online, 1, 1, false},
    };
    for (const Row& row : rows) {
        Table t;
        t.setup.mode = row.mode;
        t.setup.seat = row.seat;
        t.rec.firstBidder = row.firstBidder;
        EXPECT_EQ(BeginsHere(t), row.begins)
            << "mode " << int(row.mode) << " first bidder " << row.firstBidder;
    }
}

} // namespace
} // namespace corvane::test
