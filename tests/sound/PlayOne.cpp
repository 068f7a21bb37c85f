// corvane-play-one <name> [repeats]: plays a built-in sound through PlaySoundRes to the system's audio
// output, waiting for it to end, and exits. Exit code 3 when there is no audio device.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include <QCoreApplication>
#include <QTimer>

#include "presentation/sound/AudioSinkOutput.h"
#include "presentation/sound/BuiltInSounds.h"
#include "presentation/sound/PlaySoundRes.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: corvane-play-one <name> [repeats]\n");
        return 2;
    }
    const auto* entry = std::find_if(corvane::kSounds.begin(), corvane::kSounds.end(),
        [&](const corvane::SoundEntry& e) { return QLatin1String(e.resource) == QLatin1String(argv[1]); });
    if (entry == corvane::kSounds.end()) {
        std::fprintf(stderr, "corvane-play-one: no sound named %s\n", argv[1]);
        return 2;
    }
    corvane::AudioSinkOutput output;
    if (!output.HasDevice()) {
        std::fprintf(stderr, "corvane-play-one: no audio device\n");
        return 3;
    }
    corvane::PlaySoundRes sounds(output, {});
    if (!sounds.Loaded(entry->sound)) return 1;
    const int length = static_cast<int>(
        corvane::ReadWave(corvane::BuiltInSoundFile(QLatin1String(entry->resource)))->DurationMs());
    int left = argc == 3 ? std::atoi(argv[2]) : 1;
    // A waiting sound ends when the player says so; one that does not wait is given its length.
    const int gap = entry->mode == corvane::SoundMode::Waiting ? 0 : length;
    std::function<void()> next = [&] {
        if (left-- <= 0) {
            // The device's buffer still holds the end of the sound.
            QTimer::singleShot(300, &app, &QCoreApplication::quit);
            return;
        }
        sounds.Play(entry->sound, [&] { QTimer::singleShot(gap, next); });
    };
    QTimer::singleShot(0, next);
    return app.exec();
}
