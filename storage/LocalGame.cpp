/*
 * Applies a finished local game to the player list file. It computes the new rating, removes the
 * player's old slot and inserts the rebuilt record line, which may enter the top ten. The list is
 * then saved in a single write.
 */
#include "LocalGame.h"

#include "LocalRating.h"
#include "MemberLine.h"

namespace corvane::storage {

std::string RecordLineAfter(const LocalGame& game)
{
    // The game count goes up by one and the cycle score adds the result.
    return MemberLineText({game.name, LocalRating(game.gamesBefore, game.result, game.ratingBefore),
        game.gamesBefore + 1, game.cycleScoreBefore + game.result, game.password});
}

LocalGameOutcome FinishLocalGame(const std::filesystem::path& file, const LocalGame& game, bool noWrite)
{
    LocalGameOutcome outcome;
    // Computed first, so the rating is returned even when the list cannot load or the insert
    // fails; in those cases place stays 0 and write stays Damaged.
    outcome.rating = LocalRating(game.gamesBefore, game.result, game.ratingBefore);
    std::optional<PlayerList> list = LoadPlayerList(file);
    if (!list) return outcome;
    list->RemoveMember(game.slot);
    // gamesBefore 19 makes the 20th game, which completes a cycle.
    const bool cycleCompleted = (game.gamesBefore + 1) % kCycleLength == 0;
    const std::optional<int> place = list->InsertRecord(RecordLineAfter(game), cycleCompleted);
    if (!place) return outcome;
    outcome.place = *place;
    outcome.write = SaveList(file, *list, noWrite);
    return outcome;
}

} // namespace corvane::storage
