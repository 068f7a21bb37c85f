// What a dialog takes from the settings as it opens: design, language, fonts, buttons, and where the
// graphics pack's pictures come from.
#pragma once

#include <cmath>

#include <QFont>

#include "DialogButtons.h"
#include "DialogDesign.h"

namespace corvane::windows {

struct DialogLook {
    int design = 1; // the dialog design setting, 1-4
    int language = 0;
    QFont serif; // the family of the "serif" style
    QFont decor; // the family of the "decor" style
    DialogButtons buttons;
    GraphicsPictures graphics; // none: the graphics pack counts as missing
    int serifPercent = 100; // the styles' size percentages, 50-150
    int decorPercent = 100;
};

// A font height of a style at its percentage, halves to even, as everywhere in the program.
inline int StyleHeight(int height, int percent)
{
    return static_cast<int>(std::nearbyint(height * percent / 100.0));
}

} // namespace corvane::windows
