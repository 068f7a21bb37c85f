// Where the speed window's controls sit in each dialog design, and how fast its icon turns: the
// numbers of the window, kept apart from the widgets so that they are checked without a screen.
#pragma once

#include "DialogDesign.h"

namespace corvane::windows {

struct SpeedPlacement {
    DialogDesign design = DialogDesign::Aristocratic;
    int clientWidth = 310;
    int clientHeight = 275;
    int headerHeight = 64; // 0: no header
    int panelTop = 70; // the red bar
    int imageTop = 85;
    int labelTop = 95;
    int trackTop = 135;
    int digitsTop = 175;
    int buttonTop = 220;
};

// The window in the design it shows (see ShownDialogDesign); design 4 has no header, bar or picture
// and keeps design 1's rows under the pack's window picture.
SpeedPlacement SpeedPlacementFor(DialogDesign shown);

// The picture names of the speed window, for HeaderPicturesFor.
DialogPictureNames SpeedPictureNames();

// The built-in picture of `Image1`, 128 x 128.
inline constexpr const char* kSpeedPicture = "GSpeedCard";
// The graphics pack's turning icon of design 4 and where it turns.
inline constexpr const char* kSpeedIcon = "GIcon48Speed";
inline constexpr int kSpeedIconX = 55;
inline constexpr int kSpeedIconY = 138;

// The speed kept within 1-6; anything else reads as the default 4.
int UsableSpeed(int speed);

// Milliseconds between the icon's frames at a speed: the higher the speed, the faster it turns.
int IconIntervalMs(int speed);

} // namespace corvane::windows
