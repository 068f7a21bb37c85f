/*
 * Stores the result of a game that left the table. A broken-off game stores nothing, and an early
 * exit only removes the member from the list. A completed game appends one history line, and only
 * an unaided one also updates the list through FinishLocalGame. A CycleEnd is returned when the
 * game number ends a cycle. Every failed write is shown as an error, and the remaining steps still
 * run.
 */
#include "AfterGame.h"

#include "storage/HistoryFile.h"
#include "storage/LocalGame.h"
#include "storage/LocalRating.h"
#include "storage/PlayerListFile.h"
#include "words/Texts.h"

namespace corvane {

using words::W;

// Two different aids, neither of them None, combine to HintsAndExpert; None, or the same aid
// again, changes nothing.
storage::GameAid WithAid(storage::GameAid now, storage::GameAid added)
{
    using storage::GameAid;
    if (now == GameAid::None || now == added) return added;
    if (added == GameAid::None) return now;
    return GameAid::HintsAndExpert;
}

void AfterGame::Error(W entry) const
{
    prompts_.Error(Lines(words_(entry)));
}

std::optional<CycleEnd> AfterGame::Record(const GameEnd& end, const PlayerAtTable& player, const std::filesystem::path& historyFolder,
    const std::filesystem::path& list, bool noWrite, std::time_t now) const
{
    // The player did not leave: the list keeps the member, and an unfinished game is no result.
    if (end.how == GameEnd::How::BrokenOff) return std::nullopt;
    // An early exit writes no history line; it only frees the slot.
    if (end.how == GameEnd::How::LeftEarly) {
        if (storage::RemoveMember(list, player.slot, noWrite) == storage::ListWrite::Failed)
            Error(W::DiskWriteError);
        return std::nullopt;
    }
    const bool aided = player.aid != storage::GameAid::None;
    // Games played before this one count for the new rating: game 1 passes 0. An aided game keeps
    // the rating it started with.
    const double rating
        = aided ? player.ratingBefore : storage::LocalRating(end.gameNumber - 1, end.localResult, player.ratingBefore);
    const std::uint8_t kind = IsLan(player.mode) ? storage::GameKind::Net : storage::GameKind::Local;
    const storage::HisStr record {player.entry.name20, end.gameNumber, end.localResult, rating, kind, player.aid};
    // Exactly one record is appended, stamped with the given time.
    if (storage::AppendHistory(historyFolder, std::span(&record, 1), storage::StampOf(now)).write
        == storage::HistoryWrite::Failed)
        Error(W::CantSaveHistory);
    // An aided game stops after its history line, so the list, cycle and rating stay untouched.
    if (aided) return std::nullopt;

    storage::LocalGame game;
    game.slot = player.slot;
    game.name = player.entry.name20;
    game.password = player.entry.password5;
    game.gamesBefore = end.gameNumber - 1;
    game.cycleScoreBefore = player.entry.total;
    game.ratingBefore = player.ratingBefore;
    game.result = end.localResult;
    const storage::LocalGameOutcome outcome = storage::FinishLocalGame(list, game, noWrite);
    if (outcome.write == storage::ListWrite::Failed) Error(W::DiskWriteError);
    // A list that is missing or damaged now took no score: there is nothing to tell.
    if (outcome.write == storage::ListWrite::Damaged || end.gameNumber % storage::kCycleLength != 0) return std::nullopt;
    // The cycle score shown is the score before this game plus its result: 150 before and 12 now
    // give 162.
    return CycleEnd {outcome.place, game.cycleScoreBefore + game.result,
        IsLan(player.mode) ? CyclePlayer::Lan : CyclePlayer::Computer};
}

} // namespace corvane
