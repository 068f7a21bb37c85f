// The tune rendered offline, as fast as the processor allows: for tests and for listening to it
// without an audio device.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "presentation/sound/MusicPlayerSynth.h"

namespace corvane {

struct RenderedTune {
    int sampleRate = MusicSynth::kSampleRate;
    std::vector<float> left, right;
    bool playedToEnd = false; // the player finished within the time asked for

    double Seconds() const { return static_cast<double>(left.size()) / sampleRate; }
};

// Up to `seconds` of the MIDI file, stopping at its end (the last notes cut, as when it loops); none without a sound font
// or when the file cannot be played.
std::optional<RenderedTune> RenderTune(const std::filesystem::path& file, double seconds,
    const std::vector<std::filesystem::path>& soundFonts = MusicSynth::StandardSoundFonts());

} // namespace corvane
