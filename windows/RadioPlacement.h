// Where the radio window's controls go in each dialog design (1-4).
#pragma once

#include <QPoint>

#include "DialogDesign.h"

namespace corvane::windows {

struct RadioPlacement {
    DialogDesign design = DialogDesign::Aristocratic;
    int clientWidth = 340;
    int clientHeight = 295;
    int headerHeight = 64; // 0: no header
    int picturesTop = 75; // the switch and the logo
    int countriesTop = 175;
    int stationsTop = 200;
    int volumeTop = 225;
    int okTop = 260;
    QPoint iconAt {14, 16}; // design 4's turning icon
};

// The plate of design 1 stands at (15, 0).
inline constexpr int kRadioHeaderLeft = 15;

// Design 4 has no header and keeps design 3's rows under the pack's window picture.
RadioPlacement RadioPlacementFor(DialogDesign shown);

// The picture names of the radio window, for HeaderPicturesFor.
DialogPictureNames RadioPictureNames();

} // namespace corvane::windows
