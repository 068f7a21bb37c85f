// A table: its game record and how it is played. Every rules step works on one.
#pragma once

#include "GameRecord.h"
#include "TableSetup.h"

namespace corvane {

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
