// The table's sounds heard for real: the built-in waves, preloaded so a sound starts with its effect, and
// the spoken card names of the voice pack. One sound at a time: a new one cuts the one playing, and a cut
// waiting sound counts as ended.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QTimer>

#include "presentation/TableSounds.h"
#include "presentation/sound/PcmOutput.h"
#include "presentation/sound/VoiceReader.h"

namespace corvane {

class PlaySoundRes final : public TableSounds {
public:
    struct Setup {
        std::function<bool()> soundOn; // the sound setting, read at every sound
        std::function<int()> language; // the interface language, read at every spoken card
        PackLocator packs = PackLocator::Standard();
    };

    PlaySoundRes(PcmOutput& output, Setup setup);

    PlaySoundRes(const PlaySoundRes&) = delete;
    PlaySoundRes& operator=(const PlaySoundRes&) = delete;

    // In the sound's own mode; with the sound setting off, or no output, done runs at once.
    void Play(Sound sound, std::function<void()> done) override;
    // Whatever the sound setting says; silent without the voice pack. Never waits.
    void SayCard(Card card) override;

    // Whether a built-in sound was found and read.
    bool Loaded(Sound sound) const { return waves_[static_cast<std::size_t>(sound)].has_value(); }

private:
    void Start(const PcmSound& pcm, SoundMode mode, std::function<void()> done);
    // The waiting sound playing now is over (ended or cut): the table goes on.
    void Finish();

    PcmOutput& output_;
    Setup setup_;
    VoiceReader voice_;
    std::array<std::optional<PcmSound>, kSounds.size()> waves_;
    QTimer end_;
    std::function<void()> waiting_;
};

} // namespace corvane
