/*
 * Turns the record into the view that the inline card choice reads, then maps the chosen
 * trump-order bit back to a hand index. The hand becomes a bit mask with a bit-to-index table, and
 * the first two table cards are taken in trump view. Voids are packed one byte per position, and
 * trumps already played are gathered only when leading.
 */
#include "CardPlay.h"

#include "CardChoice.h"
#include "TrickPlay.h"

namespace corvane {

int ChooseCard(const GameRecord& rec, int p)
{
    CardChoiceView v;
    v.t = codes::SuitIndexOf(rec.trump);
    const order::TrumpOrder& o = order::kTrumpOrder[v.t];
    // Holds an entry only for bits that are in the hand; only the chosen bit is ever looked up.
    std::array<Byte, 32> slotOf;
    const Slots6& slots = rec.hands[p].slots;
    // Backwards, so that of two equal cards the smaller index is the one answered.
    for (int i = 6; i >= 1; --i) {
        const int id = order::CardIdOf(slots[i].card);
        v.hand |= o.maskOfId[id];
        slotOf[o.bitOfId[id] & 31] = static_cast<Byte>(i);
    }
    v.slotOf = &slotOf;
    const Slot first = codes::ViewUnderTrump(rec.table[1], rec.trump);
    const Slot second = codes::ViewUnderTrump(rec.table[2], rec.trump);
    v.p = p;
    v.led = codes::SuitIndexOf(first.card.suit);
    v.s2 = codes::SuitIndexOf(second.card.suit);
    v.val1 = first.value;
    v.val2 = second.value;
    v.k = PlaceOfPosition(rec.leader, p);
    v.maker = rec.maker;
    v.M = PlaceOfPosition(rec.leader, rec.maker);
    v.N1 = Next(p);
    v.N2 = Next(v.N1);
    // Packs the flags so that bit s of voids[q] is set when position q is void in suit index s.
    for (int q = 1; q <= 3; ++q)
        for (int s = 1; s <= 4; ++s)
            v.voids[q] |= static_cast<Byte>(rec.voids[q][s] << s);
    // gone is read only on a lead, so the played list is scanned only when p leads.
    if (v.k == 1)
        for (const Card& c : rec.played)
            v.gone |= o.masterOfId[order::CardIdOf(c)];
    const int b = ChooseCardBit(v);
    return b == order::kNoBit ? 0 : slotOf[b];
}

} // namespace corvane
