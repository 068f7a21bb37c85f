/*
 * Maps the shown dialog design to the count window's placement numbers; design 1 takes the
 * struct's own defaults.
 */
#include "CountPlacement.h"

namespace corvane::windows {

CountPlacement CountPlacementFor(DialogDesign shown)
{
    using D = DialogDesign;
    switch (shown) {
    case D::Concise:
        return {D::Concise, 420, 348, 60, 48, 56, 84, 302};
    case D::Ribbons:
        return {D::Ribbons, 420, 390, 60, 90, 98, 126, 344};
    case D::Purple:
        // The same rows as Ribbons, with headerHeight 0.
        return {D::Purple, 420, 390, 60, 0, 98, 126, 344};
    case D::Aristocratic:
        break;
    }
    // Design 1 ends here, with the defaults.
    return {};
}

DialogPictureNames CountPictureNames()
{
    return {QStringLiteral("Count"), QStringLiteral("GFormCount"), 300};
}

} // namespace corvane::windows
