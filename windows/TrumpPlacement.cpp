/*
 * Gives the trump dialog's measures for each design and centres its four suit buttons.
 * Aristocratic falls through to the struct's defaults.
 */
#include "TrumpPlacement.h"

namespace corvane::windows {

TrumpPlacement TrumpPlacementFor(DialogDesign shown)
{
    using D = DialogDesign;
    switch (shown) {
    case D::Concise:
        return {D::Concise, 310, 232, 48, 58, 92, 186};
    case D::Ribbons:
        return {D::Ribbons, 310, 274, 90, 100, 134, 228};
    case D::Purple:
        return {D::Purple, 310, 274, 0, 100, 134, 228};
    case D::Aristocratic:
        break;
    }
    return {};
}

int SuitButtonLeft(const TrumpPlacement& at, int index)
{
    // The row is 4 * 64 + 3 * 12 = 292 wide. In the 310-wide window the first button starts at 9
    // and each next one 76 further.
    constexpr int row = 4 * kSuitButtonWidth + 3 * kSuitButtonGap;
    return (at.clientWidth - row) / 2 + index * (kSuitButtonWidth + kSuitButtonGap);
}

DialogPictureNames TrumpPictureNames()
{
    return {QStringLiteral("Trump"), QStringLiteral("GFormTrump"), 300};
}

} // namespace corvane::windows
