// Names of the table backgrounds and the window colour seen where no background is drawn.
#pragma once

#include <QColor>
#include <QString>

namespace corvane {

inline constexpr int kBackgroundPictures = 10; // pictures 1..10; 0 is none
inline constexpr int kColourVariants = 7;

// Picture 2 in variant 0 is built into the program.
bool IsBuiltInBackground(int picture, int variant);

// "Fon" + two-digit picture + variant code + "B" outside mode 1, e.g. "Fon07B1B";
// the built-in one is "FonG" / "FonGB". Empty for picture 0 or numbers out of range.
QString BackgroundName(int picture, int variant, int mode);

// The graphics design's background, from its own pack.
inline QString GraphicsBackgroundName()
{
    return QStringLiteral("BGLilu");
}

// The window colour by variant; green without a picture, violet with the graphics design.
QColor WindowColour(int picture, int variant, bool graphicsDesign);

} // namespace corvane
