// The built-in sounds as the program stores them: one wave file per resource name.
#pragma once

#include <QByteArray>
#include <QString>

namespace corvane {

// The wave file of a built-in sound ("WTasoKo", ...); empty for a name that is none.
QByteArray BuiltInSoundFile(const QString& name);

} // namespace corvane
