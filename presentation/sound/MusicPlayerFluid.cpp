#include "MusicPlayerFluid.h"

#include <fstream>
#include <iterator>

namespace corvane {

namespace {

// A tune file of more than this is not ours.
constexpr std::uintmax_t kLargestTune = 1 << 20;

std::string ReadTune(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return {};
    const auto size = std::filesystem::file_size(file, error);
    if (error || size == 0 || size > kLargestTune) return {};
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return in.bad() ? std::string() : bytes;
}

} // namespace

FluidMusicPlayer::FluidMusicPlayer(std::vector<std::filesystem::path> soundFonts, std::vector<std::string> drivers)
    : soundFonts_(std::move(soundFonts))
    , drivers_(std::move(drivers))
{
}

FluidMusicPlayer::~FluidMusicPlayer() = default;

void FluidMusicPlayer::Open(const std::filesystem::path& file)
{
    Stop();
    tune_ = ReadTune(file);
    if (tune_.empty() || driver_) return; // the synthesiser and its output stay for the next tune
    synth_ = MusicSynth::Load(soundFonts_);
    if (!synth_) return;
    for (const std::string& name : drivers_) {
        fluid_settings_setstr(synth_->settings(), "audio.driver", name.c_str());
        driver_.reset(new_fluid_audio_driver(synth_->settings(), synth_->synth()));
        if (driver_) return;
    }
    synth_.reset();
}

void FluidMusicPlayer::Start()
{
    if (!driver_ || tune_.empty() || Playing()) return;
    // A player that has played to its end cannot be rewound reliably; a new one starts at the top.
    player_.reset();
    fluid::Player player(new_fluid_player(synth_->synth()));
    if (!player || fluid_player_add_mem(player.get(), tune_.data(), tune_.size()) != FLUID_OK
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
