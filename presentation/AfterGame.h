// What is kept when a game leaves the table: after a completed game the history line and the local
// player list; after an early exit the member is removed from his slot. Every failure is reported.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>

#include "engine/TableSetup.h"
#include "flow/FlowHost.h"
#include "presentation/Prompts.h"
#include "storage/HisStr.h"
#include "storage/ProgramFiles.h"
#include "words/Words.h"

namespace corvane {

// The local player of a game, as he sat down.
struct PlayerAtTable {
    int slot = 6; // 1..5 a member of the list, 6 a new player
    PlayerEntry entry;
    double ratingBefore = 0;
    TableMode mode = TableMode::Offline; // a LAN game is stored as one
    storage::GameAid aid = storage::GameAid::None; // hints taken or expert players faced
};

// The aid of a game after one more kind of help.
storage::GameAid WithAid(storage::GameAid now, storage::GameAid added);

class AfterGame {
public:
    AfterGame(Prompts& prompts, const words::WordLookup& words)
        : prompts_(prompts)
        , words_(words)
    {
    }

    // list: the player list the game was started from; noWrite: the list may not be rewritten. A game
    // that completes a cycle of 20 gives what the end-of-game window shows, once the list is written.
    // A game with aids writes its marked history line only: the list, its cycle and top ten, and the
    // rating stay as they were, so the top tens compare games played alone.
    std::optional<CycleEnd> Record(const GameEnd& end, const PlayerAtTable& player, const std::filesystem::path& historyFolder,
        const std::filesystem::path& list, bool noWrite, std::time_t now) const;

private:
    void Error(words::W entry) const;

    Prompts& prompts_;
    const words::WordLookup& words_;
};

} // namespace corvane
