// What the about window credits: every font, sound font, voice, picture source and library the game
// uses, with its licence. Kept as data so that the README and the window say the same.
#pragma once

#include <span>

namespace corvane::windows {

enum class CreditKind { Font, SoundFont, Voice, Cards, Library };

struct Credit {
    CreditKind kind;
    const char* name;
    const char* use;
    const char* licence;
};

std::span<const Credit> Credits();

// The program's version as the title screen shows it.
inline constexpr const char* kProgramVersion = "5.7f";

} // namespace corvane::windows
