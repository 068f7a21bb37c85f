#include "RulePlayOut.h"

#include "CardChoice.h"
#include "Scoring.h"
#include "SelfPlayLoop.h"
#include "TrickPlay.h"

namespace corvane {

namespace {

using order::Bits;

// The three hands of a record at the start of play as hand-order bits: five printed cards
// each, in hand order, no card twice. False for anything else.
bool ReadHands(const GameRecord& rec, const order::TrumpOrder& o, std::array<Bits, 4>& hands,
    std::array<Bits, 4>& sides)
{
    Bits all = 0;
    for (int p = 1; p <= 3; ++p) {
        const Hand& h = rec.hands[p];
        if (h.count != 5 || codes::IsRealCardCode(h.slots[6].card)) return false;
        int last = -1;
        for (int i = 1; i <= 5; ++i) {
            const Slot& s = h.slots[i];
            const int b = o.bitOfId[order::CardIdOf(s.card)];
            if (b == order::kNoBit || b <= last || s.value > Value::Ace || codes::RankClassOf(s.card.rank) != s.value)
                return false;
            last = b;
            hands[p] |= order::BitOf(b);
            sides[p] |= o.byValueOf[b];
        }
        all |= hands[p];
    }
    return order::CountOf(all) == 15;
}

bool AtStartOfPlay(const GameRecord& rec)
{
    if (State::RoundOf(rec.state) != State::Round::Play || State::TurnOf(rec.state) != rec.leader) return false;
    if (rec.nextPlace != 1 || rec.trickNumber != 1 || rec.playedCount != 0 || rec.maker < 1 || rec.maker > 3)
        return false;
    for (const Card& c : rec.played)
        if (c != kNoCard) return false;
    for (const Slot& s : rec.table)
        if (s != kEmptySlot) return false;
    return true;
}

// The MasterBit of a card collected in a trick.
Byte GoneOf(int b)
{
    return b == order::kRightBit ? order::RightGone
        : b == order::kLeftBit   ? order::LeftGone
        : b == order::kAceBit    ? order::AceGone
                                 : 0;
}

} // namespace

bool PlayOutTricks(Table& t, Effects& out, DecisionHash* hash)
{
    GameRecord& rec = t.rec;
    const int trump = codes::SuitIndexOf(rec.trump);
    if (!out.Drops() || trump == 0 || !AtStartOfPlay(rec)) return false;
    const order::TrumpOrder& o = order::kTrumpOrder[trump];
    std::array<Bits, 4> hands {}, sides {};
    if (!ReadHands(rec, o, hands, sides)) return false;

    CardChoiceView v;
    v.t = trump;
    v.maker = rec.maker;
    for (int q = 1; q <= 3; ++q)
        for (int s = 1; s <= 4; ++s)
            v.voids[q] |= static_cast<Byte>(rec.voids[q][s] << s);
    int leader = rec.leader;
    OneBased<int, 3> won {};
    for (int trick = 0; trick < 5; ++trick) {
        std::array<int, 3> onTable {};
        v.M = PlaceOfPosition(leader, rec.maker);
        int p = leader;
        // Unrolled, so that each place calls its own part of the choice.
#pragma GCC unroll 3
        for (int k = 1; k <= 3; ++k) {
            v.hand = hands[p];
            v.sideByValue = sides[p];
            v.p = p;
            v.k = k;
            v.N1 = Next(p);
            v.N2 = Next(v.N1);
            v.led = k > 1 ? o.suitOf[onTable[0]] : 0;
            v.val1 = k > 1 ? o.valueOf[onTable[0]] : Value::Gone;
            v.s2 = k > 2 ? o.suitOf[onTable[1]] : 0;
            v.val2 = k > 2 ? o.valueOf[onTable[1]] : Value::Gone;
            const int b = ChooseCardBit(v);
            NoteDecision(hash, HashedDecision::PlayedCard, order::IndexInHand(hands[p], b));
            hands[p] &= ~order::BitOf(b);
            sides[p] &= ~o.byValueOf[b];
            onTable[k - 1] = b;
            // Failing to follow marks the position void in the led suit.
            if (k > 1 && o.suitOf[b] != v.led) v.voids[p] |= static_cast<Byte>(1 << v.led);
            p = v.N1;
        }
        // The highest trump, or else the highest card of the led suit: values rise with the bits.
        const Bits cards = order::BitOf(onTable[0]) | order::BitOf(onTable[1]) | order::BitOf(onTable[2]);
        const Bits trumps = cards & o.suitBits[trump];
        const int best = order::HighestBit(trumps != 0 ? trumps : cards & o.suitBits[o.suitOf[onTable[0]]]);
        const int place = best == onTable[0] ? 1 : best == onTable[1] ? 2 : 3;
        leader = PositionOfPlace(leader, place);
        ++won[leader];
        for (int k = 0; k < 3; ++k) {
            rec.played[++rec.playedCount] = o.viewCardOf[onTable[k]];
            v.gone |= GoneOf(onTable[k]);
        }
    }

    // The record as the last collection leaves it, then the scoring.
    for (Hand& h : rec.hands) {
        h.slots.fill(Slot {kNoCard, Value::Sorted});
        h.count = 0;
    }
    for (int q = 1; q <= 3; ++q) {
        rec.tricksWon[q] += won[q];
        for (int s = 1; s <= 4; ++s)
            rec.voids[q][s] = (v.voids[q] >> s & 1) != 0;
    }
    rec.table.fill(kEmptySlot);
    rec.ledSuit = Suit::None;
    rec.nextPlace = 1;
    rec.trickNumber = 6;
    rec.leader = leader;
    rec.state = State::TurnState(State::Round::Play, leader);
    ScoreDeal(t, out);
    return true;
}

} // namespace corvane
