// Scoring a deal, the end of a game, and the game results.
#pragma once

#include "Effects.h"
#include "Table.h"

namespace corvane {

enum class DealEnd : Byte {
    ThrownIn, // everyone passed twice
    Made, // 3 or 4 tricks: 1 point
    March, // all 5 tricks: 3 points
    Euchred, // fewer than 3: each opponent 2 points
};

// How the deal ends by the maker's tricks; the scoring and the aid's summary both read it here.
DealEnd EndOfDeal(const GameRecord& rec);

// Scores the deal after its last trick: state 30, or 31 once a score reached the target.
void ScoreDeal(Table& t, Effects& out);

// Game result of position p: twice its score less the two others, times ten.
int GameResult(const OneBased<int, 3>& scores, int p);

// The sum-up at state 31: every position's result; the second button then leaves the game.
void SumUpGame(Table& t, Effects& out);

} // namespace corvane
