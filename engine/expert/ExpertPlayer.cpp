/*
 * Chooses each expert decision by sampling. Hidden hands are drawn from Knowledge and redrawn a
 * limited number of times until the rule players would have made the bids already seen. Every
 * candidate is then scored on the same drawn deal by exact play. Bids are scored through
 * RolloutValue, and the put-out and card play through MakerOutcome from the current point. The
 * candidate with the greatest summed DealValueFor wins, the earliest on ties. PendingDecision
 * reads the state to tell which decision is due, and Decide checks that the record supports it
 * before calling the matching method.
 */
#include "ExpertPlayer.h"

#include <array>

#include "BidRollout.h"
#include "DealSearch.h"
#include "Knowledge.h"
#include "engine/TrickPlay.h"

namespace corvane::expert {

namespace {

// DrawAgreeing makes at most this many draws. The last one is returned even if it disagrees, so a
// decision never waits on an unlikely bid history.
constexpr int kAgreeTries = 16;

// The hands each position held while bidding: the hand now and the cards it has played.
std::array<CardMask, 3> BiddingHands(const Knowledge& k, std::array<CardMask, 3> hands)
{
    // Bids were made before any card was played, so the played cards go back into their hands: a
    // hand that now holds 3 cards and has played 2 is checked as its 5-card bidding hand.
    for (int q = 0; q < 3; ++q)
        hands[q] |= k.played[q];
    return hands;
}

// Draws until the bids seen are ones the rule players would have made, a few times at most.
std::array<CardMask, 3> DrawAgreeing(const GameRecord& rec, const Knowledge& k, Rng& rng)
{
    std::array<CardMask, 3> hands = SampleHands(k, rng);
    // Without an up-card SampledRecord cannot rebuild the bidding, so the first draw is used
    // unchecked.
    if (k.upCard == kNoCardIndex) return hands;
    for (int i = 1; i < kAgreeTries; ++i) {
        if (AgreesWithBids(SampledRecord(rec, BiddingHands(k, hands), k.upCard), rec, k.self)) break;
        hands = SampleHands(k, rng);
    }
    return hands;
}

// The tried decision with the greatest summed rollout value; the first on ties.
template <std::size_t N>
int BestBidTry(const GameRecord& rec, const DealWitness& seen, int p, Rng& rng, int samples,
    const std::array<BidTry, N>& tries, int count)
{
    // Knowledge is read once. Each drawn deal is shared by all tries, so their sums differ only by
    // the decision.
    const Knowledge k = KnowledgeOf(rec, seen, p);
    std::array<long, N> sums {};
    for (int s = 0; s < samples; ++s) {
        const GameRecord sampled = SampledRecord(rec, DrawAgreeing(rec, k, rng), k.upCard);
        for (int i = 0; i < count; ++i)
            sums[i] += RolloutValue(sampled, rec.state, p, tries[i]);
    }
    int best = 0;
    // The strict comparison keeps the earliest try on ties.
    for (int i = 1; i < count; ++i)
        if (sums[i] > sums[best]) best = i;
    return best;
}

// Maps a card index back to p's hand slot 1..6, or to 0 when p holds no such card.
int HandIndexOf(const GameRecord& rec, int p, int card)
{
    for (int i = 1; i <= 6; ++i)
        if (IndexOfCard(rec.hands[p].slots[i].card) == card) return i;
    return 0;
}

// The trick in play as the record shows it, with the drawn hands.
PlayState StateOf(const GameRecord& rec, const std::array<CardMask, 3>& hands)
{
    PlayState s;
    s.hands = hands;
    s.trump = codes::SuitIndexOf(rec.trump);
    s.maker = rec.maker;
    s.leader = rec.leader;
    s.makerTricks = rec.tricksWon[rec.maker];
    // A nextPlace of 1..3 means nextPlace - 1 cards already lie in the current trick; any other
    // value is read as an empty table. Record table slots count from 1, s.table from 0.
    s.placed = rec.nextPlace >= 1 && rec.nextPlace <= 3 ? rec.nextPlace - 1 : 0;
    for (int k = 0; k < s.placed; ++k)
        s.table[k] = static_cast<std::int8_t>(IndexOfCard(rec.table[k + 1].card));
    return s;
}

} // namespace

ExpertPlayer::ExpertPlayer(int samples)
    : samples_(samples < 1 ? 1 : samples)
{
}

bool ExpertPlayer::FirstRoundBid(const GameRecord& rec, const DealWitness& seen, int p, Rng& rng) const
{
    // Pass is try 0, so play is chosen only when its summed value is strictly greater.
    const std::array<BidTry, 2> tries {BidTry {false, Suit::None}, BidTry {true, Suit::None}};
    return BestBidTry(rec, seen, p, rng, samples_, tries, 2) == 1;
}

Byte ExpertPlayer::SecondRoundBid(const GameRecord& rec, const DealWitness& seen, int p, Rng& rng) const
{
    std::array<BidTry, 4> tries {};
    int count = 1; // passing first, so that it wins ties
    // The up-card's suit is not offered, which leaves pass and at most three suits, matching how
    // RolloutValue treats that suit as a pass.
    for (int q = 1; q <= 4; ++q)
        if (kSuitByIndex[q] != rec.deck[24].card.suit) tries[count++] = BidTry {false, kSuitByIndex[q]};
    return tries[BestBidTry(rec, seen, p, rng, samples_, tries, count)].suit;
}

int ExpertPlayer::PutOut(const GameRecord& rec, const DealWitness& seen, int p, Rng& rng) const
{
    const Knowledge k = KnowledgeOf(rec, seen, p);
    const int trump = codes::SuitIndexOf(rec.trump);
    std::array<long, kCards> sums {};
    for (int s = 0; s < samples_; ++s) {
        const std::array<CardMask, 3> hands = DrawAgreeing(rec, k, rng);
        // Each own card, the taken up-card included, is removed in turn. The deal is then played
        // from the first lead, with the first bidder leading.
        for (CardMask m = k.own; m != 0; m &= m - 1) {
            const int c = LowestIndex(m);
            PlayState st;
            st.hands = hands;
            st.hands[p - 1] &= ~Bit(c);
            st.trump = trump;
            st.maker = rec.maker;
            st.leader = rec.firstBidder;
            sums[c] += DealValueFor(p, rec.maker, MakerOutcome(st));
        }
    }
    int best = LowestIndex(k.own);
    for (CardMask m = k.own; m != 0; m &= m - 1)
        if (sums[LowestIndex(m)] > sums[best]) best = LowestIndex(m);
    const int i = HandIndexOf(rec, p, best);
    // Slot 1 is the fallback when the chosen card is not found in the hand.
    return i != 0 ? i : 1;
}

int ExpertPlayer::CardToPlay(const GameRecord& rec, const DealWitness& seen, int p, Rng& rng) const
{
    const Knowledge k = KnowledgeOf(rec, seen, p);
    // Legal cards are found from the table and p's own hand alone, before anything is drawn.
    PlayState now = StateOf(rec, {});
    now.hands[p - 1] = k.own;
    const CardMask legal = LegalCards(now, p);
    if (legal == 0) return 0;
    // A single legal card needs no sampling.
    if (CountOf(legal) == 1) return HandIndexOf(rec, p, LowestIndex(legal));
    std::array<long, kCards> sums {};
    for (int s = 0; s < samples_; ++s) {
        const PlayState drawn = StateOf(rec, DrawAgreeing(rec, k, rng));
        for (CardMask m = legal; m != 0; m &= m - 1) {
            const int c = LowestIndex(m);
            PlayState next = drawn;
            // Each candidate is played into a copy, and the search scores the rest of the deal,
            // counting the tricks the maker has already won.
            Play(next, p, c);
            sums[c] += DealValueFor(p, rec.maker, MakerOutcome(next));
        }
    }
    int best = LowestIndex(legal);
    for (CardMask m = legal; m != 0; m &= m - 1)
        if (sums[LowestIndex(m)] > sums[best]) best = LowestIndex(m);
    return HandIndexOf(rec, p, best);
}

std::optional<DecisionKind> PendingDecision(const GameRecord& rec, int p)
{
    if (p < 1 || p > 3) return std::nullopt;
    const Byte s = rec.state;
    // The put-out state is tested before the turn because it names no position; Decide then
    // requires p to be the dealer.
    if (s == State::HumanPutOut) return DecisionKind::PutOut;
    if (State::TurnOf(s) != p) return std::nullopt;
    switch (State::RoundOf(s)) {
    case State::Round::First:
        return DecisionKind::FirstRoundBid;
    case State::Round::Second:
        return DecisionKind::SecondRoundBid;
    case State::Round::Play:
        return DecisionKind::Card;
    default:
        return std::nullopt;
    }
}

std::optional<ExpertChoice> ExpertPlayer::Decide(
    const GameRecord& rec, const DealWitness& seen, int p, Rng& rng) const
{
    const std::optional<DecisionKind> kind = PendingDecision(rec, p);
    if (!kind) return std::nullopt;
    ExpertChoice choice;
    choice.position = p;
    choice.kind = *kind;
    switch (*kind) {
    case DecisionKind::PutOut:
        // The state names no dealer: only the dealer holding the up-card puts out.
        if (p != rec.dealer || rec.hands[p].count != 6) return std::nullopt;
        choice.index = PutOut(rec, seen, p, rng);
        return choice;
    case DecisionKind::FirstRoundBid:
        choice.play = FirstRoundBid(rec, seen, p, rng);
        return choice;
    case DecisionKind::SecondRoundBid:
        choice.suit = SecondRoundBid(rec, seen, p, rng);
        return choice;
    case DecisionKind::Card:
        // The search needs a trump and a maker, so without them there is no card decision.
        if (codes::SuitIndexOf(rec.trump) == 0 || rec.maker < 1 || rec.maker > 3) return std::nullopt;
        choice.index = CardToPlay(rec, seen, p, rng);
        if (choice.index == 0) return std::nullopt;
        return choice;
    }
    return std::nullopt;
}

} // namespace corvane::expert
