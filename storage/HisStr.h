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

struct HisStr {
    std::string HName; // code page 1251
    int HKon = 0; // games
    int HRes = 0; // result
    double HRei = 0; // rating
    std::uint8_t Ac = GameKind::Local;

    bool operator==(const HisStr&) const = default;
};

} // namespace corvane::storage
