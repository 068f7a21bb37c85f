// The computer players' choice of card in trick play.
#pragma once

#include "GameRecord.h"

namespace corvane {

// Hand index of the card position p plays now; always legal, never changes the record.
int ChooseCard(const GameRecord& rec, int p);

} // namespace corvane
