/*
 * Builds the end-of-deal summary from the game record, but only once the deal or the game is over.
 */
#include "DealSummary.h"

namespace corvane {

std::optional<DealSummary> SummaryOfDeal(const GameRecord& rec)
{
    if (rec.state != State::DealOver && rec.state != State::GameOver) return std::nullopt;
    DealSummary s;
    // A maker outside 1..3 yields the default summary: maker 0, end ThrownIn, and no tricks or
    // points read from the record.
    if (rec.maker < 1 || rec.maker > 3) return s;
    s.maker = rec.maker;
    s.trump = rec.trump;
    s.tricks = rec.tricksWon;
    s.points = rec.dealPoints;
    s.end = EndOfDeal(rec);
    return s;
}

} // namespace corvane
