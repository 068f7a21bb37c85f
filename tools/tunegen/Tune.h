// The built-in tune "MidiSong": a small folk waltz in E minor for flute, harp, guitar, bass, strings and
// light percussion, about a minute long. It ends on the tonic at the end of a full bar, so the menu can
// start it again at once and the dance goes on.
#pragma once

#include <cstdint>
#include <vector>

namespace corvane::tune {

// The tune as a Standard MIDI File.
std::vector<std::uint8_t> ComposeMidiSong();

} // namespace corvane::tune
