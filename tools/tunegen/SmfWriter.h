// A small writer of Standard MIDI Files (format 1): tracks collect timed events, the writer sorts them
// and encodes delta times, chunk lengths and the end of each track.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvane::tune {

using Tick = std::uint32_t;

class SmfTrack {
public:
    explicit SmfTrack(std::string name);

    void Tempo(Tick at, int microsecondsPerQuarter);
    void TimeSignature(Tick at, int numerator, int denominatorPower);
    void KeySignature(Tick at, int sharps, bool minor);
    void Program(Tick at, int channel, int program);
    void Controller(Tick at, int channel, int controller, int value);
    // A note from `at` for `length` ticks.
    void Note(Tick at, Tick length, int channel, int key, int velocity);

    // The track chunk: the name first, events in time order (at one tick, releases before new notes),
    // the end of the track at `end` or after the last event.
    std::vector<std::uint8_t> Chunk(Tick end) const;

private:
    // Sort order at one tick: meta events, then controllers and programs, then releases, then notes.
    enum class Rank { Meta, Setup, NoteOff, NoteOn };
    struct Event {
        Tick at;
        Rank rank;
        std::vector<std::uint8_t> bytes;
    };
    void Add(Tick at, Rank rank, std::vector<std::uint8_t> bytes);

    std::string name_;
    std::vector<Event> events_;
};

// The whole file: a header chunk and the track chunks, every track ending at the same tick.
std::vector<std::uint8_t> WriteSmf(const std::vector<SmfTrack>& tracks, int ticksPerQuarter, Tick end);

// A variable-length quantity of the file format (7 bits a byte, the high bit on all but the last).
void AppendVarLen(std::vector<std::uint8_t>& out, std::uint32_t value);

} // namespace corvane::tune
