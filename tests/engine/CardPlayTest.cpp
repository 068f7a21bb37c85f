/*
 * Parameterized checks of ChooseCard, the computer's pick of a card to play. Each ChoiceCase row
 * builds a playing table with its trump, maker and leader, and gives the deciding player a hand.
 * It then lays the cards already in the trick, records the collected tricks and the known voids,
 * and asks ChooseCard for a slot index. The test checks the card in that slot against the row's
 * expected text and confirms that IsLegalPlay accepts it. The three suites cover the deciding
 * player leading, playing second and playing third.
 */
#include <gtest/gtest.h>

#include "TestHands.h"
#include "engine/CardPlay.h"
#include "engine/TrickPlay.h"

namespace corvane::test {
namespace {

// One scenario. Trump and the cards are given as text, and maker and leader are table positions.
// The deciding player is found from the leader and place rather than given as a position.
struct ChoiceCase {
    const char* name;
    char trump;
    int maker;
    int leader;
    int place; // of the deciding player in the trick
    const char* hand;
    const char* table; // cards already played to this trick
    const char* played; // collected tricks, left bower as "L" + trump
    const char* voids; // e.g. "2H 3S": position 2 void in hearts, 3 in spades
    const char* expected;
};

// GoogleTest uses this printer for parameter values, so a failing row is reported by its name
// instead of a dump of the struct's bytes.
std::ostream& operator<<(std::ostream& os, const ChoiceCase& c)
{
    return os << c.name;
}

class ChooseCardFor : public ::testing::TestWithParam<ChoiceCase> { };

TEST_P(ChooseCardFor, PicksTheCardOfItsRow)
{
    const ChoiceCase& c = GetParam();
    // The trick starts with nobody's cards set by PlayingTable; every card this test needs comes
    // from the row.
    Table t = PlayingTable(c.trump, c.maker, c.leader, {});
    GameRecord& rec = t.rec;
    // The place in the trick is turned into a table position from the leader, so the same row
    // shape works whichever seat leads.
    const int p = PositionOfPlace(c.leader, c.place);
    // HandFrom is given the trump, which puts the hand into hand order. That is why ties such as
    // two side aces resolve by that order and not by the order written in the row.
    rec.hands[p] = HandFrom(c.hand, rec.trump);
    LayTrick(rec, c.table);
    // The record's state is set from the deciding position p before ChooseCard and IsLegalPlay
    // read it.
    rec.state = static_cast<Byte>(20 + p);
    SetPlayed(rec, c.played);
    // Each void word is a position digit and a suit letter. For example "3H" sets voids[3] at the
    // index of hearts, which tells ChooseCard that position 3 cannot follow hearts.
    for (const std::string& v : Words(c.voids))
        rec.voids[v[0] - '0'][SuitIndex(SuitFrom(v[1]))] = true;

    // ChooseCard returns a 1-based slot index into the deciding hand, not a card.
    const int i = ChooseCard(rec, p);
    // The two ASSERTs stop the test before slots[i] is read when the index is outside 1..count.
    ASSERT_GE(i, 1);
    ASSERT_LE(i, rec.hands[p].count);
    // The failure message prints the hand in slot order, so the returned index can be matched to a
    // card.
    EXPECT_EQ(CardText(rec.hands[p].slots[i].card), c.expected) << c.name << ", hand " << Text(rec.hands[p]);
    // Legality is checked as well as the choice, so a row that expects an illegal card would fail
    // here too.
    EXPECT_TRUE(IsLegalPlay(rec, p, i)) << c.name;
}

// Place 1 with an empty table. These rows turn on which trump is master given the collected
// tricks, and on whether the opponents are known to be void in trump.
INSTANTIATE_TEST_SUITE_P(Leading, ChooseCardFor,
    ::testing::Values(
        ChoiceCase {"opponent leads the right bower", 'H', 3, 1, 1, "JH AS KC 9D TD", "", "", "", "JH"},
        ChoiceCase {
            "opponent sees the maker void in trump", 'H', 3, 1, 1, "JH AS KC 9D TD", "", "", "3H", "AS"},
        ChoiceCase {"maker leads the ace with both bowers gone", 'H', 1, 1, 1, "AH TH KC AD 9D", "",
            "JH 9S TS LH QS KS", "", "AH"},
        ChoiceCase {"ace is not master while the left bower is out", 'H', 1, 1, 1, "AH TH KC AD 9D", "",
            "JH 9S TS", "", "AD"},
        ChoiceCase {"left bower is master once the right is gone", 'H', 1, 1, 1, "JD AH KC AD 9D", "",
            "JH 9S TS", "", "JD"},
        ChoiceCase {"king is master once right, left and ace are gone", 'H', 1, 1, 1, "KH 9C AD TC 9D", "",
            "JH LH AH 9S QS KS", "", "KH"},
        ChoiceCase {"king is not master while the ace is out", 'H', 1, 1, 1, "KH 9C AD TC 9D", "",
            "JH LH 9S QS KS AS", "", "AD"},
        ChoiceCase {"maker keeps trump when both opponents are void", 'H', 1, 1, 1, "JH AS KC 9D TD", "", "",
            "2H 3H", "AS"},
        ChoiceCase {"maker leads trump when one opponent may still hold one", 'H', 1, 1, 1, "JH AS KC 9D TD",
            "", "", "2H", "JH"},
        ChoiceCase {
            "two side aces: the first in hand order", 'S', 3, 1, 1, "AC AH 9S TS KD", "", "", "", "AH"},
        ChoiceCase {"two side aces under hearts", 'H', 3, 1, 1, "AD AC 9H TH KS", "", "", "", "AC"}));

// Place 2 with one card already on the table, which is the leader's. Rows vary where the maker
// sits relative to the deciding player, and whether the next player is known to be void in the led
// suit.
INSTANTIATE_TEST_SUITE_P(Second, ChooseCardFor,
    ::testing::Values(ChoiceCase {"beats the maker's king as cheaply as it can", 'H', 1, 1, 2,
                          "9S QS AS 9C TD", "KS", "", "", "AS"},
        ChoiceCase {
            "cannot beat the maker: lowest of the suit", 'H', 1, 1, 2, "9S QS 9C TD KD", "KS", "", "", "9S"},
        ChoiceCase {
            "maker, next player void: cheapest winner", 'H', 2, 1, 2, "TS QS AS 9C KD", "9S", "", "3S", "TS"},
        ChoiceCase {
            "maker, next player may follow: highest", 'H', 2, 1, 2, "TS QS AS 9C KD", "9S", "", "", "AS"},
        ChoiceCase {
            "maker next and void: no use winning", 'H', 3, 1, 2, "TS AS 9C KD QD", "9S", "", "3S", "TS"},
        ChoiceCase {"maker next and may follow: highest", 'H', 3, 1, 2, "TS AS 9C KD QD", "9S", "", "", "AS"},
        ChoiceCase {"no card of the suit: lowest trump", 'H', 1, 1, 2, "JD KH 9C TD", "KS", "", "", "KH"},
        ChoiceCase {"neither suit nor trump: lowest side card", 'H', 1, 1, 2, "KC 9D AD", "KS", "", "", "9D"},
        ChoiceCase {"a led left bower asks for trump", 'H', 1, 1, 2, "9H AH KC 9S", "JD", "", "", "9H"}));

// Place 3 with two cards on the table. Rows vary who is winning the trick so far and whether the
// second card followed suit, discarded or ruffed.
INSTANTIATE_TEST_SUITE_P(Third, ChooseCardFor,
    ::testing::Values(
        // The second card is of the led suit.
        ChoiceCase {
            "maker led and is winning: beat him cheaply", 'H', 1, 1, 3, "TS AS 9C", "QS 9S", "", "", "AS"},
        ChoiceCase {
            "the other opponent beat the maker: stay low", 'H', 1, 1, 3, "TS AS 9C", "9S QS", "", "", "TS"},
        ChoiceCase {
            "maker second and winning: beat him cheaply", 'H', 2, 1, 3, "TS KS AS", "9S QS", "", "", "KS"},
        ChoiceCase {"maker second and losing: stay low", 'H', 2, 1, 3, "TS KS", "AS QS", "", "", "TS"},
        ChoiceCase {"maker last: cheapest winner", 'H', 3, 1, 3, "9S KS AS", "QS TS", "", "", "KS"},
        ChoiceCase {"maker led and is winning: ruff low", 'H', 1, 1, 3, "TH QH 9C", "KS 9S", "", "", "TH"},
        ChoiceCase {
            "the other opponent is winning: no ruff", 'H', 1, 1, 3, "TH QH 9C", "9S KS", "", "", "9C"},
        // The second card is not of the led suit.
        ChoiceCase {"other opponent ruffed the maker: follow low", 'H', 1, 1, 3, "TC QC KD TH QH", "AC 9H",
            "", "", "TC"},
        ChoiceCase {"other opponent ruffed the maker's king: do not beat it", 'H', 1, 1, 3, "9S AS 9D",
            "KS 9H", "", "", "9S"},
        ChoiceCase {"other opponent ruffed the maker: no overruff", 'H', 1, 1, 3, "TH QH KD 9S", "AC 9H", "",
            "", "9S"},
        ChoiceCase {"maker ruffed with the nine: overruff with the ten", 'H', 2, 1, 3, "TH QH KD 9S", "AC 9H",
            "", "", "TH"},
        ChoiceCase {"maker ruffed with the right bower: throw low", 'H', 2, 1, 3, "TH QH KD 9S", "AC JH", "",
            "", "9S"},
        ChoiceCase {
            "maker led, the other opponent discarded: ruff", 'H', 1, 1, 3, "TH QH 9D", "KS 9C", "", "", "TH"},
        ChoiceCase {"maker last, nobody ruffed: ruff low", 'H', 3, 1, 3, "TH QH 9D", "KS 9C", "", "", "TH"},
        ChoiceCase {"maker discarded behind the other opponent: no ruff", 'H', 2, 1, 3, "TH QH 9D", "KS 9C",
            "", "", "9D"},
        ChoiceCase {
            "maker last, an opponent ruffed low: overruff", 'H', 3, 1, 3, "TH QH 9D", "KS 9H", "", "", "TH"},
        ChoiceCase {"maker last, an opponent ruffed high: throw low", 'H', 3, 1, 3, "TH QH 9D", "KS JH", "",
            "", "9D"},
        ChoiceCase {
            "the maker's lead stands: beat it in suit", 'H', 1, 1, 3, "9S AS 9D", "QS 9C", "", "", "AS"},
        ChoiceCase {"maker second: follow low", 'H', 2, 1, 3, "9S AS", "QS 9C", "", "", "9S"}));

} // namespace
} // namespace corvane::test
