/*
 * Builds the program's file paths from the executable's folder and a temporary folder. It also
 * maps a nick to a picture path, but only when the nick cannot leave the history folder.
 */
#include "ProgramFiles.h"

#include <string>

namespace corvane::storage {

ProgramFiles ProgramFiles::In(
    const std::filesystem::path& folder, const std::filesystem::path& temporaryFolder)
{
    ProgramFiles files;
    files.folder = folder;
    files.settings = folder / "Corvix.ini";
    files.aids = folder / "CorvaneAids.ini";
    files.computerList = folder / "Corvix.clb";
    files.lanList = folder / "Corvix.net";
    files.historyFolder = folder / "History";
    // With kGameCode 81 the name is temp81_25.mid.
    files.temporaryTune = temporaryFolder / ("temp" + std::to_string(kGameCode) + "_25.mid");
    return files;
}

std::optional<std::filesystem::path> PlayerPicturePath(
    const std::filesystem::path& historyFolder, const std::string& nick)
{
    // Empty, "." and ".." are refused, as is any slash, backslash or colon, so the joined path
    // stays a single file name inside historyFolder.
    if (nick.empty() || nick == "." || nick == ".." || nick.find_first_of("/\\:") != std::string::npos)
        return std::nullopt;
    return historyFolder / (nick + ".bmp");
}

} // namespace corvane::storage
