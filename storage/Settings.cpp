/*
 * Maps between dialog design 1-4 and its two stored fields: design 4 is the flag alone, and header
 * styles 1 and 2 stand for designs 2 and 1.
 */
#include "Settings.h"

namespace corvane::storage {

int DialogDesign(const Settings& settings)
{
    if (settings.designFour) return 4;
    switch (settings.headerStyle) {
    case 1:
        return 2;
    case 3:
        return 3;
    default:
        return 1;
    }
}

void SetDialogDesign(Settings& settings, int design)
{
    settings.designFour = design == 4;
    // A design outside 1-4 clears designFour and keeps headerStyle; DialogDesign reads any style
    // but 1 or 3 as design 1.
    if (design == 1)
        settings.headerStyle = 2;
    else if (design == 2)
        settings.headerStyle = 1;
    else if (design == 3)
        settings.headerStyle = 3;
}

} // namespace corvane::storage
