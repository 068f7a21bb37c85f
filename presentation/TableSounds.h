// How the table is heard: the built-in sounds and the spoken card names. The table hands a waiting
// sound its completion, so the game goes on only when the sound has ended.
#pragma once

#include <functional>

#include "engine/Card.h"
#include "engine/Sounds.h"

namespace corvane {

class TableSounds {
public:
    virtual ~TableSounds() = default;
    // Plays a sound; done runs when a waiting sound has ended, at once for the others.
    virtual void Play(Sound sound, std::function<void()> done) = 0;
    // Speaks a card's name, when a voice is there; never waits.
    virtual void SayCard(Card card) = 0;
};

// No sound at all: every sound is over as soon as it starts.
class SilentSounds final : public TableSounds {
public:
    void Play(Sound, std::function<void()> done) override { done(); }
    void SayCard(Card) override { }
};

} // namespace corvane
