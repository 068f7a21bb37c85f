// A table: its game record and how it is played. Every rules step works on one.
#pragma once

#include "GameRecord.h"
#include "TableSetup.h"

namespace corvane {

// Where a decision was made: on this computer (it is announced), received from another one, or
// computed alike on every computer of the table (a computer dealer's put-out; not announced).
enum class Origin : Byte { Here, Received, Everywhere };

// A first-round bid.
enum class Bid : Byte { Pass, Play };
constexpr Bid BidOf(bool play)
{
    return play ? Bid::Play : Bid::Pass;
}
// A deal that opens a game clears the scores; the next deal keeps them.
enum class DealKind : Byte { Opening, Next };

struct Table {
    GameRecord rec = EmptyRecord();
    TableSetup setup;

    constexpr bool operator==(const Table&) const = default;
};

// Whether the begin command of a freshly dealt deal is given on this computer.
constexpr bool BeginsHere(const Table& t)
{
    return t.setup.mode == TableMode::Offline || t.rec.firstBidder == 3
        || (t.setup.mode == TableMode::LanHostWithComputer && t.rec.firstBidder == 2);
}

} // namespace corvane
