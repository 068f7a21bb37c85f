// corvane-play-one <name> [repeats] [--measure <input>]: plays a built-in sound through PlaySoundRes to
// the system's audio output, waiting for it to end, and exits. Exit code 3 when there is no audio device.
// --measure also listens to an input that hears the output and prints when the first sound was heard,
// counted from the moment it was asked for: "sound start: <ms> ms".
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>

#include <QCoreApplication>
#include <QTimer>

#include "MonitorListener.h"
#include "presentation/sound/AudioSinkOutput.h"
#include "presentation/sound/BuiltInSounds.h"
#include "presentation/sound/PlaySoundRes.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool measure = argc > 2 && std::strcmp(argv[argc - 2], "--measure") == 0;
    const int args = measure ? argc - 2 : argc;
    if (args < 2 || args > 3) {
        std::fprintf(stderr, "usage: corvane-play-one <name> [repeats] [--measure <input>]\n");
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
    std::optional<corvane::MonitorListener> listener;
    if (measure) {
        listener.emplace(QByteArray(argv[argc - 1]));
        if (!listener->Listening()) {
            std::fprintf(stderr, "corvane-play-one: no input %s to listen to\n", argv[argc - 1]);
            return 3;
        }
    }
    const int length = static_cast<int>(
        corvane::ReadWave(corvane::BuiltInSoundFile(QLatin1String(entry->resource)))->DurationMs());
    int left = args == 3 ? std::atoi(argv[2]) : 1;
    // A waiting sound ends when the player says so; one that does not wait is given its length.
    const int gap = entry->mode == corvane::SoundMode::Waiting ? 0 : length;
    std::function<void()> next = [&] {
        if (left-- <= 0) {
            // The device's buffer still holds the end of the sound.
            QTimer::singleShot(300, &app, &QCoreApplication::quit);
            return;
        }
        if (listener) listener->MarkAsked();
        sounds.Play(entry->sound, [&] { QTimer::singleShot(gap, next); });
    };
    // The listener settles before the first sound, so its own start is not counted.
    QTimer::singleShot(measure ? 300 : 0, next);
    const int code = app.exec();
    if (listener) {
        const auto heard = listener->FirstHeardAfterAsked();
        if (!heard) {
            std::printf("sound start: not heard\n");
            return 1;
        }
        std::printf("sound start: %.1f ms\n", heard->count() / 1000.0);
    }
    return code;
}
