/*
 * Tallies deal outcomes and prints totals and rates. Count files each deal as thrown in when maker
 * is 0, and otherwise as made or euchred; a march is counted among the made deals too. The three
 * rates are over deals with a maker, and deals per game is over finished games.
 */
#include "SimStats.h"

#include <cinttypes>
#include <cstdio>
#include <ostream>

namespace corvane::sim {

void SimStats::Count(const DealOutcome& o)
{
    ++deals;
    if (o.maker == 0) {
        ++thrownIn;
        return;
    }
    // Three of the five tricks make it; five are also a march.
    if (o.makerTricks >= 3)
        ++made;
    else
        ++euchred;
    if (o.makerTricks == 5) ++marched;
}

namespace {

// A count as a fraction of a whole, fixed to four decimals; 0 of nothing is 0.
void PrintRatio(std::ostream& os, const char* name, std::uint64_t part, std::uint64_t whole)
{
    char text[64];
    std::snprintf(text, sizeof text, "%s: %.4f\n", name,
        whole ? static_cast<double>(part) / static_cast<double>(whole) : 0.0);
    os << text;
}

} // namespace

void PrintSummary(std::ostream& os, const SimStats& stats)
{
    // The denominator of the rates: 100 deals with 10 thrown in give 90.
    const std::uint64_t withMaker = stats.deals - stats.thrownIn;
    os << "games: " << stats.games << '\n';
    os << "deals: " << stats.deals << '\n';
    os << "thrown-in deals: " << stats.thrownIn << '\n';
    PrintRatio(os, "maker success rate", stats.made, withMaker);
    PrintRatio(os, "euchre rate", stats.euchred, withMaker);
    PrintRatio(os, "march rate", stats.marched, withMaker);
    PrintRatio(os, "average deals per game", stats.deals, stats.games);
    char signature[32];
    // Always 16 hex digits, padded with zeros.
    std::snprintf(signature, sizeof signature, "%016" PRIx64, stats.signature);
    os << "signature: " << signature << '\n';
}

} // namespace corvane::sim
