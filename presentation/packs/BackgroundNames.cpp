/*
 * Builds background resource names from a picture 1..10, a colour variant 0..6 and a mode. It also
 * gives the window colour where no background is drawn. Both lookups index the two tables below by
 * variant, once InRange has accepted the numbers.
 */
#include "presentation/packs/BackgroundNames.h"

#include <array>

namespace corvane {

namespace {

// Variant codes and colours share one index, so they must stay in the same order.
constexpr std::array<const char*, kColourVariants> kVariants {"Gr", "Re", "Or", "Ye", "B1", "B2", "Fi"};
constexpr std::array<QRgb, kColourVariants> kColours {qRgb(0, 128, 0), qRgb(128, 0, 0), qRgb(128, 64, 0),
    qRgb(128, 128, 0), qRgb(0, 128, 128), qRgb(0, 0, 128), qRgb(128, 0, 128)};

bool InRange(int picture, int variant)
{
    return picture >= 1 && picture <= kBackgroundPictures && variant >= 0 && variant < kColourVariants;
}

} // namespace

bool IsBuiltInBackground(int picture, int variant)
{
    return picture == 2 && variant == 0;
}

QString BackgroundName(int picture, int variant, int mode)
{
    if (!InRange(picture, variant)) return {};
    // Only mode 1 uses the name without "B".
    const QString size = mode == 1 ? QString() : QStringLiteral("B");
    if (IsBuiltInBackground(picture, variant)) return QStringLiteral("FonG") + size;
    // For example, picture 7, variant 4, in a mode other than 1 gives "Fon07B1B".
    return QStringLiteral("Fon%1").arg(picture, 2, 10, QLatin1Char('0')) + QLatin1String(kVariants[variant])
        + size;
}

QColor WindowColour(int picture, int variant, bool graphicsDesign)
{
    if (graphicsDesign) return QColor(120, 0, 200);
    // Out-of-range numbers, picture 0 among them, fall back to green.
    if (!InRange(picture, variant)) return QColor(0, 128, 0);
    return QColor(kColours[variant]);
}

} // namespace corvane
