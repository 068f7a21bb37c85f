// The lines the aids show at the table: a hint, and the summary of a deal.
#pragma once

#include <array>

#include <QString>

#include "engine/expert/ExpertPlayer.h"
#include "flow/DealSummary.h"

namespace corvane {

// "Hint: to play", "Hint: name hearts", "Hint: play the marked card" …
QString HintText(const expert::ExpertChoice& choice, int language);

// The summary of a deal over, with the players' names by position.
QString DealSummaryText(const DealSummary& summary, const std::array<QString, 3>& names, int language);

} // namespace corvane
