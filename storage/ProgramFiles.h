// The names of the program's files, all relative to the folder of the executable.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace corvane::storage {

// The game code, "Q": it names the temporary tune and marks the list and history files.
inline constexpr int kGameCode = 81;
// The byte of the marker lines: the game code + 100 (0xB5).
inline constexpr char kMarkerByte = static_cast<char>(kGameCode + 100);

struct ProgramFiles {
    std::filesystem::path folder;
    std::filesystem::path settings; // Corvix.ini
    std::filesystem::path aids; // CorvaneAids.ini: the computer players and the aids
    std::filesystem::path computerList; // Corvix.clb: games against the computer
    std::filesystem::path lanList; // Corvix.net: LAN games
    std::filesystem::path historyFolder; // History
    std::filesystem::path temporaryTune; // temp81_25.mid in the user's temporary folder

    // The files of a program that lives in `folder`; the tune goes to `temporaryFolder`.
    static ProgramFiles In(const std::filesystem::path& folder, const std::filesystem::path& temporaryFolder);

    // The player list of the current mode.
    const std::filesystem::path& ListFor(bool networkGame) const
    {
        return networkGame ? lanList : computerList;
    }
};

// "<nick>.bmp" in the history folder: a tournament player's picture. None for a nick that could name a
// file outside the folder, so that such a player gets no picture written nor shown.
std::optional<std::filesystem::path> PlayerPicturePath(
    const std::filesystem::path& historyFolder, const std::string& nick);

} // namespace corvane::storage
