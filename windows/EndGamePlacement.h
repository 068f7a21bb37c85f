// Where the end-of-game window's parts sit in each dialog design: numbers kept apart from the widgets.
#pragma once

#include <QRect>

#include "DialogDesign.h"

namespace corvane::windows {

struct EndGamePlacement {
    DialogDesign design = DialogDesign::Aristocratic;
    int clientWidth = 560;
    int clientHeight = 470;
    int headerHeight = 64; // 0 in design 4: its title is on the window picture
    QRect animation; // 100 x 200, left of the text
    QRect text; // the lines, centred in it
    QRect club; // the small club animation
    QRect button;
    QPoint iconAt {14, 16}; // design 4's turning icon
};

// The header stands in the middle of the window, as wide as the widest plate.
inline constexpr int kEndGameHeaderLeft = 5;

EndGamePlacement EndGamePlacementFor(DialogDesign shown);

// The picture names of the end-of-game window, for HeaderPicturesFor.
DialogPictureNames EndGamePictureNames();

} // namespace corvane::windows
