// What the main window asks of the club's results: whether a game runs for the global rating, the uploads
// and windows after a game, the start-up statistics and the world top-ten and statistics windows. The
// game implements it over the service client; none (null) is a game without the club, as in tests.
#pragma once

#include <optional>
#include <string>

#include "engine/TableSetup.h"
#include "flow/FlowHost.h"
#include "presentation/Prompts.h"
#include "storage/Settings.h"

namespace corvane {

// A game that has left the table, as the results see it.
struct FinishedGame {
    GameEnd end;
    TableMode mode = TableMode::Offline;
    bool rated = false; // it ran for the global rating
    // The local list's completed cycle (the local end-of-game window has been shown for it).
    std::optional<CycleEnd> localCycle;
    int seat = 1; // the local player's seat at a networked table
};

class ResultsDesk {
public:
    virtual ~ResultsDesk() = default;

    // Before the first deal of an offline game: true when it runs for the global rating (an account
    // playing for it whose charge the service took); false, a local game, otherwise.
    virtual bool GameStart(storage::Settings& settings) = 0;
    // After a game has left the table and the local list took it.
    virtual void GameEnded(const FinishedGame& game, storage::Settings& settings) = 0;
    // Once at start: the start-up statistics, unless the installation carries the label "idd".
    virtual void StartUp(storage::Settings& settings, const std::string& distributionLabel) = 0;
    // The world top-ten tables; the world statistics.
    virtual void OpenWorldTopTen(storage::Settings& settings) = 0;
    virtual void OpenWorldStatistics(storage::Settings& settings) = 0;
    // The logged-in account's nick, whose Qels the menu's statistics panel shows; none when signed out.
    virtual std::optional<std::string> AccountNick() const = 0;
};

} // namespace corvane
