// The OK button every dialog ends with: "Button1", captioned in the window's language in the decor style,
// closing the window with accept. Design 4 draws on the graphics pack's black, so its button takes the
// card style.
#pragma once

#include <QDialog>

#include "DialogLook.h"

namespace corvane::windows {

TQelCardsButton* MakeOkButton(QDialog* window, const DialogLook& look, int fontHeight, DialogDesign shown = DialogDesign::Aristocratic);

// Gives the window the design's colour (none: the system's) and answers the palette of its texts.
QPalette WearColours(QDialog* window, const DialogColours& colours);

// The font of a style at a height and its percentage.
QFont StyleFont(QFont font, int height, int percent, bool bold);

} // namespace corvane::windows
