// Turns pictures into the fixed-size opaque bitmaps of the small image class, and keys suit symbols.
#pragma once

#include <QImage>

namespace corvane {

inline constexpr QSize kSmallFaceSize {69, 94};
inline constexpr QSize kSmallTurnedSize {94, 69};
inline constexpr QSize kSmallSymbolSize {20, 20};
inline constexpr QSize kLargeSymbolSize {40, 40};
inline constexpr QRgb kSilver = 0xFFC0C0C0u; // RGB 192, 192, 192: transparent in small symbols

// An opaque bitmap of exactly that size; pictures of another size are resampled.
QImage ToBitmap(const QImage& picture, QSize size);

// A copy whose silver pixels are fully transparent.
QImage KeyOutSilver(const QImage& bitmap);

// Fills the area of the top-left pixel's colour that touches it with silver.
void FloodSilverFromCorner(QImage& bitmap);

} // namespace corvane
