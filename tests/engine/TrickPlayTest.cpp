/*
 * Tests the trick-play steps StartPlay, PlayCard, TrickWinner, CollectTrick and IsLegalPlay on
 * tables built from card text. RecordingEffects captures every effect (sounds, flying cards,
 * buttons, bars, pauses, announcements), so each test can check the record and what was shown. The
 * fixture plays three hands under hearts, with position 1 as maker and position 2 on lead. Two
 * parameterised suites cover trick winners and following suit. The left bower counts as trump
 * there and is written to the played list in trump view. Tests for refusals copy the table first
 * and compare it afterwards, so a refused call must leave the table unchanged and add no effect.
 */
#include <ostream>

#include <gtest/gtest.h>

#include "RecordingEffects.h"
#include "TestHands.h"
#include "engine/TrickPlay.h"

namespace corvane::test {
namespace {

// Finds a card by its text among slots 1..6, so tests name cards rather than indices, which change
// when SortHand reorders a hand or a played card leaves it. It throws when the card is absent
// instead of returning an index.
int IndexOf(const Hand& h, std::string_view card)
{
    for (int i = 1; i <= 6; ++i)
        if (h.slots[i].card == CardFrom(card)) return i;
    throw std::invalid_argument("card not in hand: " + std::string(card));
}

// Hearts trump, position 1 made it, position 2 leads.
struct TrickFixture : ::testing::Test {
    // PlayingTable sorts each hand under hearts and sets the state to 20 + leader, here 22, so
    // position 2 is on turn with an empty table.
    Table t = PlayingTable('H', 1, 2, {"9C AC JD 9H KH", "TC QC TD AS QH", "KC 9D KD 9S TS"});
    RecordingEffects fx;
    GameRecord& rec = t.rec;

