// How the red source pictures and gradient rows become a colour scheme, lightened or not.
#pragma once

#include <QImage>
#include <QRgb>

#include "presentation/button/ButtonKinds.h"

namespace corvane {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A red source colour in the scheme (no lightening).
Rgb InScheme(Rgb source, TColorSB scheme);

// Each channel moved k percent (0..100) of the way to 255.
Rgb Lightened(Rgb colour, int k);

// A gradient row or a classic picture pixel: the scheme, then the lightening.
Rgb Recoloured(Rgb source, TColorSB scheme, int k);

// A pixel of a new-style picture: pixels far from pure red keep their colour under DCards and under
// lightening, and DCards maps a near-red pixel to its own purple.
Rgb RecolouredVela(Rgb source, TColorSB scheme, int k);

// The whole picture recoloured, alpha kept; DRed without lightening returns it untouched.
QImage RecolourPicture(const QImage& picture, TColorSB scheme, int k, ButtonStyle style);

} // namespace corvane
