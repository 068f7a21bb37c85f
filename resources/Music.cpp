#include "Music.h"

#include <QFile>

// Q_INIT_RESOURCE must be used outside any namespace; registering again is harmless.
static void initCorvaneMusic()
{
    Q_INIT_RESOURCE(corvane_music);
}

namespace corvane {

QByteArray MidiSong()
{
    initCorvaneMusic();
    QFile file(QStringLiteral(":/music/MidiSong"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

} // namespace corvane
