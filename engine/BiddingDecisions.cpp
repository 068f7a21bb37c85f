#include "BiddingDecisions.h"

#include "CardQueries.h"
#include "Extended.h"
#include "StrengthCents.h"
#include "StrengthTerms.h"

namespace corvane {

namespace {

long double TrumpWeight(Byte rank)
{
    switch (rank) {
    case Rank::Jack:
        return 1.0L; // only the right bower is a jack of T in the copy
    case Rank::LeftBower:
        return 0.95L;
    case Rank::Ace:
        return 0.9L;
    case Rank::King:
        return 0.85L;
    case Rank::Queen:
        return 0.8L;
    case Rank::Ten:
        return 0.75L;
    case Rank::Nine:
        return 0.7L;
    default:
        return 0.0L;
    }
}

long double SideWeight(Byte rank)
{
    switch (rank) {
    case Rank::Ace:
        return 0.65L;
    case Rank::King:
        return 0.5L;
    case Rank::Queen:
        return 0.3L;
    case Rank::Jack:
        return 0.04L;
    case Rank::Ten:
        return 0.02L;
    case Rank::Nine:
        return 0.0L;
    default:
        return 0.0L;
    }
}

// What the dealer gains from the up-card, held against a bidder who is not the dealer.
long double UpCardWorth(Byte rank)
{
    switch (rank) {
    case Rank::Jack:
        return 1.0L;
    case Rank::Ace:
        return 0.9L;
    case Rank::King:
        return 0.8L;
    case Rank::Queen:
        return 0.7L;
    case Rank::Ten:
        return 0.6L;
    case Rank::Nine:
        return 0.5L;
    default:
        return 0.0L;
    }
}

void RewriteLeftBower(Slots6& copy, Byte trump)
{
    const Card left {Rank::Jack, Partner(trump)};
    for (Slot& s : copy)
        if (s.card == left) s.card = Card {Rank::LeftBower, trump};
}

// The weighted count step by step, for a trump byte that is not one of the four suits.
double SuitStrengthOfAnyByte(const Slots6& slots, Byte trump)
{
    Slots6 copy = slots;
    RewriteLeftBower(copy, trump);
    double strength = 0.0;
    for (const Slot& s : copy)
        if (s.card.suit == trump) strength = AddExtended(strength, TrumpWeight(s.card.rank));
    const int n = CountSuit(6, copy, trump);
    if (n == 3)
        strength = AddExtended(strength, 0.1L);
    else if (n == 4)
        strength = AddExtended(strength, 1.0L);
    for (const Slot& s : copy)
        if (s.card.suit != trump && IsSuit(s.card.suit))
            strength = AddExtended(strength, SideWeight(s.card.rank));
    return strength;
}

struct FourSuits {
    OneBased<double, 4> strength; // by suit index
    OneBased<int, 4> count; // cards of the suit, the left bower counted as trump
};

// Strengths of the four suits, summed side by side.
FourSuits FourStrengths(const Slots6& copy)
{
    const std::array<Byte, 6> ids = strength::CardIdsOf(copy);
    std::array<strength::Row, 4> rows;
    FourSuits four;
    // Loops over suits and slots are unrolled at any optimisation level, as -O2 leaves them rolled.
#pragma GCC unroll 6
    for (int q = 1; q <= 4; ++q) {
        const strength::RowAndCount r = strength::RowOf(ids, q);
        rows[q - 1] = r.row;
        four.count[q] = r.trumps;
    }
    four.strength.items = strength::SumRows(rows);
    return four;
}

// Strengths of the suits other than suit index `skipped` (0 skips none), by suit index;
// the skipped suit's place stays 0.
OneBased<double, 4> StrengthsBesides(const Slots6& copy, int skipped)
{
    if (skipped == 0) return FourStrengths(copy).strength;
    const std::array<Byte, 6> ids = strength::CardIdsOf(copy);
    std::array<strength::Row, 3> rows;
    std::array<int, 3> suits;
    for (int q = 1, k = 0; q <= 4; ++q)
        if (q != skipped) {
            suits[k] = q;
            rows[k++] = strength::RowOf(ids, q).row;
        }
    const std::array<double, 3> sums = strength::SumRows(rows);
    OneBased<double, 4> strength {};
    for (int k = 0; k < 3; ++k)
        strength[suits[k]] = sums[k];
    return strength;
}

int ChoosePutOutExact(const Slots6& slots, Byte trump)
{
    const int t = codes::SuitIndexOf(trump);
    std::array<double, 6> strengths;
    if (t == 0) {
        for (int i = 1; i <= 6; ++i) {
            Slots6 copy = slots;
            copy[i] = kEmptySlot;
            strengths[i - 1] = SuitStrengthOfAnyByte(copy, trump);
        }
    } else {
        // The hand without slot i: that card's weight becomes Zero where it stands, and the bonus,
        // where it stands, follows the count without it. Zeros add nothing, so the other weights
        // are still added in the order of the smaller hand.
        const std::array<Byte, 6> ids = strength::CardIdsOf(slots);
        const strength::RowAndCount whole = strength::RowOf(ids, t);
        std::array<strength::Row, 6> rows;
#pragma GCC unroll 6
        for (int i = 0; i < 6; ++i) {
            strength::Row& row = rows[i];
            row = whole.row;
            row[whole.places[i]] = strength::Zero;
            row[whole.trumps] = strength::kBonusByCount[whole.trumps - strength::TrumpsIn(ids[i], t)];
        }
        strengths = strength::SumRows(rows);
    }
    double best = 0.0;
    int bestIndex = 1;
    for (int i = 1; i <= 6; ++i) {
        if (strengths[i - 1] > best) {
            best = strengths[i - 1];
            bestIndex = i;
        }
    }
    return bestIndex;
}

// The first-round bid at bidding place m on the hand as judged (JudgedHand), in extended precision.
bool FirstRoundBidExact(Slot up, int m, const Slots6& copy)
{
    const int t = SuitIndex(up.card.suit);
    // Only the first bidder weighs the other suits; later bidders need the up-card's suit alone.
    if (m != 1) {
        const strength::RowAndCount r = strength::RowOf(strength::CardIdsOf(copy), t);
        double strengthT = strength::SumRows(std::array<strength::Row, 1> {r.row})[0];
        if (m != 3) strengthT = SubtractExtended(strengthT, UpCardWorth(up.card.rank));
        return strengthT >= 3.0 && r.trumps >= 2;
    }
    const FourSuits four = FourStrengths(copy);
    OneBased<double, 4> strength = four.strength;
    strength[t] = SubtractExtended(strength[t], UpCardWorth(up.card.rank));
    const int n = four.count[t];
    double best = 0.0;
    for (int q = 1; q <= 4; ++q)
        if (strength[q] >= best) best = strength[q];
    return strength[t] >= 3.0 && n >= 2 && strength[t] >= best;
}

Byte SecondRoundBidExact(const GameRecord& rec, int e)
{
    if (e < 1 || e > 3) return Suit::None;
    const Byte upSuit = rec.deck[24].card.suit;
    const Slots6& copy = rec.hands[e].slots;
    const OneBased<double, 4> strength = StrengthsBesides(copy, codes::SuitIndexOf(upSuit));
    double best = 0.0;
    int bestSuit = 0;
    for (int q = 1; q <= 4; ++q) {
        if (kSuitByIndex[q] == upSuit) continue;
        if (strength[q] >= best) {
            best = strength[q];
            bestSuit = q;
        }
    }
    // The two-card minimum counts the left bower in its printed suit here.
    if (bestSuit != 0 && best >= 3.0 && CountSuit(6, copy, kSuitByIndex[bestSuit]) >= 2)
        return kSuitByIndex[bestSuit];
    return Suit::None;
}

} // namespace

double SuitStrength(const Slots6& slots, Byte trump)
{
    const int t = codes::SuitIndexOf(trump);
    if (t == 0) return SuitStrengthOfAnyByte(slots, trump);
    const std::array<strength::Row, 1> row {strength::RowOf(strength::CardIdsOf(slots), t).row};
    return strength::SumRows(row)[0];
}

// The decisions in hundredths (StrengthCents.h); an exact tie goes to the extended-precision sums.

namespace {

// The hand a first-round bidder at place m judges: the dealer's with the up-card in and his put-out gone.
Slots6 JudgedHand(const GameRecord& rec, int e, int m)
{
    Slots6 copy = rec.hands[e].slots;
    if (m == 3) {
        const Slot up = rec.deck[24];
        copy[6] = up;
        copy[ChoosePutOut(copy, up.card.suit)] = Slot {kSetAside, 0};
    }
    return copy;
}

// Hundredths of UpCardWorth by rank class.
constexpr int kUpCardCents[8] {0, 50, 60, 100, 70, 80, 90, 0};

} // namespace

int ChoosePutOut(const Slots6& slots, Byte trump)
{
    const int t = codes::SuitIndexOf(trump);
    if (t == 0) return ChoosePutOutExact(slots, trump);
    const std::array<Byte, 6> ids = strength::CardIdsOf(slots);
    std::uint64_t sum = 0;
    std::array<strength::CardCents, 6> cards;
#pragma GCC unroll 6
    for (int i = 0; i < 6; ++i) {
        const std::uint64_t packed = strength::kPackedCents[ids[i]];
        sum += packed;
        cards[i] = strength::CentsOf(packed, t);
    }
    const strength::CardCents whole = strength::CentsOf(sum, t);
    int best = -1, bestIndex = 0;
#pragma GCC unroll 6
    for (int i = 0; i < 6; ++i) {
        const int without = whole.cents - cards[i].cents + strength::kBonusCents[whole.trumps - cards[i].trumps];
        if (without > best) {
            best = without;
            bestIndex = i;
        } else if (without == best && (cards[i].cents | cards[bestIndex].cents) != 0) {
            // Two cards leave the same hundredths, added in another order: which sum rounds
            // higher decides. Two cards of no weight leave the same terms, so the smaller index wins.
            return ChoosePutOutExact(slots, trump);
        }
    }
    // Nothing left with any strength: no strength beats the starting 0.0.
    return best == 0 ? 1 : bestIndex + 1;
}

bool FirstRoundBid(const GameRecord& rec, int e)
{
    using strength::Cmp;
    const Slot up = rec.deck[24];
    const Byte trump = up.card.suit;
    if (!IsSuit(trump) || e < 1 || e > 3) return false;
    const int m = BiddingPlace(rec.firstBidder, e);
    const Slots6 copy = JudgedHand(rec, e, m);
    const int t = codes::SuitIndexOf(trump);
    const strength::FourCents four = strength::CentsOfHand(strength::CardIdsOf(copy));
    if (four.trumps[t] < 2) return false;
    const int worth = m == 3 ? 0 : kUpCardCents[codes::RankClassOf(up.card.rank)];
    const int own = four.cents[t] - worth;
    const Cmp atBid = strength::Compare(own, strength::kBidCents);
    if (atBid == Cmp::Less) return false;
    bool tie = atBid == Cmp::Tie;
    if (m == 1) {
        for (int q = 1; q <= 4; ++q) {
            if (q == t) continue;
            const Cmp other = strength::Compare(four.cents[q], own);
            if (other == Cmp::Greater) return false;
            tie |= other == Cmp::Tie;
        }
    }
    return tie ? FirstRoundBidExact(up, m, copy) : true;
}

Byte SecondRoundBid(const GameRecord& rec, int e)
{
    if (e < 1 || e > 3) return Suit::None;
    const int upIndex = codes::SuitIndexOf(rec.deck[24].card.suit);
    const Slots6& copy = rec.hands[e].slots;
    const strength::FourCents four = strength::CentsOfHand(strength::CardIdsOf(copy));
    int best = -1, bestSuit = 0, atBest = 0;
    for (int q = 1; q <= 4; ++q) {
        if (q == upIndex) continue;
        if (four.cents[q] > best) {
            best = four.cents[q];
            bestSuit = q;
            atBest = 1;
        } else if (four.cents[q] == best) {
            ++atBest;
        }
    }
    if (best < strength::kBidCents) return Suit::None;
    if (best == strength::kBidCents || atBest > 1) return SecondRoundBidExact(rec, e);
    // The two-card minimum counts the left bower in its printed suit here.
    return CountSuit(6, copy, kSuitByIndex[bestSuit]) >= 2 ? kSuitByIndex[bestSuit] : Suit::None;
}

} // namespace corvane
