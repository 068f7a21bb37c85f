// The five tricks of a self-played deal in one go: the rule players' cards, chosen by the same
// choice as ChooseCard, on hand-order bits instead of the record's slots.
#pragma once

#include "Effects.h"
#include "SelfPlay.h"
#include "Table.h"

namespace corvane {

// From the start of play (as StartPlay leaves it) through the scoring, leaving the record as
// PlayCard, TrickWinner, CollectTrick and ScoreDeal would, and noting every card in the hash.
// Only for a sink that drops every effect, as none are given. False, with nothing changed, when
// the record is not at the start of play with three sorted hands of five.
bool PlayOutTricks(Table& t, Effects& out, DecisionHash* hash);

} // namespace corvane
