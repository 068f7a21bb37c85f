/*
 * Makes a folder per tag and process in the temporary directory, seeds it with two fresh player
 * lists, and points every folder option of the main window at it; the destructor removes it again,
 * ignoring errors.
 */
#include "ScratchProgram.h"

#include <unistd.h>

#include "storage/PlayerListFile.h"

namespace corvane {

ScratchProgram::ScratchProgram(const std::string& tag)
    : path_(std::filesystem::temp_directory_path() / ("corvane-" + tag + "-" + std::to_string(::getpid())))
{
    // Clears any folder left over with the same tag and process id, so the lists start fresh.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    storage::WriteFreshList(path_ / "Corvix.clb", "idd");
    storage::WriteFreshList(path_ / "Corvix.net", "idd");
}

ScratchProgram::~ScratchProgram()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

TForm1::Options ScratchProgram::Options() const
{
    TForm1::Options options;
    options.programFolder = path_;
    options.temporaryFolder = path_;
    options.packFolders = {path_};
    options.radioFolder = path_;
    return options;
}

} // namespace corvane
