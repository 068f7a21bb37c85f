/*
 * Stateless arithmetic and look-ups for the menu's radio parts: the scale thresholds, the boxes in
 * window pixels, and the names of the pictures.
 */
#include "presentation/radio/rules/MenuRadioPlaces.h"

#include <cmath>

namespace corvane::radio {

namespace {

// Halves go to the even neighbour, as everywhere in the menu's arithmetic.
int RoundHalfEven(double v)
{
    // nearbyint rounds in the current rounding mode, which by default is to nearest with halves to
    // even: 2.5 gives 2, and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

bool ShowsRadioIcon(double scale)
{
    return scale >= kRadioIconScale;
}

bool ShowsMusicButtons(bool available, double scale, bool titleOver)
{
    return available && scale >= kMusicButtonScale && titleOver;
}

IconBox RadioIconPlace(const RadioIconNeighbours& n)
{
    // Example: with button6Right 300 and rightPictureLeft 700 the centre is 500, and 500 - 110
    // gives left 390.
    const int left = RoundHalfEven((n.button6Right + n.rightPictureLeft) / 2.0 - kRadioIconWidth / 2.0);
    // Example: with clientHeight 600 and button5Bottom 400 the centre is 500, and 500 - 62.5 =
    // 437.5 rounds to the even 438.
    const int top = RoundHalfEven((n.clientHeight + n.button5Bottom) / 2.0 - kRadioIconHeight / 2.0);
    return {left, top, kRadioIconWidth, kRadioIconHeight};
}

RadioLamp LampOf(const TRadio& radio)
{
    // A radio that cannot be used shows the no-radio lamp, whatever Enabled says.
    if (!radio.CanUse) return RadioLamp::NoRadio;
    return radio.Enabled ? RadioLamp::On : RadioLamp::Off;
}

std::string_view LampPicture(RadioLamp lamp)
{
    switch (lamp) {
    case RadioLamp::On:
        return "GRadioG";
    case RadioLamp::Off:
        return "GRadioR";
    case RadioLamp::NoRadio:
        break;
    }
    return "GRadioB";
}

std::string_view SwitchPicture(bool on)
{
    return on ? "RRADIO_MAING" : "RRADIO_MAINR";
}

IconBox MusicButtonPlace(MusicButtonKind button, int clientHeight)
{
    // The buttons stand 65 pixels apart: 61 wide with a 4 pixel gap. The enum's values start at 1,
    // so one is subtracted to index this array.
    constexpr int kLefts[] = {10, 75, 140};
    return {kLefts[static_cast<int>(button) - 1], clientHeight - kMusicButtonLift, kMusicButtonSide,
        kMusicButtonSide};
}

std::string_view MusicButtonPicture(MusicButtonKind button, bool playing)
{
    switch (button) {
    case MusicButtonKind::PlayPause:
        return playing ? "MP_Pause" : "MP_Play";
    case MusicButtonKind::Next:
        return "MP_Next";
    case MusicButtonKind::Volume:
        break;
    }
    return "MP_Volume";
}

int PressedShift(bool pressed)
{
    return pressed ? 1 : 0;
}

} // namespace corvane::radio
