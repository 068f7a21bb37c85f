#include "CardPlay.h"

#include "CardQueries.h"

namespace corvane {

namespace {

    // Everything the choice looks at, worked out once.
    struct View {
        Slots6 hand; // trump view
        Byte T; // trump
        Byte L; // led suit (trump view of place 1)
        Byte S2; // suit of place 2 (trump view)
        int val1, val2;
        int k; // own place in the trick
        int M; // the maker's place
        int N1, N2; // the next two positions after p
    };

    int PlaceOf(int leader, int p)
    {
        if (p == leader)
            return 1;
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
            if (played == c)
                return true;
        return false;
    }

    // A trump no card still out can beat.
    bool HoldsMasterTrump(const GameRecord& rec, const View& v)
    {
        const Card right { Rank::Jack, v.T }, left { Rank::LeftBower, v.T };
        const Card ace { Rank::Ace, v.T }, king { Rank::King, v.T };
        if (HasCard(6, v.hand, right))
            return true;
        if (!WasPlayed(rec, right))
            return false;
        if (HasCard(6, v.hand, left))
            return true;
        if (!WasPlayed(rec, left))
            return false;
        if (HasCard(6, v.hand, ace))
            return true;
        return WasPlayed(rec, ace) && HasCard(6, v.hand, king);
    }

    int Lead(const GameRecord& rec, int p, const View& v)
    {
        const bool considered = p == rec.maker ? !(IsVoid(rec, v.N1, v.T) && IsVoid(rec, v.N2, v.T))
                                               : !IsVoid(rec, rec.maker, v.T);
        if (considered && HoldsMasterTrump(rec, v))
            return IndexOfHighestOfSuit(v.hand, v.T);
        return IndexOfHighestOutsideSuit(v.hand, v.T);
    }

    int Second(const GameRecord& rec, const View& v)
    {
        const Slots6& h = v.hand;
        if (!HasSuit(6, h, v.L))
            return HasSuit(6, h, v.T) ? IndexOfLowestOfSuit(h, v.T) : IndexOfLowestOutsideSuit(h, v.T);
        const int high = HighestValueOfSuit(h, v.L);
        if (high < v.val1)
            return IndexOfLowestOfSuit(h, v.L);
        switch (v.M) {
        case 1: // the maker led: beat him as cheaply as possible
            return IndexOfLowestOfSuitAbove(h, v.L, v.val1);
        case 2: // p is the maker
            return IsVoid(rec, v.N1, v.L) ? IndexOfLowestOfSuitAbove(h, v.L, v.val1) : IndexOfHighestOfSuit(h, v.L);
        default: // the maker plays last
            return IsVoid(rec, v.N1, v.L) ? IndexOfLowestOfSuit(h, v.L) : IndexOfHighestOfSuit(h, v.L);
        }
    }

    int Third(const View& v)
    {
        const Slots6& h = v.hand;
        const bool holdsL = HasSuit(6, h, v.L);
        const bool holdsT = HasSuit(6, h, v.T);
        const int lowL = holdsL ? IndexOfLowestOfSuit(h, v.L) : 0;
        const int lowT = holdsT ? IndexOfLowestOfSuit(h, v.T) : 0;
        const int lowSide = IndexOfLowestOutsideSuit(h, v.T);
        // The lowest card of the led suit that beats value `over`, or the lowest of the suit.
        const auto beatL = [&](int over) {
            return HighestValueOfSuit(h, v.L) > over ? IndexOfLowestOfSuitAbove(h, v.L, over) : lowL;
        };
        const auto overruff = [&] {
            return HighestValueOfSuit(h, v.T) > v.val2 ? IndexOfLowestOfSuitAbove(h, v.T, v.val2) : lowSide;
        };

        if (v.S2 == v.L) {
            const bool firstWins = v.val1 > v.val2;
            if (holdsL) {
                switch (v.M) {
                case 1: return firstWins ? beatL(v.val1) : lowL;
                case 2: return firstWins ? lowL : beatL(v.val2);
                default: return beatL(firstWins ? v.val1 : v.val2);
                }
            }
            switch (v.M) {
            case 1: return firstWins && holdsT ? lowT : lowSide;
            case 2: return !firstWins && holdsT ? lowT : lowSide;
            default: return holdsT ? lowT : lowSide;
            }
        }

        const int W = v.S2 == v.T ? 2 : 1;
        if (holdsL) {
            switch (v.M) {
            case 2: return lowL;
            default: return W == 1 ? beatL(v.val1) : lowL;
            }
        }
        if (!holdsT)
            return lowSide;
        switch (v.M) {
        case 1: return W == 1 ? lowT : lowSide;
        case 2: return W == 1 ? lowSide : overruff();
        default: return W == 1 ? lowT : overruff();
        }
    }

} // namespace

int ChooseCard(const GameRecord& rec, int p)
{
    View v;
    v.hand = rec.hands[p].slots;
    v.T = rec.trump;
    TrumpView(v.hand, v.T);
    OneBased<Slot, 3> table = rec.table;
    TrumpView(table, v.T);
    v.L = table[1].card.suit;
    v.S2 = table[2].card.suit;
    v.val1 = table[1].value;
    v.val2 = table[2].value;
    v.k = PlaceOf(rec.leader, p);
    v.M = PlaceOf(rec.leader, rec.maker);
    v.N1 = Next(p);
    v.N2 = Next(v.N1);

    int i = 0;
    switch (v.k) {
    case 1: i = Lead(rec, p, v); break;
    case 2: i = Second(rec, v); break;
    default: i = Third(v); break;
    }
    // The rules always find a card; never answer an empty slot.
    if (i == 0 || !IsRealCard(rec.hands[p].slots[i].card))
        i = IndexOfLowestOutsideSuit(v.hand, v.T);
    return i;
}

} // namespace corvane
