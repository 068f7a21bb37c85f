// What the main window asks of the online tournament: its window, from the menu's tournament icon and
// again after every online game. The game implements it over the service client and its online seat;
// none (null) is a game without the club, as in tests.
#pragma once

#include <array>

#include <QString>

#include "storage/Settings.h"

namespace corvane {

// The player's tournament record as it stood when the place was taken.
struct TourRecordBefore {
    int games = 0;
    int score = 0;
};

class TournamentDesk {
public:
    virtual ~TournamentDesk() = default;
    // The tournament window for a logged-in account player; false when no account is logged in.
    virtual bool Open(storage::Settings& settings) = 0;
    // An online game has left the table: the tournament window opens again.
    virtual void GameEnded(storage::Settings& settings) = 0;
    // A deal has started at the online table: the nicks at the table by seat, read again since players
    // may have sat down after this one, with their pictures stored for the bid bars.
    virtual std::array<QString, 3> DealStarted() = 0;
    // The record before this game, for the game's history line.
    virtual TourRecordBefore RecordBefore() const = 0;
};

} // namespace corvane
