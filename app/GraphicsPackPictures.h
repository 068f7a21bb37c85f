// The dialogs' reader of the graphics pack "QelCGraph1.dll": each read opens the pack where the
// locator finds it, so a pack put there or taken away counts at the next window.
#pragma once

#include "presentation/packs/PackLocator.h"
#include "windows/DialogDesign.h"

namespace corvane {

windows::GraphicsPictures GraphicsPackPictures(PackLocator packs);

} // namespace corvane
