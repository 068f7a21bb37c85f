// Scoring a deal, the end of a game, and the game results.
#pragma once

#include "Effects.h"
#include "Table.h"

namespace corvane {

// Scores the deal after its last trick: state 30, or 31 once a score reached the target.
void ScoreDeal(Table& t, Effects& out);

// Game result of position p: twice its score less the two others, times ten.
int GameResult(const OneBased<int, 3>& scores, int p);

// The sum-up at state 31: every position's result; the second button then leaves the game.
void SumUpGame(Table& t, Effects& out);

} // namespace corvane
