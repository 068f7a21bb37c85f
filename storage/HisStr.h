// One game of the history: the record the end of a game passes to the history file.
#pragma once

#include <cstdint>
#include <string>

namespace corvane::storage {

// The kinds of game, the values of `Ac`.
namespace GameKind {
inline constexpr std::uint8_t Local = 0; // against the computer
inline constexpr std::uint8_t Account = 1; // under a service account
inline constexpr std::uint8_t Tourney = 2; // online tournament
inline constexpr std::uint8_t Net = 3; // LAN
} // namespace GameKind

// What helped the player in a game: such games stay out of the top tens. Marked in the type mark's
// second character, which every reader takes as filler.
enum class GameAid : std::uint8_t { None, Hints, Expert, HintsAndExpert };

struct HisStr {
    std::string HName; // code page 1251
    int HKon = 0; // games
    int HRes = 0; // result
    double HRei = 0; // rating
    std::uint8_t Ac = GameKind::Local;
    GameAid aid = GameAid::None;

    bool operator==(const HisStr&) const = default;
};

} // namespace corvane::storage
