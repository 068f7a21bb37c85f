// The start-up checks of both player lists, after the settings are read.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "PlayerListFile.h"
#include "ProgramFiles.h"
#include "Settings.h"

namespace corvane::storage {

struct ListProblem {
    std::filesystem::path file;
    ListCheck outcome = ListCheck::Ok;
};

// What the window reports and what holds for the rest of the run.
struct StartupChecks {
    std::vector<ListProblem> problems; // in the order found; the window shows each
    bool endProgram = false; // a list is missing or damaged
    bool noWrite = false; // no list file is rewritten this run
    std::string distributionLabel; // from "Corvix.net" when both lists are sound

    // Any failure keeps the settings from being saved this run.
    bool SettingsBlocked() const { return !problems.empty(); }
};

// Checks "Corvix.clb", then "Corvix.net" (not after a failure that ends the program). A sound
// "Corvix.clb" with the Russian mark switches the language of `settings` to Russian for this run.
StartupChecks RunStartupChecks(const ProgramFiles& files, Settings& settings);

} // namespace corvane::storage
