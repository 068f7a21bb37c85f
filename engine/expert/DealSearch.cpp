#include "DealSearch.h"

namespace corvane::expert {

namespace {

// Cards of one hand that sit next to each other in their suit's order, with no card between them
// left in any hand, win and lose the same tricks: only the highest of such a run is tried.
CardMask WithoutTwins(const PlayState& s, CardMask moves)
{
    const TrumpTables& tt = kTrumpTables[s.trump];
    CardMask live = s.hands[0] | s.hands[1] | s.hands[2];
    for (int k = 0; k < s.placed; ++k)
        live |= Bit(s.table[k]);
    CardMask kept = 0;
    for (int suit = 1; suit <= 4; ++suit) {
        const CardMask mine = moves & tt.suitCards[suit];
        if (mine == 0) continue;
        // Walk the suit from its highest card down; keep a card of ours only when a live card of
        // somebody else came between it and the last one kept.
        bool lastWasMine = false;
        for (const std::int8_t c : tt.highToLow[suit]) {
            if (c == kNoCardIndex) break;
            if (mine & Bit(c)) {
                if (!lastWasMine) kept |= Bit(c);
                lastWasMine = true;
            } else if (live & Bit(c)) {
                lastWasMine = false;
            }
        }
    }
    return kept;
}

int Search(const PlayState& s, int alpha, int beta)
{
    const int left = TricksLeft(s);
    if (left == 0) return s.makerTricks;
    if (s.makerTricks >= beta) return s.makerTricks;
    if (s.makerTricks + left <= alpha) return s.makerTricks + left;
    const int p = OnTurn(s);
    const CardMask moves = WithoutTwins(s, LegalCards(s, p));
    const bool maximise = p == s.maker;
    int best = maximise ? -1 : 6;
    for (CardMask m = moves; m != 0; m &= m - 1) {
        PlayState next = s;
        Play(next, p, LowestIndex(m));
        const int v = Search(next, alpha, beta);
        if (maximise) {
            if (v > best) best = v;
            if (best > alpha) alpha = best;
        } else {
            if (v < best) best = v;
            if (best < beta) beta = best;
        }
        if (alpha >= beta) break;
    }
    return best;
}

} // namespace

int BestMakerTricks(const PlayState& s)
{
    return Search(s, -1, 6);
}

int MakerOutcome(const PlayState& s)
{
    if (Search(s, 2, 3) < 3) return 0;
    return Search(s, 4, 5) < 5 ? 3 : 5;
}

int DealValueFor(int p, int maker, int makerTricks)
{
    const int makerPoints = makerTricks == 5 ? 3 : makerTricks >= 3 ? 1 : 0;
    if (makerPoints == 0) return p == maker ? -4 : 2;
    return p == maker ? 2 * makerPoints : -makerPoints;
}

} // namespace corvane::expert
