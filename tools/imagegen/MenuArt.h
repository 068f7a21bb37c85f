// The menu screen's pictures, one drawing function a family; addMenuScreenPictures adds them all.
#pragma once

#include "ImageSet.h"

namespace imagegen {

// "GifMenu1" and "GifMenu2": the animated side pictures.
void addMenuAnimations(ImageSet& set);
// "GCandleL", "GCandleR" and the flame strip "GFlames".
void addCandelabra(ImageSet& set);
// The link icons, the account lamps, the help and tournament icons and the panel medals.
void addMenuIcons(ImageSet& set);
// The straps "Elite" and "Net__" with the language codes.
void addMenuStraps(ImageSet& set);
// The radio icon's shelf, set and lamps, and the music player's buttons.
void addRadioPictures(ImageSet& set);

} // namespace imagegen
