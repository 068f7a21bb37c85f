/*
 * Writes one of the program's built-in sounds, byte for byte, to a WAV file. The name must be
 * followed by exactly "--out" and a non-empty path. An empty result from BuiltInSoundFile means no
 * such sound.
 */
#include <cstdio>

#include <QFile>
#include <QSaveFile>

#include "RenderCommands.h"
#include "presentation/sound/BuiltInSounds.h"

namespace corvane::render {

namespace {

int Usage(const char* why)
{
    std::fprintf(stderr, "corvane-render sound: %s\nusage: corvane-render sound <name> --out <file.wav>\n", why);
    return 2;
}

} // namespace

// sound <name> --out <file.wav>: the built-in sound exactly as the program stores it.
int SoundFile(const std::vector<std::string>& args)
{
    if (args.size() != 3 || args[1] != "--out" || args[2].empty()) return Usage("expected <name> --out <file.wav>");
    const QString name = QString::fromStdString(args[0]);
    const QByteArray wave = BuiltInSoundFile(name);
    if (wave.isEmpty()) {
        std::fprintf(stderr, "corvane-render sound: no built-in sound named '%s'\n", args[0].c_str());
        return 2;
    }
    QSaveFile out(QString::fromStdString(args[2]));
    // QSaveFile replaces the target only when commit succeeds, after every byte has been written;
    // a short write or a failed open leaves the target as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(wave) != wave.size() || !out.commit()) {
        std::fprintf(stderr, "corvane-render sound: cannot write %s\n", args[2].c_str());
        return 1;
    }
    return 0;
}

} // namespace corvane::render
