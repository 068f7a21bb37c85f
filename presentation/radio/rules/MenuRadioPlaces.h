// Where the radio icon and the music buttons sit on the menu, when they are shown, and which pictures
// they show. Plain arithmetic over the menu's own places.
#pragma once

#include <string_view>

#include "presentation/radio/rules/TRadio.h"

namespace corvane::radio {

struct IconBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const IconBox&) const = default;
};

inline constexpr int kRadioIconWidth = 220;
inline constexpr int kRadioIconHeight = 125;
// Inside the icon: the shelf, and the set with its lamp (or the window's switch picture) over it.
inline constexpr int kShelfTop = 71;
inline constexpr int kSetLeft = 37;
inline constexpr int kSetTop = 6;

// The icon needs a window scaled at least this much, the music buttons at least the second.
inline constexpr double kRadioIconScale = 1.6;
inline constexpr double kMusicButtonScale = 1.5;

bool ShowsRadioIcon(double scale);
bool ShowsMusicButtons(bool available, double scale, bool titleOver);

// The menu's places the icon is put between (window pixels).
struct RadioIconNeighbours {
    int clientHeight = 0;
    int button5Bottom = 0; // the last player button
    int button6Right = 0; // "New Player"
    int rightPictureLeft = 0; // the right animated picture
};

// Centred across the gap between "New Player" and the right animated picture, and vertically between
// the last player button and the bottom of the window.
IconBox RadioIconPlace(const RadioIconNeighbours& n);

enum class RadioLamp { NoRadio, Off, On };

RadioLamp LampOf(const TRadio& radio);
std::string_view LampPicture(RadioLamp lamp);
// The radio pack's switch picture for a state, which the window also puts over the icon's lamp.
std::string_view SwitchPicture(bool on);

enum class MusicButtonKind { PlayPause = 1, Next = 2, Volume = 3 };

inline constexpr int kMusicButtonSide = 61;
inline constexpr int kMusicButtonLift = 70; // from the window's bottom edge
// The volume's number on the third button: its baseline box starts this far down.
inline constexpr int kVolumeTextTop = 23;

IconBox MusicButtonPlace(MusicButtonKind button, int clientHeight);
std::string_view MusicButtonPicture(MusicButtonKind button, bool playing);
// A pressed button's picture moves one pixel right and down.
int PressedShift(bool pressed);

} // namespace corvane::radio
