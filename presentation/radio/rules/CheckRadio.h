// Whether the radio can be used, and the state it starts from.
#pragma once

#include <filesystem>

#include "presentation/radio/rules/TRadio.h"

namespace corvane::radio {

// What the look-up of the radio's files found.
struct RadioSources {
    bool packFound = false; // "QelRadio02.dll"
    bool fromServer = false; // the setting: the station list is fetched from the server
    bool downloaded = false; // the server's list was fetched (only asked when fromServer)
    bool diskListFound = false; // "QelRadio.rad" (only asked when not fromServer)
};

bool RadioAvailable(const RadioSources& sources);

// The radio after a check. Unavailable: switched off. Available after being unavailable (the first
// check of the run): the default station with "QelRadio.ini" read over it when it opens. Available
// again: the run's own choice stays, since the settings file is only written at exit and would
// otherwise undo every choice made since the start.
TRadio CheckRadio(const RadioSources& sources, const TRadio& current, const std::filesystem::path& settingsFile);

} // namespace corvane::radio
