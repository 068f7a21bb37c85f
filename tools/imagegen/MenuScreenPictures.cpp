/*
 * Adds the menu screen's pictures to the set by calling five adders in turn.
 */
#include "Families.h"
#include "MenuArt.h"

namespace imagegen {

void addMenuScreenPictures(ImageSet& set)
{
    addMenuAnimations(set);
    addCandelabra(set);
    addMenuIcons(set);
    addMenuStraps(set);
    addRadioPictures(set);
}

} // namespace imagegen
