/*
 * Picks the radio window's control rows for each dialog design. Aristocratic falls through to the
 * struct's defaults, and every design keeps the default icon position.
 */
#include "RadioPlacement.h"

namespace corvane::windows {

RadioPlacement RadioPlacementFor(DialogDesign shown)
{
    using D = DialogDesign;
    switch (shown) {
    case D::Concise:
        return {D::Concise, 340, 279, 48, 59, 159, 184, 209, 244};
    case D::Ribbons:
        return {D::Ribbons, 340, 325, 90, 105, 205, 230, 255, 290};
    case D::Purple:
        return {D::Purple, 340, 320, 0, 105, 205, 230, 255, 290};
    case D::Aristocratic:
        break;
    }
    return {};
}

DialogPictureNames RadioPictureNames()
{
    return {QStringLiteral("Radio"), QStringLiteral("GFormRadio"), 300};
}

} // namespace corvane::windows
