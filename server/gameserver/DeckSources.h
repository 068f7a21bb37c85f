// Where a table's decks come from: a cryptographically strong shuffle for real play, or a seeded one so a
// test plays the same deals every time.
#pragma once

#include <cstdint>

#include "TableGame.h"

namespace corvane::gameserver {

// Fisher-Yates over libsodium's unbiased random numbers.
DeckSource SecureDeckSource();
// The engine's own shuffle from this seed: the same seed gives the same decks in the same order.
DeckSource SeededDeckSource(std::uint64_t seed);

} // namespace corvane::gameserver
