// Where the header, the body and the button row of a plain dialog sit in each dialog design: the
// windows whose content is one block under the header (history, about). Numbers apart from widgets.
#pragma once

#include <QPoint>

#include "DialogDesign.h"

namespace corvane::windows {

struct BodyPlacement {
    DialogDesign design = DialogDesign::Aristocratic;
    int clientWidth = 0;
    int clientHeight = 0;
    int headerLeft = 0; // the 300-wide header stands in the middle
    int headerHeight = 64; // 0: no header
    int bodyTop = 72;
    int buttonTop = 0;
    QPoint iconAt {14, 16}; // design 4's turning icon
};

// A window `clientWidth` wide whose body is `bodyHeight` high and whose button row `buttonHeight`;
// design 4 has no header and keeps design 3's rows under the pack's title.
BodyPlacement BodyPlacementFor(DialogDesign shown, int clientWidth, int bodyHeight, int buttonHeight);

// The header of these windows: the narrow plate and ribbon.
inline constexpr int kBodyHeaderWidth = 300;

} // namespace corvane::windows
