#include "MusicPlayerFluid.h"

namespace corvane {

namespace {

// The audio outputs tried, in order.
constexpr const char* kDrivers[] = {"pulseaudio", "alsa"};

} // namespace

FluidMusicPlayer::FluidMusicPlayer(std::vector<std::filesystem::path> soundFonts)
    : soundFonts_(std::move(soundFonts))
{
}

FluidMusicPlayer::~FluidMusicPlayer() = default;

void FluidMusicPlayer::Open(const std::filesystem::path& file)
{
    Stop();
    file_.clear();
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return;
    file_ = file;
    if (driver_) return; // the synthesiser and its output stay for the next tune
    synth_ = MusicSynth::Load(soundFonts_);
    if (!synth_) return;
    for (const char* name : kDrivers) {
        fluid_settings_setstr(synth_->settings(), "audio.driver", name);
        driver_.reset(new_fluid_audio_driver(synth_->settings(), synth_->synth()));
        if (driver_) return;
    }
    synth_.reset();
}

void FluidMusicPlayer::Start()
{
    if (!driver_ || file_.empty() || Playing()) return;
    // A player that has played to its end cannot be rewound reliably; a new one starts at the top.
    player_.reset();
    fluid::Player player(new_fluid_player(synth_->synth()));
    if (!player || fluid_player_add(player.get(), file_.c_str()) != FLUID_OK
        || fluid_player_play(player.get()) != FLUID_OK)
        return;
    player_ = std::move(player);
}

void FluidMusicPlayer::Stop()
{
    if (!player_) return;
    fluid_player_stop(player_.get());
    player_.reset();
    // The notes still held end with their release, as when a player lifts his hands.
    fluid_synth_all_notes_off(synth_->synth(), -1);
}

bool FluidMusicPlayer::Playing() const
{
    return player_ && !MusicSynth::TuneOver(player_.get());
}

} // namespace corvane
