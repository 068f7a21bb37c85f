#include "Images.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initCorvaneImages()
{
    Q_INIT_RESOURCE(corvane_images);
}

namespace corvane {

void InitImages()
{
    initCorvaneImages();
}

} // namespace corvane
