// A General MIDI synthesiser with its sound font loaded: what the tune is played and rendered with.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "presentation/sound/MusicPlayerHandles.h"

namespace corvane {

class MusicSynth {
public:
    static constexpr int kSampleRate = 44100;

    // The General MIDI sound fonts Debian installs, the fuller one first.
    static std::vector<std::filesystem::path> StandardSoundFonts();

    // A synthesiser with the first sound font that loads; none when none loads.
    static std::unique_ptr<MusicSynth> Load(const std::vector<std::filesystem::path>& soundFonts);

    // True once the player has reached the end of its file. FluidSynth itself reports the end only
    // when the last released note has died away, seconds later, which would leave a gap in the loop.
    static bool TuneOver(fluid_player_t* player);

    fluid_settings_t* settings() const { return settings_.get(); }
    fluid_synth_t* synth() const { return synth_.get(); }

private:
    MusicSynth(fluid::Settings settings, fluid::Synth synth);

    fluid::Settings settings_;
    fluid::Synth synth_; // after the settings: freed before them
};

} // namespace corvane
