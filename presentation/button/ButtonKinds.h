// The kinds a card button is described by: colour scheme, natural height, style, glyph place.
#pragma once

namespace corvane {

enum class TColorSB { DRed, DGreen, DBlue, DNavy, DYellow, DViolet, DOrang, DCards };
inline constexpr int kColorSchemes = 8;

enum class THeightSB { D30, D45, D60 };

// Classic is the glossy look; Vela the new one chosen by the new-buttons option.
enum class ButtonStyle { Classic, Vela };

// Which pictures a height uses: the class of 30, 45 or 60 pixels, and whether the height is exactly
// that natural one (only then are the gradient rows and the fixed insets used).
enum class HeightClass { Other, H30, H45, H60 };

enum class GlyphLayout { Left, Right, Top, Bottom };

} // namespace corvane
