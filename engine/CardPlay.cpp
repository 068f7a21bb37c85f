#include "CardPlay.h"

#include "HandScan.h"
#include "TrickHand.h"

namespace corvane {

namespace {

int PlaceOf(int leader, int p);

// Everything the choice looks at, worked out once.
struct View {
    View(const GameRecord& rec, int p)
        : T(rec.trump)
        , first(codes::ViewUnderTrump(rec.table[1], T))
        , second(codes::ViewUnderTrump(rec.table[2], T))
        , L(first.card.suit)
        , S2(second.card.suit)
        , val1(first.value)
        , val2(second.value)
        , k(PlaceOf(rec.leader, p))
        , M(PlaceOf(rec.leader, rec.maker))
        , N1(Next(p))
        , N2(Next(N1))
        , cards(rec.hands[p].slots, T, L)
    {
    }

    Byte T; // trump
    Slot first, second; // the table's first two cards in trump view
    Byte L; // led suit (trump view of place 1)
    Byte S2; // suit of place 2 (trump view)
    int val1, val2;
    int k; // own place in the trick
    int M; // the maker's place
    int N1, N2; // the next two positions after p
    TrickHand cards; // the hand in trump view
};

int PlaceOf(int leader, int p)
{
    if (p == leader) return 1;
    return p == Next(leader) ? 2 : 3;
}

bool IsVoid(const GameRecord& rec, int p, Byte suit)
{
    const int s = SuitIndex(suit);
    return s != 0 && rec.voids[p][s];
}

// The played list holds only collected tricks; all 15 entries are searched.
bool WasPlayed(const GameRecord& rec, Card c)
{
    for (const Card& played : rec.played)
        if (played == c) return true;
    return false;
}

// A trump no card still out can beat. The hand is asked as held: in trump view only the jack
// of trump's colour changes, into the left bower.
bool HoldsMasterTrump(const GameRecord& rec, int p, const View& v)
{
    const Slots6& hand = rec.hands[p].slots;
    const Card right {Rank::Jack, v.T}, left {Rank::LeftBower, v.T};
    const Card ace {Rank::Ace, v.T}, king {Rank::King, v.T};
    if (scan::HasCard(6, hand, right)) return true;
    if (!WasPlayed(rec, right)) return false;
    const Card jackOfColour {Rank::Jack, Partner(v.T)};
    if (scan::HasCard(6, hand, left) || (IsSuit(v.T) && scan::HasCard(6, hand, jackOfColour))) return true;
    if (!WasPlayed(rec, left)) return false;
    if (scan::HasCard(6, hand, ace)) return true;
    return WasPlayed(rec, ace) && scan::HasCard(6, hand, king);
}

int Lead(const GameRecord& rec, int p, const View& v)
{
    const bool considered
        = p == rec.maker ? !(IsVoid(rec, v.N1, v.T) && IsVoid(rec, v.N2, v.T)) : !IsVoid(rec, rec.maker, v.T);
    if (considered && HoldsMasterTrump(rec, p, v)) return v.cards.HighestTrump();
    return v.cards.HighestSide();
}

int Second(const GameRecord& rec, const View& v)
{
    if (!v.cards.HoldsLed()) return v.cards.HoldsTrump() ? v.cards.LowestTrump() : v.cards.LowestSide();
    const int high = v.cards.HighestLedValue();
    if (high < v.val1) return v.cards.LowestLed();
    switch (v.M) {
    case 1: // the maker led: beat him as cheaply as possible
        return v.cards.LowestLedAbove(v.val1);
    case 2: // p is the maker
        return IsVoid(rec, v.N1, v.L) ? v.cards.LowestLedAbove(v.val1) : v.cards.HighestLed();
    default: // the maker plays last
        return IsVoid(rec, v.N1, v.L) ? v.cards.LowestLed() : v.cards.HighestLed();
    }
}

int Third(const View& v)
{
    const bool holdsL = v.cards.HoldsLed();
    const bool holdsT = v.cards.HoldsTrump();
    const int lowL = holdsL ? v.cards.LowestLed() : 0;
    const int lowT = holdsT ? v.cards.LowestTrump() : 0;
    const int lowSide = v.cards.LowestSide();
    // The lowest card of the led suit that beats value `over`, or the lowest of the suit.
    const auto beatL
        = [&](int over) { return v.cards.HighestLedValue() > over ? v.cards.LowestLedAbove(over) : lowL; };
    const auto overruff
        = [&] { return v.cards.HighestTrumpValue() > v.val2 ? v.cards.LowestTrumpAbove(v.val2) : lowSide; };

    if (v.S2 == v.L) {
        const bool firstWins = v.val1 > v.val2;
        if (holdsL) {
            switch (v.M) {
            case 1:
                return firstWins ? beatL(v.val1) : lowL;
            case 2:
                return firstWins ? lowL : beatL(v.val2);
            default:
                return beatL(firstWins ? v.val1 : v.val2);
            }
        }
        switch (v.M) {
        case 1:
            return firstWins && holdsT ? lowT : lowSide;
        case 2:
            return !firstWins && holdsT ? lowT : lowSide;
        default:
            return holdsT ? lowT : lowSide;
        }
    }

    const int W = v.S2 == v.T ? 2 : 1;
    if (holdsL) {
        switch (v.M) {
        case 2:
            return lowL;
        default:
            return W == 1 ? beatL(v.val1) : lowL;
        }
    }
    if (!holdsT) return lowSide;
    switch (v.M) {
    case 1:
        return W == 1 ? lowT : lowSide;
    case 2:
        return W == 1 ? lowSide : overruff();
    default:
        return W == 1 ? lowT : overruff();
    }
}

} // namespace

int ChooseCard(const GameRecord& rec, int p)
{
    const View v(rec, p);
    int i = 0;
    switch (v.k) {
    case 1:
        i = Lead(rec, p, v);
        break;
    case 2:
        i = Second(rec, v);
        break;
    default:
        i = Third(v);
        break;
    }
    // The rules always find a card; never answer an empty slot.
    if (i == 0 || !codes::IsRealCardCode(rec.hands[p].slots[i].card)) i = v.cards.LowestSide();
    return i;
}

} // namespace corvane
