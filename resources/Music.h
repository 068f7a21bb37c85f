#pragma once

#include <QByteArray>

namespace corvane {

// The built-in tune, the resource ":/music/MidiSong" (a Standard MIDI File); empty when it is missing.
QByteArray MidiSong();

} // namespace corvane
