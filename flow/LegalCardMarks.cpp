/*
 * Marks the local hand's cards that follow suit, and clears every mark when no card would be
 * refused.
 */
#include "LegalCardMarks.h"

#include "engine/TrickPlay.h"

namespace corvane {

OneBased<bool, 6> LegalCardMarks(const GameRecord& rec)
{
    OneBased<bool, 6> marks {};
    // With nextPlace 1 or less no card has been led, so nothing is marked.
    if (rec.state != State::Play3 || rec.dealPhase != 2 || rec.nextPlace <= 1) return marks;
    bool someIllegal = false;
    for (int i = 1; i <= 6; ++i) {
        if (!IsRealCard(rec.hands[3].slots[i].card)) continue;
        marks[i] = IsLegalPlay(rec, 3, i);
        someIllegal = someIllegal || !marks[i];
    }
    // When every real card is legal, marking them all would tell nothing, so all marks are
    // cleared.
    if (!someIllegal) marks = {};
    return marks;
}

} // namespace corvane
