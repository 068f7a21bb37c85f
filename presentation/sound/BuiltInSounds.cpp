#include "presentation/sound/BuiltInSounds.h"

#include <QFile>

#include "presentation/packs/ResourceNames.h"
#include "resources/Sounds.h"

namespace corvane {

QByteArray BuiltInSoundFile(const QString& name)
{
    static const bool registered = (InitSounds(), true);
    Q_UNUSED(registered);
    // A plain word only, so no name can reach another resource folder.
    if (!IsPlainResourceName(name)) return {};
    QFile file(QStringLiteral(":/sounds/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace corvane
