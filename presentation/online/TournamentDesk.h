// What the main window asks of the online tournament: its window, from the menu's tournament icon and
// again after every online game. The game implements it over the service client and its online seat;
// none (null) is a game without the club, as in tests.
#pragma once

#include <array>

#include <QString>

#include "presentation/online/OnlineGameResult.h"
#include "storage/Settings.h"

namespace corvane {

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
    // A game summed up at the table: the player's tournament record is read again, and its change since
    // the place was taken is the game's result for the history line; tableResult when it cannot be told.
    virtual OnlineGameResult GameResult(int tableResult) = 0;
};

} // namespace corvane
