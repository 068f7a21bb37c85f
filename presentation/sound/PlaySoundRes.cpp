/*
 * Plays built-in waves, decoded once at construction, and spoken cards through one PcmOutput; a
 * waiting sound parks its done callback until a single-shot timer for its length fires or the next
 * sound cuts it.
 */
#include "presentation/sound/PlaySoundRes.h"

#include "presentation/sound/BuiltInSounds.h"

#include <utility>

namespace corvane {

PlaySoundRes::PlaySoundRes(PcmOutput& output, Setup setup)
    : output_(output)
    , setup_(std::move(setup))
    , voice_(setup_.packs)
{
    // Each table entry fills the slot indexed by its sound; an empty slot makes Play run done at
    // once.
    for (const SoundEntry& entry : kSounds)
        waves_[static_cast<std::size_t>(entry.sound)]
            = ReadWave(BuiltInSoundFile(QString::fromLatin1(entry.resource)));
    end_.setSingleShot(true);
    end_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&end_, &QTimer::timeout, [this] { Finish(); });
}

void PlaySoundRes::Play(Sound sound, std::function<void()> done)
{
    const auto& wave = waves_[static_cast<std::size_t>(sound)];
    // A missing soundOn callback counts as sound on.
    if (!wave || (setup_.soundOn && !setup_.soundOn())) {
        done();
        return;
    }
    Start(*wave, SoundInfo(sound).mode, std::move(done));
}

void PlaySoundRes::SayCard(Card card)
{
    const int language = setup_.language ? setup_.language() : 0;
    if (const auto spoken = voice_.Read(card, language)) Start(*spoken, SoundMode::NotWaiting, [] { });
}

void PlaySoundRes::Start(const PcmSound& pcm, SoundMode mode, std::function<void()> done)
{
    // Cutting first runs the old waiting callback before the new sound starts.
    Finish();
    if (!output_.Start(pcm) || mode == SoundMode::NotWaiting) {
        done();
        return;
    }
    // The sound's own length is what the table waits, whatever the device reports about its buffers.
    waiting_ = std::move(done);
    end_.start(static_cast<int>(pcm.DurationMs()));
}

void PlaySoundRes::Finish()
{
    end_.stop();
    if (!waiting_) return;
    // Taken out first: the table may start the next sound from inside.
    const auto done = std::exchange(waiting_, nullptr);
    done();
}

} // namespace corvane