    // Plays as Origin::Received. A gtest ASSERT in this helper returns only from the helper, so
    // the calling test goes on after a refusal.
    void Play(int p, std::string_view card)
    {
        ASSERT_TRUE(PlayCard(t, fx, p, IndexOf(rec.hands[p], card), Origin::Received));
    }
};

// Tries each first bidder in turn. StartPlay must put that bidder on turn (state 20 + f), keep a
// copy of every hand's slots as the start hands, and leave both buttons disabled.
TEST_F(TrickFixture, StartPlayLetsTheFirstBidderLeadAndKeepsTheStartHands)
{
    for (int f = 1; f <= 3; ++f) {
        rec.firstBidder = f;
        rec.leader = f;
        rec.state = State::BeforePlay;
        fx.Clear();
        StartPlay(t, fx, Origin::Received);
        EXPECT_EQ(rec.state, 20 + f);
        for (int p = 1; p <= 3; ++p)
            EXPECT_EQ(rec.startHands[p], rec.hands[p].slots);
        EXPECT_EQ(fx.Last<effect::MainButton>().caption, Caption::Ok);
        EXPECT_FALSE(fx.Last<effect::MainButton>().enabled);
        EXPECT_EQ(fx.Last<effect::SecondButton>().caption, Caption::ExitToMenu);
        EXPECT_FALSE(fx.Last<effect::SecondButton>().enabled);
    }
}

// Trace: position 2 leads AS to place 1, nextPlace becomes 2, spades are led and position 3 is on
// turn (23). Hand 2 closes up to four cards and its fifth slot holds no card, marked sorted. After
// 9S from position 3 the turn wraps to 21. The 9H from position 1 completes the trick: nextPlace
// 4, TrickDone, and the trump wins, so position 1 leads next and gains a trick. OK is then enabled
// to collect.
TEST_F(TrickFixture, EachCardMovesToTheTableAndPassesTheTurn)
{
    Play(2, "AS");
    EXPECT_EQ(rec.table[1], SlotFrom("AS"));
    EXPECT_EQ(rec.nextPlace, 2);
    EXPECT_EQ(rec.ledSuit, Suit::Spades);
    EXPECT_EQ(rec.state, State::Play3);
    EXPECT_EQ(Text(rec.hands[2]), "TC QC TD QH");
    EXPECT_EQ(rec.hands[2].slots[5], (Slot {kNoCard, Value::Sorted}));
    EXPECT_EQ(fx.Sounds(), std::vector<std::string> {"WHodsDo"});
    const auto fly = fx.Last<effect::FlyCard>();
    EXPECT_EQ(fly.card, CardFrom("AS"));
    EXPECT_EQ(fly.to, Spot::Table);
    EXPECT_EQ(fly.toPosition, 1);

    Play(3, "9S");
    EXPECT_EQ(rec.table[2], SlotFrom("9S"));
    EXPECT_EQ(rec.state, State::Play1) << "23 is followed by 21";
    EXPECT_EQ(rec.ledSuit, Suit::Spades);

    Play(1, "9H");
    EXPECT_EQ(rec.nextPlace, 4);
    EXPECT_EQ(rec.state, State::TrickDone);
    EXPECT_EQ(rec.leader, 1) << "the nine of trump takes the ace";
    EXPECT_EQ(rec.tricksWon[1], 1);
    EXPECT_EQ(PlayedText(rec), "AS 9S 9H");
    EXPECT_EQ(fx.Last<effect::MainButton>().caption, Caption::Ok);
    EXPECT_TRUE(fx.Last<effect::MainButton>().enabled);
}

// JD under hearts is the left bower, so leading it makes hearts the led suit. Position 2 holds QH
// and must play it rather than the diamond.
TEST_F(TrickFixture, ALedLeftBowerLeadsTrump)
{
    rec.leader = 1;
    rec.state = State::Play1;
    Play(1, "JD");
    EXPECT_EQ(rec.ledSuit, Suit::Hearts);
    // Position 2 holds the queen of hearts and a diamond: the heart must go.
    EXPECT_TRUE(IsLegalPlay(rec, 2, IndexOf(rec.hands[2], "QH")));
    EXPECT_FALSE(IsLegalPlay(rec, 2, IndexOf(rec.hands[2], "TD")));
}

// Position 1's hand is swapped for one without clubs; JD is a heart here. Only a player who fails
// to follow is marked void, the leader never is, and the mark outlives CollectTrick.
TEST_F(TrickFixture, FailingToFollowMarksTheLedSuitVoidForTheDeal)
{
    // Clubs led; 3 follows, 1 has no club left and plays trump.
    Play(2, "TC");
    Play(3, "KC");
    rec.hands[1] = HandFrom("JD 9H KH", Suit::Hearts);
    Play(1, "9H");
    EXPECT_TRUE(rec.voids[1][SuitIndex(Suit::Clubs)]);
    EXPECT_FALSE(rec.voids[3][SuitIndex(Suit::Clubs)]);
    EXPECT_FALSE(rec.voids[2][SuitIndex(Suit::Clubs)]) << "the leader follows nobody";
    ASSERT_TRUE(CollectTrick(t, fx, Origin::Received));
    EXPECT_TRUE(rec.voids[1][SuitIndex(Suit::Clubs)]) << "kept after the trick";
}

// Under hearts JD is trump, so playing it to a diamond lead counts as not following. Position 1 is
// marked void in diamonds and wins the trick with trump.
TEST_F(TrickFixture, LeftBowerPlayedToItsPrintedSuitIsAFailureToFollow)
{
    Play(2, "TD");
    Play(3, "9D");
    Play(1, "JD");
    EXPECT_TRUE(rec.voids[1][SuitIndex(Suit::Diamonds)]);
    EXPECT_FALSE(rec.voids[3][SuitIndex(Suit::Diamonds)]);
    EXPECT_EQ(rec.leader, 1);
    EXPECT_EQ(PlayedText(rec), "TD 9D LH") << "the played list holds the left bower in trump view";
}

// Cards are given by place, starting with the leader, and winner is a position, not a place.
// Played is the expected tail of the played list in trump view.
struct WinnerCase {
    char trump;
    int leader;
    const char* cards; // places 1, 2, 3
    int winner;
    const char* played;
};

std::ostream& operator<<(std::ostream& os, const WinnerCase& c)
{
    return os << c.cards << " under " << c.trump << " led by " << c.leader;
}

class TrickWinnerOf : public ::testing::TestWithParam<WinnerCase> { };

// The hands are empty and the trick is laid straight on the table. Crediting the winner with 2
// tricks and three played cards beforehand shows TrickWinner adds exactly one trick, appends this
// trick's three cards (6 in all) and credits nobody else.
TEST_P(TrickWinnerOf, CompleteTrick)
{
    const WinnerCase& c = GetParam();
    Table t = PlayingTable(c.trump, 1, c.leader, {});
    t.rec.tricksWon[c.winner] = 2;
    SetPlayed(t.rec, "9H 9D 9C");
    LayTrick(t.rec, c.cards);
    RecordingEffects fx;
    EXPECT_EQ(TrickWinner(t, fx), c.winner);
    EXPECT_EQ(t.rec.leader, c.winner);
    EXPECT_EQ(t.rec.tricksWon[c.winner], 3);
    EXPECT_EQ(t.rec.tricksWon[Next(c.winner)] + t.rec.tricksWon[Previous(c.winner)], 0);
    EXPECT_EQ(t.rec.playedCount, 6);
    EXPECT_EQ(PlayedText(t.rec), std::string("9H 9D 9C ") + c.played);
    EXPECT_TRUE(fx.Has<effect::TrickCounts>());
}

// Places follow the turn from the leader. For example, in {'H', 3, "JD JH AH", 1} position 3 plays
// JD, position 1 plays JH and position 2 plays AH. JH, the right bower, wins, so the winner is
// position 1 and JD is listed as LH.
INSTANTIATE_TEST_SUITE_P(Cases, TrickWinnerOf,
    ::testing::Values(
        // The jack of clubs is a spade here and beats the nine of spades.
        WinnerCase {'S', 1, "AC 9S JC", 3, "AC 9S LS"},
        // No trump: the led suit decides; an off-suit ace counts for nothing.
        WinnerCase {'C', 2, "KD AH 9D", 2, "KD AH 9D"}, WinnerCase {'H', 1, "9C TC AC", 3, "9C TC AC"},
        // The right bower beats the left.
        WinnerCase {'H', 3, "JD JH AH", 1, "LH JH AH"}, WinnerCase {'S', 3, "9H JC JS", 2, "9H LS JS"},
        // A led left bower is the best trump on the table.
        WinnerCase {'H', 1, "JD AD KD", 1, "LH AD KD"},
        // The lowest trump beats the led ace.
        WinnerCase {'D', 2, "AS 9D KS", 3, "AS 9D KS"},
        // A jack of the other colour is an ordinary jack.
        WinnerCase {'H', 2, "JC QC AS", 3, "JC QC AS"}));

// Led is the trick so far, with an empty string meaning position 3 leads. Hand is position 3's
// hand, and card is the one tested.
struct LegalCase {
    char trump;
    const char* led;
    const char* hand;
    const char* card;
    bool legal;
};

std::ostream& operator<<(std::ostream& os, const LegalCase& c)
{
    return os << c.card << " from " << c.hand << " to " << (*c.led ? c.led : "no lead") << " under "
              << c.trump;
}

class FollowSuit : public ::testing::TestWithParam<LegalCase> { };

// Only position 3 gets cards, and the state is set to Play3 so it is on turn after whatever
// LayTrick put down.
TEST_P(FollowSuit, IsLegalPlay)
{
    const LegalCase& c = GetParam();
    Table t = PlayingTable(c.trump, 1, 1, {"", "", c.hand});
    LayTrick(t.rec, c.led);
    t.rec.state = State::Play3;
    EXPECT_EQ(IsLegalPlay(t.rec, 3, IndexOf(t.rec.hands[3], c.card)), c.legal)
        << c.card << " to " << (*c.led ? c.led : "no lead") << " from " << c.hand;
}

// Trace of the first row: hearts trump and 9D led, so from JD TD AS only TD follows diamonds. JD
// counts as a heart, and the ace of spades is not allowed while a diamond is held.
INSTANTIATE_TEST_SUITE_P(Cases, FollowSuit,
    ::testing::Values(
        // Hearts trump, diamonds led: the jack of diamonds is a heart.
        LegalCase {'H', "9D", "JD TD AS", "TD", true}, LegalCase {'H', "9D", "JD TD AS", "JD", false},
        LegalCase {'H', "9D", "JD TD AS", "AS", false},
        // With no other diamond the jack of diamonds may go, as may anything.
        LegalCase {'H', "9D", "JD AS", "JD", true}, LegalCase {'H', "9D", "JD AS", "AS", true},
        // A led left bower asks for hearts.
        LegalCase {'H', "JD", "9D 9H KC", "9H", true}, LegalCase {'H', "JD", "9D 9H KC", "9D", false},
        // A trump lead is followed with the left bower.
        LegalCase {'S', "AS", "JC 9H", "JC", true}, LegalCase {'S', "AS", "JC 9H", "9H", false},
        // Clubs led, spades trump: the jack of clubs is no club.
        LegalCase {'S', "AC", "JC 9H", "9H", true},
        // Leading: anything.
        LegalCase {'H', "", "9D 9H KC", "KC", true}));

// After the TC lead, position 3 is on turn holding four cards, so slots 5 and 6 are empty. Indices
// 0, 7 and -2 are outside 1..6, and positions 0 and 4 do not exist. Each refusal must leave the
// whole table equal to the copy and record no effect.
TEST_F(TrickFixture, PlayCardRefusesAnIndexWithoutACard)
{
    Play(2, "TC");
    rec.hands[3] = HandFrom("KC 9D KD 9S", Suit::Hearts);
    const Table before = t;
    fx.Clear();
    const std::pair<int, int> refused[] = {{3, 5}, {3, 6}, {3, 0}, {3, 7}, {3, -2}, {0, 1}, {4, 1}};
    for (const auto& [p, i] : refused) {
        EXPECT_FALSE(PlayCard(t, fx, p, i, Origin::Here)) << "position " << p << " index " << i;
        EXPECT_EQ(t, before) << "position " << p << " index " << i;
    }
    EXPECT_TRUE(fx.all.empty());
}

// After three cards the state is TrickDone, so even the leader's next card is refused until the
// trick is collected.
TEST_F(TrickFixture, PlayCardRefusesAFourthCard)
{
    Play(2, "TC");
    Play(3, "KC");
    Play(1, "AC");
    const Table before = t;
    fx.Clear();
    EXPECT_FALSE(PlayCard(t, fx, 2, 1, Origin::Here));
    EXPECT_EQ(t, before);
    EXPECT_TRUE(fx.all.empty());
}

// The helper copies the table and clears the effects, then expects a refusal with no change. It is
// applied with 0, 1 and 2 cards on the table.
TEST_F(TrickFixture, CollectTrickRefusesAnIncompleteTrick)
{
    const auto expectRefused = [this](const char* when) {
        const Table before = t;
        fx.Clear();
        EXPECT_FALSE(CollectTrick(t, fx, Origin::Here)) << when;
        EXPECT_EQ(t, before) << when;
        EXPECT_TRUE(fx.all.empty()) << when;
    };
    expectRefused("empty table");
    Play(2, "QC");
    expectRefused("one card");
    Play(3, "KC");
    expectRefused("two cards");
}

// Trace: clubs are led with QC, KC and 9C, so KC wins. Position 3 leads trick 2 (state 23),
// nextPlace goes back to 1, the table slots are emptied and no suit is led. There is one 200 ms
// animated pause, three bars reset to the name in yellow and a disabled main button. There is no
// DealScore while cards remain.
TEST_F(TrickFixture, CollectTrickHandsTheLeadToTheWinner)
{
    Play(2, "QC");
    Play(3, "KC");
    Play(1, "9C");
    fx.Clear();
    ASSERT_TRUE(CollectTrick(t, fx, Origin::Received));
    EXPECT_EQ(rec.state, State::Play3);
    EXPECT_EQ(rec.leader, 3);
    EXPECT_EQ(rec.nextPlace, 1);
    EXPECT_EQ(rec.trickNumber, 2);
    EXPECT_EQ(rec.ledSuit, Suit::None);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(rec.table[k], kEmptySlot);
    EXPECT_EQ(fx.Last<effect::FlyTrick>().winner, 3);
    const auto pauses = fx.Of<effect::Pause>();
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(pauses[0].ms, 200);
    EXPECT_EQ(pauses[0].when, PauseWhen::Animated);
    const auto bars = fx.Of<effect::BidBar>();
    ASSERT_EQ(bars.size(), 3u);
    for (const effect::BidBar& bar : bars) {
        EXPECT_EQ(bar.text, BarText::Name);
        EXPECT_EQ(bar.colour, BarColour::Yellow);
    }
    EXPECT_FALSE(fx.Last<effect::MainButton>().enabled);
    EXPECT_FALSE(fx.Has<effect::DealScore>()) << "cards are left: no scoring yet";
}

// Each hand holds one card and 12 cards are already played. Position 1's JH, the right bower,
// takes the trick, so the maker ends with 3 tricks and gets 1 point. The played list reaches 15
// cards and the state becomes DealOver.
TEST(TrickPlay, CollectingTheFifthTrickScoresTheDeal)
{
    // Position 1 made hearts and has two tricks; this last one goes to position 1 as well.
    Table t = PlayingTable('H', 1, 2, {"JH", "AC", "9S"});
    t.rec.trickNumber = 5;
    t.rec.tricksWon[1] = 2;
    t.rec.tricksWon[2] = 1;
    t.rec.tricksWon[3] = 1;
    SetPlayed(t.rec, "9H 9D 9C TH TD TC QH QD QC KH KD KC");
    RecordingEffects fx;
    ASSERT_TRUE(PlayCard(t, fx, 2, 1, Origin::Received));
    ASSERT_TRUE(PlayCard(t, fx, 3, 1, Origin::Received));
    ASSERT_TRUE(PlayCard(t, fx, 1, 1, Origin::Received));
    ASSERT_TRUE(CollectTrick(t, fx, Origin::Received));
    EXPECT_EQ(t.rec.hands[1].count + t.rec.hands[2].count + t.rec.hands[3].count, 0);
    EXPECT_EQ(t.rec.playedCount, 15);
    EXPECT_EQ(t.rec.tricksWon[1], 3);
    EXPECT_EQ(t.rec.state, State::DealOver);
    EXPECT_EQ(t.rec.scores[1], 1);
    EXPECT_TRUE(fx.Has<effect::DealScore>());
}

// The same start, trick and collect run once as Received and once as Here. Only locally made moves
// are announced: BeginPlay, three PlayCard messages carrying the hand index passed in, then
// Collect.
TEST(TrickPlay, AnnouncesOnlyWhenSent)
{
    for (Origin origin : {Origin::Received, Origin::Here}) {
        Table t = PlayingTable('H', 1, 1, {"9C AC", "TC QC", "KC 9D"});
        t.rec.state = State::BeforePlay;
        RecordingEffects fx;
        StartPlay(t, fx, origin);
        PlayCard(t, fx, 1, 2, origin);
        PlayCard(t, fx, 2, 1, origin);
        PlayCard(t, fx, 3, 1, origin);
        CollectTrick(t, fx, origin);
        const auto sent = fx.Of<effect::Announce>();
        if (origin == Origin::Received) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 5u);
        EXPECT_EQ(sent[0].message, Message::BeginPlay);
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(sent[k].message, Message::PlayCard);
        EXPECT_EQ(sent[1].param, 2) << "the hand index travels";
        EXPECT_EQ(sent[2].param, 1);
        EXPECT_EQ(sent[4].message, Message::Collect);
    }
}

} // namespace
} // namespace corvane::test
