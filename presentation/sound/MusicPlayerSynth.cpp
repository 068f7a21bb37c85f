/*
 * Builds FluidSynth's settings and synthesiser together and keeps them only once a sound font
 * loads; the live player and the offline renderer both judge a tune's end through TuneOver.
 */
#include "MusicPlayerSynth.h"

namespace corvane {

std::vector<std::filesystem::path> MusicSynth::StandardSoundFonts()
{
    return {
        "/usr/share/sounds/sf2/FluidR3_GM.sf2", // fluid-soundfont-gm
        "/usr/share/sounds/sf2/TimGM6mb.sf2", // timgm6mb-soundfont
        "/usr/share/sounds/sf2/default-GM.sf2", // whatever the system chose
    };
}

bool MusicSynth::TuneOver(fluid_player_t* player)
{
    // Any status other than playing, such as done or stopped, counts as over.
    if (fluid_player_get_status(player) != FLUID_PLAYER_PLAYING) return true;
    const int total = fluid_player_get_total_ticks(player);
    // With no known total of ticks only the status decides; otherwise reaching the last tick ends
    // the tune.
    return total > 0 && fluid_player_get_current_tick(player) >= total;
}

MusicSynth::MusicSynth(fluid::Settings settings, fluid::Synth synth)
    : settings_(std::move(settings))
    , synth_(std::move(synth))
{
}

std::unique_ptr<MusicSynth> MusicSynth::Load(const std::vector<std::filesystem::path>& soundFonts)
{
    fluid::Settings settings(new_fluid_settings());
    if (!settings) return nullptr;
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    // The default gain leaves a General MIDI piece very quiet; this keeps its peaks below full scale.
    fluid_settings_setnum(settings.get(), "synth.gain", 0.6);
    fluid::Synth synth(new_fluid_synth(settings.get()));
    if (!synth) return nullptr;
    for (const auto& font : soundFonts) {
        std::error_code error;
        // A missing path is skipped and the next font tried; the first font that loads wins, with
        // its presets reset.
        if (!std::filesystem::is_regular_file(font, error)) continue;
        if (fluid_synth_sfload(synth.get(), font.c_str(), 1) != FLUID_FAILED)
            return std::unique_ptr<MusicSynth>(new MusicSynth(std::move(settings), std::move(synth)));
    }
    return nullptr;
}

} // namespace corvane
