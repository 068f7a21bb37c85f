// The computer players' choice of card in trick play.
#pragma once

#include "CardChoiceView.h"
#include "GameRecord.h"

namespace corvane {

// Hand index of the card position p plays now; always legal, never changes the record.
int ChooseCard(const GameRecord& rec, int p);

// The same choice over a view: the bit of the card, order::kNoBit when the hand is empty.
int ChooseCardBit(const CardChoiceView& v);

} // namespace corvane
