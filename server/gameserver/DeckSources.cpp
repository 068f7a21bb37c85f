/*
 * Each source is a callable that deals a new Deck on every call.
 */
#include "DeckSources.h"

#include <memory>
#include <utility>

#include <sodium.h>

#include "engine/CardCodes.h"
#include "engine/Dealing.h"

namespace corvane::gameserver {

DeckSource SecureDeckSource()
{
    return [] {
        Deck deck;
        for (int i = 1; i <= 24; ++i)
            deck[i] = codes::kSlotOfNumber[i];
        // Only slots 1 to 24 are used; j is uniform in 1..i, so slot i swaps with itself or an
        // earlier slot.
        for (int i = 24; i > 1; --i) {
            const int j = 1 + static_cast<int>(randombytes_uniform(static_cast<std::uint32_t>(i)));
            std::swap(deck[i], deck[j]);
        }
        return deck;
    };
}

DeckSource SeededDeckSource(std::uint64_t seed)
{
    // Copies of the source share one generator, so together they continue one sequence.
    auto rng = std::make_shared<Rng>(seed);
    return [rng] { return Shuffle(*rng); };
}

} // namespace corvane::gameserver
