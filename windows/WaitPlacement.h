// Where the wait window's parts sit in each dialog design: numbers kept apart from the widgets.
#pragma once

#include <QPoint>

#include "DialogDesign.h"

namespace corvane::windows {

struct WaitPlacement {
    DialogDesign design = DialogDesign::Aristocratic;
    int clientWidth = 0;
    int clientHeight = 0;
    int headerHeight = 0; // 0: no header
    int linesTop = 0; // four lines of kWaitLineHeight, each up to two rows of text
    int buttonTop = 0; // Ok and Cancel
    QPoint iconAt {14, 16}; // design 4's turning icon
};

inline constexpr int kWaitWidth = 340;
inline constexpr int kWaitHeaderLeft = (kWaitWidth - 300) / 2;
inline constexpr int kWaitLineHeight = 40;
inline constexpr int kWaitButtonHeight = 30;

// Design 4 has no header and keeps design 3's lines under the pack's title.
WaitPlacement WaitPlacementFor(DialogDesign shown);

// The picture names of the wait window, for HeaderPicturesFor.
DialogPictureNames WaitPictureNames();

} // namespace corvane::windows
