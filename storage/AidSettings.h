// The computer players of offline games and the player's aids. "Corvix.ini" has a fixed line count
// that other readers rely on, so these live in a small file of their own beside it, "CorvaneAids.ini":
// one "key=value" line each, in ASCII.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace corvane::storage {

enum class ComputerPlayers : std::uint8_t { Rules, Expert };

struct AidSettings {
    ComputerPlayers players = ComputerPlayers::Rules;
    bool hints = false; // the hint button and key at the table
    bool lastTrick = false; // L or a click on the trick shows the last trick
    bool legalCards = false; // the cards that may be played are marked while following suit
    bool dealSummary = false; // a line on the table at the end of each deal
    bool fewerClicks = false; // the confirmations that only pace the game press themselves

    bool operator==(const AidSettings&) const = default;
};

// Every line the reading knows is taken; an unknown key, a bad value or a damaged line keeps the
// default of that setting, so a damaged file never costs more than what it damaged.
AidSettings ReadAidSettings(std::string_view bytes);
std::string AidSettingsText(const AidSettings& aids);

// A missing or unreadable file gives the defaults.
AidSettings LoadAidSettings(const std::filesystem::path& file);
// Written beside the target and renamed over it; false when the old file stays as it was.
bool SaveAidSettings(const std::filesystem::path& file, const AidSettings& aids);

} // namespace corvane::storage
