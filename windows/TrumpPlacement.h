// Where the trump-choice window's parts sit in each dialog design: numbers kept apart from the widgets.
#pragma once

#include <QPoint>

#include "DialogDesign.h"

namespace corvane::windows {

struct TrumpPlacement {
    DialogDesign design = DialogDesign::Aristocratic;
    int clientWidth = 310;
    int clientHeight = 248;
    int headerHeight = 64; // 0: no header
    int promptTop = 74;
    int suitsTop = 108; // four kSuitButtonWidth x kSuitButtonHeight buttons side by side
    int passTop = 202;
    QPoint iconAt {14, 16}; // design 4's turning icon
};

inline constexpr int kTrumpHeaderLeft = 5;
inline constexpr int kSuitButtonWidth = 64;
inline constexpr int kSuitButtonHeight = 80;
inline constexpr int kSuitButtonGap = 12;

// Design 4 has no header and keeps design 3's rows under the pack's title.
TrumpPlacement TrumpPlacementFor(DialogDesign shown);

// The left edge of suit button 0-3, the four centred in the window.
int SuitButtonLeft(const TrumpPlacement& at, int index);

// The picture names of the trump-choice window, for HeaderPicturesFor.
DialogPictureNames TrumpPictureNames();

} // namespace corvane::windows
