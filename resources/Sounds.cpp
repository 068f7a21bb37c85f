#include "Sounds.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initCorvaneSounds()
{
    Q_INIT_RESOURCE(corvane_sounds);
}

namespace corvane {

void InitSounds()
{
    initCorvaneSounds();
}

} // namespace corvane
