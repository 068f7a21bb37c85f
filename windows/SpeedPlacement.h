// Where the speed window's controls sit in each dialog design, and how fast its icon turns: the
// numbers of the window, kept apart from the widgets so that they are checked without a screen.
#pragma once

namespace corvane::windows {

struct SpeedPlacement {
    int design = 1; // the design actually shown
    int clientWidth = 310;
    int clientHeight = 275;
    int headerHeight = 64;
    int panelTop = 70; // the red bar
    int imageTop = 85;
    int labelTop = 95;
    int trackTop = 135;
    int digitsTop = 175;
    int buttonTop = 220;
};

// Designs 1-3 as laid out; design 4 draws everything from the graphics pack, and without the pack's
// window picture (or for a design out of range) the window shows design 1.
SpeedPlacement SpeedPlacementFor(int design, bool packPictureLoaded);

// The speed kept within 1-6; anything else reads as the default 4.
int UsableSpeed(int speed);

// Milliseconds between the icon's frames at a speed: the higher the speed, the faster it turns.
int IconIntervalMs(int speed);

} // namespace corvane::windows
