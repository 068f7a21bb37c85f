/*
 * Computes a plain dialog's vertical layout: the header's height by design, the body under it and
 * the button row under the body, each followed by an 8-pixel gap, with the header centred across
 * the width.
 */
#include "BodyPlacement.h"

namespace corvane::windows {

namespace {

constexpr int kGap = 8;

int HeaderHeight(DialogDesign design)
{
    switch (design) {
    case DialogDesign::Concise:
        return 48;
    case DialogDesign::Ribbons:
        return 90;
    case DialogDesign::Purple:
        return 0;
    case DialogDesign::Aristocratic:
        break;
    }
    // Aristocratic, and any value outside the enumeration, gets 64.
    return 64;
}

} // namespace

BodyPlacement BodyPlacementFor(DialogDesign shown, int clientWidth, int bodyHeight, int buttonHeight)
{
    BodyPlacement at;
    at.design = shown;
    at.clientWidth = clientWidth;
    // For example, a width of 400 gives (400 - 300) / 2 = 50.
    at.headerLeft = (clientWidth - kBodyHeaderWidth) / 2;
    at.headerHeight = HeaderHeight(shown);
    // Design 4's title is on the window picture, where design 3's ribbon would be.
    at.bodyTop
        = (shown == DialogDesign::Purple ? HeaderHeight(DialogDesign::Ribbons) : at.headerHeight) + kGap;
    at.buttonTop = at.bodyTop + bodyHeight + kGap;
    // For example, Ribbons with a body of 100 and buttons of 30 gives bodyTop 98, buttonTop 206
    // and clientHeight 244.
    at.clientHeight = at.buttonTop + buttonHeight + kGap;
    return at;
}

} // namespace corvane::windows
