/*
 * Computes the wait dialog's layout from the header height of the shown design, stacking the
 * lines, the buttons and the bottom margin below it.
 */
#include "WaitPlacement.h"

namespace corvane::windows {

namespace {

constexpr int kGap = 10;
constexpr int kButtonsToBottom = 12;

int HeaderHeightOf(DialogDesign shown)
{
    return HeaderPicturesFor(shown, WaitPictureNames(), {}).height;
}

} // namespace

WaitPlacement WaitPlacementFor(DialogDesign shown)
{
    WaitPlacement at;
    at.design = shown;
    at.clientWidth = kWaitWidth;
    at.headerHeight = HeaderHeightOf(shown);
    // Design 4 hides the header but keeps the room the pack's title takes in design 3.
    const int header = shown == DialogDesign::Purple ? HeaderHeightOf(DialogDesign::Ribbons) : at.headerHeight;
    at.linesTop = header + kGap;
    // Example: a header 64 high puts the lines at 74 and the buttons at 74 + 160 + 10 = 244, so
    // the client height is 244 + 30 + 12 = 286.
    at.buttonTop = at.linesTop + 4 * kWaitLineHeight + kGap;
    at.clientHeight = at.buttonTop + kWaitButtonHeight + kButtonsToBottom;
    return at;
}

DialogPictureNames WaitPictureNames()
{
    return {QStringLiteral("Wait"), QStringLiteral("GFormWait"), 300};
}

} // namespace corvane::windows
