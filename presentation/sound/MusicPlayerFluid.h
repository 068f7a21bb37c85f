// The tune played by FluidSynth with a General MIDI sound font to the audio output (PulseAudio, else
// ALSA). Without a sound font or an audio output it stays silent and says nothing.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "presentation/sound/MusicPlayer.h"
#include "presentation/sound/MusicPlayerHandles.h"
#include "presentation/sound/MusicPlayerSynth.h"

namespace corvane {

class FluidMusicPlayer final : public MusicPlayer {
public:
    // The audio outputs are FluidSynth's driver names, tried in order.
    explicit FluidMusicPlayer(std::vector<std::filesystem::path> soundFonts = MusicSynth::StandardSoundFonts(),
        std::vector<std::string> drivers = {"pulseaudio", "alsa"});
    ~FluidMusicPlayer() override;

    void Open(const std::filesystem::path& file) override;
    void Start() override;
    void Stop() override;
    bool Playing() const override;

    // True when a sound font loaded and an audio output opened.
    bool CanPlay() const { return driver_ != nullptr; }

private:
    std::vector<std::filesystem::path> soundFonts_;
    std::vector<std::string> drivers_;
    // The tune is kept as read when opened: saving the settings deletes its file, and the menu starts
    // it again long after.
    std::string tune_;
    // Freed in reverse: the player, then the output that drives the synth, then the synth.
    std::unique_ptr<MusicSynth> synth_;
    fluid::Driver driver_;
    fluid::Player player_;
};

} // namespace corvane
