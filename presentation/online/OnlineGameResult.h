// What an online game leaves in the player's history: the tournament record's change over the game. The
// game server saves the record on its own, so the record read after the game may not show it yet.
#pragma once

#include <optional>

namespace corvane {

// The player's tournament record: games, score and rating as the service keeps them.
struct TourStanding {
    int games = 0;
    int score = 0;
    double rating = 0;
};

enum class ResultSource {
    Service, // the record's change over the game
    Table, // the table's own result: the record was not read, or does not show the game yet
};

struct OnlineGameResult {
    int games = 0;
    int result = 0;
    double rating = 0;
    ResultSource source = ResultSource::Table;
};

// True when the record read after the game has counted it.
bool CountsTheGame(const std::optional<TourStanding>& before, const TourStanding& after);

// before: the record when the place was taken; after: the record read at the end; none, a failed read.
// A record that does not show the game gives way to the table's result, which is what the game server adds
// for a finished game; with no "before" there is no difference to take either.
OnlineGameResult ResultOfOnlineGame(
    const std::optional<TourStanding>& before, const std::optional<TourStanding>& after, int tableResult);

} // namespace corvane
