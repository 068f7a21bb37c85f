#include "HelpResources.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initCorvaneHelp()
{
    Q_INIT_RESOURCE(corvane_help);
}

namespace corvane {

void InitHelp()
{
    initCorvaneHelp();
}

} // namespace corvane
