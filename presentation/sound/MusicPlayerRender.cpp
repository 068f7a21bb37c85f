/*
 * Renders a MIDI file offline into two float channels: a fresh synthesiser plays it under sample
 * timing, and blocks of at most 512 frames are written until the asked length or the tune's end.
 */
#include "MusicPlayerRender.h"

#include <cmath>

namespace corvane {

std::optional<RenderedTune> RenderTune(
    const std::filesystem::path& file, double seconds, const std::vector<std::filesystem::path>& soundFonts)
{
    const std::unique_ptr<MusicSynth> synth = MusicSynth::Load(soundFonts);
    if (!synth) return std::nullopt;
    // The player is driven by the samples written below: no audio device, no clock.
    fluid_settings_setstr(synth->settings(), "player.timing-source", "sample");
    const fluid::Player player(new_fluid_player(synth->synth()));
    if (!player || fluid_player_add(player.get(), file.c_str()) != FLUID_OK
        || fluid_player_play(player.get()) != FLUID_OK)
        return std::nullopt;

    constexpr int kBlock = 512;
    RenderedTune out;
    // For 2.5 seconds at 44100 Hz: lround(110250.0) gives 110250 frames per channel.
    const auto total = static_cast<std::size_t>(std::lround(seconds * out.sampleRate));
    out.left.reserve(total);
    out.right.reserve(total);
    float left[kBlock];
    float right[kBlock];
    while (out.left.size() < total) {
        if (MusicSynth::TuneOver(player.get())) {
            out.playedToEnd = true;
            break;
        }
        // The last block is shortened so the output never passes total: 110250 frames take 215
        // full blocks and one of 170.
        const int n = static_cast<int>(std::min<std::size_t>(kBlock, total - out.left.size()));
        if (fluid_synth_write_float(synth->synth(), n, left, 0, 1, right, 0, 1) != FLUID_OK) return std::nullopt;
        out.left.insert(out.left.end(), left, left + n);
        out.right.insert(out.right.end(), right, right + n);
    }
    return out;
}

} // namespace corvane
