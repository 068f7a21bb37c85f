#include "BiddingDecisions.h"

#include "CardQueries.h"
#include "Extended.h"

namespace corvane {

namespace {

    long double TrumpWeight(Byte rank)
    {
        switch (rank) {
        case Rank::Jack: return 1.0L; // only the right bower is a jack of T in the copy
        case Rank::LeftBower: return 0.95L;
        case Rank::Ace: return 0.9L;
        case Rank::King: return 0.85L;
        case Rank::Queen: return 0.8L;
        case Rank::Ten: return 0.75L;
        case Rank::Nine: return 0.7L;
        default: return 0.0L;
        }
    }

    long double SideWeight(Byte rank)
    {
        switch (rank) {
        case Rank::Ace: return 0.65L;
        case Rank::King: return 0.5L;
        case Rank::Queen: return 0.3L;
        case Rank::Jack: return 0.04L;
        case Rank::Ten: return 0.02L;
        case Rank::Nine: return 0.0L;
        default: return 0.0L;
        }
    }

    // What the dealer gains from the up-card, held against a bidder who is not the dealer.
    long double UpCardWorth(Byte rank)
    {
        switch (rank) {
        case Rank::Jack: return 1.0L;
        case Rank::Ace: return 0.9L;
        case Rank::King: return 0.8L;
        case Rank::Queen: return 0.7L;
        case Rank::Ten: return 0.6L;
        case Rank::Nine: return 0.5L;
        default: return 0.0L;
        }
    }

    void RewriteLeftBower(Slots6& copy, Byte trump)
    {
        const Card left { Rank::Jack, Partner(trump) };
        for (Slot& s : copy)
            if (s.card == left)
                s.card = Card { Rank::LeftBower, trump };
    }

    // Strengths of the four suits, by suit index.
    OneBased<double, 4> FourStrengths(const Slots6& copy)
    {
        OneBased<double, 4> s;
        for (int q = 1; q <= 4; ++q)
            s[q] = SuitStrength(copy, kSuitByIndex[q]);
        return s;
    }

} // namespace

double SuitStrength(const Slots6& slots, Byte trump)
{
    Slots6 copy = slots;
    RewriteLeftBower(copy, trump);
    double strength = 0.0;
    for (const Slot& s : copy)
        if (s.card.suit == trump)
            strength = AddExtended(strength, TrumpWeight(s.card.rank));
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

int ChoosePutOut(const Slots6& slots, Byte trump)
{
    double best = 0.0;
    int bestIndex = 1;
    for (int i = 1; i <= 6; ++i) {
        Slots6 copy = slots;
        copy[i] = kEmptySlot;
        const double s = SuitStrength(copy, trump);
        if (s > best) {
            best = s;
            bestIndex = i;
        }
    }
    return bestIndex;
}

bool FirstRoundBid(const GameRecord& rec, int e)
{
    const Slot up = rec.deck[24];
    const Byte trump = up.card.suit;
    if (!IsSuit(trump) || e < 1 || e > 3)
        return false;
    const int m = BiddingPlace(rec.firstBidder, e);
    Slots6 copy = rec.hands[e].slots;
    if (m == 3) {
        // The dealer judges the hand he would hold: the up-card in, his put-out gone.
        copy[6] = up;
        copy[ChoosePutOut(copy, trump)] = Slot { kSetAside, 0 };
    }
    OneBased<double, 4> strength = FourStrengths(copy);
    const int t = SuitIndex(trump);
    if (m != 3)
        strength[t] = SubtractExtended(strength[t], UpCardWorth(up.card.rank));
    RewriteLeftBower(copy, trump);
    const int n = CountSuit(6, copy, trump);
    double best = 0.0;
    for (int q = 1; q <= 4; ++q)
        if (strength[q] >= best)
            best = strength[q];
    const bool enough = strength[t] >= 3.0 && n >= 2;
    return m == 1 ? enough && strength[t] >= best : enough;
}

Byte SecondRoundBid(const GameRecord& rec, int e)
{
    if (e < 1 || e > 3)
        return Suit::None;
    const Byte upSuit = rec.deck[24].card.suit;
    const Slots6& copy = rec.hands[e].slots;
    const OneBased<double, 4> strength = FourStrengths(copy);
    double best = 0.0;
    int bestSuit = 0;
    for (int q = 1; q <= 4; ++q) {
        if (kSuitByIndex[q] == upSuit)
            continue;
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

} // namespace corvane
