/*
 * Samples a deal the way the rule players would see it while bidding, checks it against the bids
 * already made, and values one bidding decision by letting the rule bids run on and playing the
 * result out exactly. Hands travel as CardMask arrays. SampledRecord turns them back into sorted
 * records for the rule bidding functions, while PlayedOutValue and BestPutOutCard pass masks to
 * MakerOutcome and score with DealValueFor. RolloutValue walks the turns from a given state, and a
 * first-round take goes through AfterFirstRoundPlay for the dealer's put-out.
 */
#include "BidRollout.h"

#include "DealSearch.h"
#include "engine/BiddingDecisions.h"
#include "engine/CardQueries.h"

namespace corvane::expert {

namespace {

// Slot 0 stays empty and the cards fill slots 1..6 from the lowest index up; any card past the
// sixth is dropped. A mask with bits 3 and 10 gives slots[1] = card 3, slots[2] = card 10 and
// slots[3..6] empty.
Slots6 SlotsOf(CardMask m)
{
    Slots6 slots;
    slots.fill(kEmptySlot);
    int i = 1;
    for (; m != 0 && i <= 6; m &= m - 1)
        slots[i++] = SlotOf(CardOfIndex(LowestIndex(m)));
    return slots;
}

int PlayedOutValue(const std::array<CardMask, 3>& hands, int maker, int trump, int leader, int p)
{
    // Play starts at the first lead with nothing placed. MakerOutcome gives only 0, 3 or 5 tricks,
    // which DealValueFor turns into p's points.
    PlayState s;
    s.hands = hands;
    s.maker = maker;
    s.trump = trump;
    s.leader = leader;
    return DealValueFor(p, maker, MakerOutcome(s));
}

// Trump made in the first round: the dealer takes the up-card and puts out (by the rules, or
// as well as can be when the dealer is p), then the deal is played.
int AfterFirstRoundPlay(const GameRecord& rec, std::array<CardMask, 3> hands, int maker, int p)
{
    const int trump = codes::SuitIndexOf(rec.deck[24].card.suit);
    const int d = rec.dealer;
    const int up = IndexOfCard(rec.deck[24].card);
    // hands is taken by value, so the take and the put-out change only this rollout's copy; the
    // dealer holds six cards until one goes.
    hands[d - 1] |= Bit(up);
    if (d == p) {
        // When the dealer is the valued position, he puts out the card whose removal gives him the
        // best exact-play value; any other dealer uses the rule put-out on his sorted hand.
        hands[d - 1] &= ~Bit(BestPutOutCard(hands, d, maker, trump, rec.firstBidder, p));
    } else {
        Hand h;
        h.slots = SlotsOf(hands[d - 1]);
        SortHand(h, rec.trump);
        hands[d - 1] &= ~Bit(IndexOfCard(h.slots[ChoosePutOut(h.slots, rec.trump)].card));
    }
    return PlayedOutValue(hands, maker, trump, rec.firstBidder, p);
}

} // namespace

GameRecord SampledRecord(const GameRecord& real, const std::array<CardMask, 3>& hands, int upCard)
{
    GameRecord rec = real;
    // Without a known up-card the real deck slot stays, and the hands are sorted under whatever
    // suit it shows.
    if (upCard != kNoCardIndex) rec.deck[24] = SlotOf(CardOfIndex(upCard));
    for (int q = 1; q <= 3; ++q) {
        Hand& h = rec.hands[q];
        h.slots = SlotsOf(hands[q - 1]);
        SortHand(h, rec.deck[24].card.suit);
    }
    return rec;
}

bool AgreesWithBids(const GameRecord& sampled, const GameRecord& real, int self)
{
    // The bids so far: first-round passes from the first bidder up to the turn (or the maker, or
    // all three), then second-round passes likewise, then the maker's bid.
    const int f = real.firstBidder;
    // An empty up-card slot means the dealer took it in the first round.
    const bool taken = !IsRealCard(real.deck[24].card);
    State::Round round = State::RoundOf(real.state);
    int upTo = State::TurnOf(real.state); // the first position that has not bid in `round`
    int maker = 0;
    // Once bidding is over, the maker stands in for the turn: a taken card means he played in the
    // first round, otherwise he named a suit in the second. An out-of-range maker leaves nothing
    // to check.
    if (round != State::Round::First && round != State::Round::Second) {
        maker = real.maker;
        if (maker < 1 || maker > 3) return true;
        round = taken ? State::Round::First : State::Round::Second;
        upTo = maker;
    }
    // The dealer who took is skipped because his sampled hand is not the hand he bid with.
    const auto asked = [&](int q) { return q != self && !(taken && q == sampled.dealer); };
    // Reaching the second round means every asked position passed in the first, so any that would
    // have played rejects the sample.
    if (round == State::Round::Second)
        for (int q = 1; q <= 3; ++q)
            if (asked(q) && FirstRoundBid(sampled, q)) return false;
    // Positions from the first bidder up to, but not including, upTo passed in this round; when
    // upTo is the first bidder, nobody has bid yet.
    for (int q = f; q != upTo; q = Next(q)) {
        if (!asked(q)) continue;
        if (round == State::Round::First && FirstRoundBid(sampled, q)) return false;
        if (round == State::Round::Second && SecondRoundBid(sampled, q) != Suit::None) return false;
    }
    // The maker must make exactly the recorded bid: a play in the first round, or the same trump
    // suit in the second.
    if (maker != 0 && asked(maker)) {
        if (round == State::Round::First) return FirstRoundBid(sampled, maker);
        return SecondRoundBid(sampled, maker) == real.trump;
    }
    return true;
}

int RolloutValue(const GameRecord& sampled, Byte state, int p, BidTry tried)
{
    std::array<CardMask, 3> hands {};
    for (int q = 1; q <= 3; ++q)
        for (const Slot& s : sampled.hands[q].slots) {
            const int c = IndexOfCard(s.card);
            if (c != kNoCardIndex) hands[q - 1] |= Bit(c);
        }
    State::Round round = State::RoundOf(state);
    int pos = State::TurnOf(state);
    bool triedUsed = false;
    // Six turns at most: three in each round.
    for (int turn = 0; turn < 6; ++turn) {
        // tried replaces only p's first bid on this walk; if p bids again in the second round, the
        // rule bid is used.
        const bool mine = pos == p && !triedUsed;
        triedUsed |= pos == p;
        if (round == State::Round::First) {
            const bool play = mine ? tried.play : FirstRoundBid(sampled, pos);
            if (play) return AfterFirstRoundPlay(sampled, hands, pos, p);
            // A dealer's first-round pass starts the second round at the first bidder; continue
            // skips the Next below.
            if (pos == sampled.dealer) {
                round = State::Round::Second;
                pos = sampled.firstBidder;
                continue;
            }
        } else {
            const Byte suit = mine ? tried.suit : SecondRoundBid(sampled, pos);
            // Naming the up-card's suit counts as a pass, just as Suit::None does.
            if (suit != Suit::None && suit != sampled.deck[24].card.suit)
                return PlayedOutValue(hands, pos, codes::SuitIndexOf(suit), sampled.firstBidder, p);
            if (pos == sampled.dealer) return 0; // thrown in
        }
        pos = Next(pos);
    }
    return 0;
}

int BestPutOutCard(const std::array<CardMask, 3>& hands, int d, int maker, int trump, int leader, int p)
{
    // -100 lies below every DealValueFor result (the lowest is -4), so the first card always sets
    // best; the strict comparison keeps the lowest index on ties.
    int best = kNoCardIndex, bestValue = -100;
    for (CardMask m = hands[d - 1]; m != 0; m &= m - 1) {
        const int c = LowestIndex(m);
        std::array<CardMask, 3> after = hands;
        after[d - 1] &= ~Bit(c);
        const int v = PlayedOutValue(after, maker, trump, leader, p);
        if (v > bestValue) {
            bestValue = v;
            best = c;
        }
    }
    return best;
}

} // namespace corvane::expert
