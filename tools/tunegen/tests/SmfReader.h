// A strict reader of Standard MIDI Files for the tests: it walks every chunk and event and reports the
// first thing that is wrong, so a test sees exactly what a player would trip over.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace corvane::tune::testing {

struct SmfNote {
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    int channel = 0;
    int key = 0;
    int velocity = 0;
};

struct SmfTrackInfo {
    std::string name;
    std::uint32_t endTick = 0;
    std::vector<int> programs; // by channel order of appearance
    std::vector<SmfNote> notes;
};

struct SmfInfo {
    int format = -1;
    int division = 0;
    std::vector<SmfTrackInfo> tracks;
    std::map<std::uint32_t, int> tempos; // tick -> microseconds per quarter
    std::optional<std::string> error;

    std::uint32_t LastTick() const;
    double Seconds(std::uint32_t tick) const;
};

SmfInfo ReadSmf(const std::vector<std::uint8_t>& bytes);

} // namespace corvane::tune::testing
