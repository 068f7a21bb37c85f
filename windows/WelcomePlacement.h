// Where the welcome window's parts sit in each dialog design, for the offline form and the taller LAN
// form: numbers kept apart from the widgets.
#pragma once

#include <QPoint>

#include "DialogDesign.h"

namespace corvane::windows {

enum class WelcomeForm { Offline, Lan };

struct WelcomePlacement {
    DialogDesign design = DialogDesign::Aristocratic;
    WelcomeForm form = WelcomeForm::Offline;
    int clientWidth = 0;
    int clientHeight = 0;
    int headerHeight = 0; // 0: no header
    int pictureTop = 0; // "GPw", kWelcomePictureSide square at the left
    int rowsTop = 0; // the name, password and repeat rows, kWelcomeRowStep apart
    int lanTop = 0; // the LAN form's block of kWelcomeLanHeight; 0 in the offline form
    int messageTop = 0; // Label4
    int buttonTop = 0; // Ok and Cancel
    QPoint iconAt {14, 16}; // design 4's turning icon
};

inline constexpr int kWelcomeWidth = 480;
inline constexpr int kWelcomeHeaderLeft = (kWelcomeWidth - 300) / 2;
inline constexpr int kWelcomeMargin = 12;
inline constexpr int kWelcomePictureSide = 64;
inline constexpr int kWelcomeRowStep = 32;
inline constexpr int kWelcomeRowHeight = 24;
inline constexpr int kWelcomeLanHeight = 214;
inline constexpr int kWelcomeMessageHeight = 22;
inline constexpr int kWelcomeButtonHeight = 30;

// Design 4 has no header and keeps design 3's rows under the pack's title.
WelcomePlacement WelcomePlacementFor(DialogDesign shown, WelcomeForm form);

// The picture names of the welcome window: one title for both forms, a window picture of each size.
DialogPictureNames WelcomePictureNames(WelcomeForm form);

} // namespace corvane::windows
