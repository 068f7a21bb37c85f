/*
 * Turns the red source colours of pictures and gradient rows into a colour scheme by permuting or
 * scaling channels, then moves them towards white by the lighten percentage. RecolourPicture
 * applies the classic or Vela rule to every pixel and keeps alpha.
 */
#include "presentation/button/Recolour.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

int Round(double v)
{
    return static_cast<int>(std::lround(v));
}

bool FarFromRed(Rgb c)
{
    const double dr = c.r - 255.0;
    // Distance from pure red (255, 0, 0): white is about 360.6 away, so it counts as far.
    return std::sqrt(dr * dr + double(c.g) * c.g + double(c.b) * c.b) >= 180.0;
}

} // namespace

Rgb InScheme(Rgb s, TColorSB scheme)
{
    switch (scheme) {
    case TColorSB::DRed: return s;
    case TColorSB::DGreen: return {s.g, s.r, s.b};
    case TColorSB::DBlue: return {s.b, s.r, s.r};
    case TColorSB::DNavy: return {s.b, s.g, s.r};
    case TColorSB::DYellow: return {s.r, s.r, s.b};
    case TColorSB::DViolet: return {s.r, s.g, s.r};
    case TColorSB::DOrang: {
        // Only pixels whose red exceeds both green and blue turn orange. Example (200, 40, 40): b
        // = 28, g = 28 + round(68.8) = 97, giving (200, 97, 28).
        if (!(s.g < s.r && s.b < s.r)) return s;
        const int b = Round(0.7 * s.b);
        return {s.r, b + Round(0.4 * (s.r - b)), b};
    }
    case TColorSB::DCards: return {Round(0.7 * s.r), 0, s.r};
    }
    return s;
}

Rgb Lightened(Rgb c, int k)
{
    k = std::clamp(k, 0, 100);
    if (k == 0) return c;
    // Example: k = 50, v = 100 gives 100 + 77.5 = 177.5, rounded to 178.
    const auto up = [k](int v) { return Round(v + (255 - v) * k / 100.0); };
    return {up(c.r), up(c.g), up(c.b)};
}

Rgb Recoloured(Rgb source, TColorSB scheme, int k)
{
    return Lightened(InScheme(source, scheme), k);
}

Rgb RecolouredVela(Rgb source, TColorSB scheme, int k)
{
    const bool far = FarFromRed(source);
    Rgb c = source;
    if (scheme == TColorSB::DCards) {
        if (!far) c = {Round(0.6 * source.r), Round(0.7 * source.g), source.r};
    } else {
        c = InScheme(source, scheme);
    }
    // Far pixels keep the scheme colour without lightening.
    return far ? c : Lightened(c, k);
}

QImage RecolourPicture(const QImage& picture, TColorSB scheme, int k, ButtonStyle style)
{
    // k below zero also returns early, as Lightened would clamp it to 0.
    if (picture.isNull() || (scheme == TColorSB::DRed && k <= 0)) return picture;
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            const Rgb source {qRed(p), qGreen(p), qBlue(p)};
            const Rgb c = style == ButtonStyle::Vela ? RecolouredVela(source, scheme, k)
                                                     : Recoloured(source, scheme, k);
            line[x] = qRgba(c.r, c.g, c.b, qAlpha(p));
        }
    }
    return out;
}

} // namespace corvane
