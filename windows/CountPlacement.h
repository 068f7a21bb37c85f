// Where the general count window's parts sit in each dialog design: numbers kept apart from the widgets.
#pragma once

#include <QPoint>

#include "DialogDesign.h"

namespace corvane::windows {

struct CountPlacement {
    DialogDesign design = DialogDesign::Aristocratic;
    int clientWidth = 420;
    int clientHeight = 364;
    int headerLeft = 60;
    int headerHeight = 64; // 0: no header
    int headingTop = 72;
    int rowsTop = 100; // seven rows of kCountRowHeight
    int buttonTop = 318;
    QPoint iconAt {14, 16}; // design 4's turning icon
};

inline constexpr int kCountRowHeight = 30;
inline constexpr int kCountMargin = 15;
inline constexpr int kCountValueWidth = 90;

// Design 4 has no header and keeps design 3's rows under the pack's title.
CountPlacement CountPlacementFor(DialogDesign shown);

// The picture names of the general count window, for HeaderPicturesFor.
DialogPictureNames CountPictureNames();

} // namespace corvane::windows
