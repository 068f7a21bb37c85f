// The edge pictures of the card button: a rounded left and right end and a 2-pixel middle slice for
// each natural height, in the classic and the new style, all in red (the button recolours them).
#include "Families.h"
#include "Paint.h"

#include "presentation/button/ButtonGeometry.h"
#include "presentation/button/Gradients.h"

#include <algorithm>
#include <cmath>

namespace imagegen {

namespace {

using corvane::ButtonStyle;
using corvane::EdgePart;
using corvane::HeightClass;

QColor Mix(QColor a, QColor b, double t)
{
    return mix(a, b, std::clamp(t, 0.0, 1.0));
}

// The classic body colour of a row: the button's own gradient, so ends and middle meet without a seam.
QColor ClassicRow(HeightClass c, int y)
{
    const auto rows = corvane::GradientRows(c);
    const auto& rgb = rows[std::clamp<std::size_t>(std::size_t(y), 0, rows.size() - 1)];
    return QColor(rgb.r, rgb.g, rgb.b);
}

// The new style: a flat sail of near-red with a white gleam at the top and a dark seam, so that the
// gleam and the seam (far from red) keep their colour when the button is lightened or in card colours.
QColor VelaRow(int y, int rows)
{
    const double t = double(y) / std::max(1, rows - 1);
    if (y == 0 || y == rows - 1) return QColor(70, 0, 0);
    if (t < 0.22) return Mix(QColor(255, 255, 255), QColor(255, 90, 90), t / 0.22);
    return Mix(QColor(250, 40, 40), QColor(196, 0, 0), (t - 0.22) / 0.78);
}

QColor RowColour(ButtonStyle style, HeightClass c, int y, int rows)
{
    return style == ButtonStyle::Classic ? ClassicRow(c, y) : VelaRow(y, rows);
}

// How much of a pixel lies inside the rounded end (0..1), by 4 x 4 samples, and how close the pixel is
// to the rim (for the outline). The end is the left half of a rounded rectangle of corner radius r.
struct Cover {
    double inside = 0;
    double rim = 0;
};

Cover CoverAt(int x, int y, int width, int height, double r)
{
    int in = 0;
    int nearRim = 0;
    for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
            const double px = x + (sx + 0.5) / 4;
            const double py = y + (sy + 0.5) / 4;
            const double cx = std::max(0.0, r - px);
            const double cy = py < r ? r - py : py > height - r ? py - (height - r) : 0.0;
            const double d = cx > 0 && cy > 0 ? std::hypot(cx / r, cy / r) : 0.0;
            if (d > 1.0) continue;
            ++in;
            // Within about 1.3 pixels of the curve.
            if (cx > 0 && cy > 0 && (1.0 - d) * r < 1.3) ++nearRim;
        }
    }
    (void)width;
    return {in / 16.0, nearRim / 16.0};
}

QImage End(ButtonStyle style, int natural, bool right)
{
    const HeightClass c = corvane::NaturalClass(natural);
    const int width = corvane::EdgeWidth(natural);
    const int height = natural - 1;
    const double r = style == ButtonStyle::Classic ? width : width + 0.5;
    QImage image = newCanvas(width, height);
    const QColor rim = style == ButtonStyle::Classic ? QColor(128, 0, 0) : QColor(70, 0, 0);
    for (int y = 0; y < height; ++y) {
        const QColor body = RowColour(style, c, y, height);
        for (int x = 0; x < width; ++x) {
            const Cover cover = CoverAt(x, y, width, height, r);
            if (cover.inside <= 0) continue;
            QColor colour = Mix(body, rim, cover.rim / std::max(cover.inside, 1e-9));
            // The straight left edge carries the rim too.
            if (x == 0) colour = rim;
            colour.setAlphaF(float(cover.inside));
            image.setPixelColor(right ? width - 1 - x : x, y, colour);
        }
    }
    return image;
}

QImage Slice(ButtonStyle style, int natural)
{
    const HeightClass c = corvane::NaturalClass(natural);
    const int height = natural - 1;
    QImage image = newCanvas(2, height);
    for (int y = 0; y < height; ++y) {
        const QColor colour = RowColour(style, c, y, height);
        image.setPixelColor(0, y, colour);
        image.setPixelColor(1, y, colour);
    }
    return image;
}

} // namespace

void addButtonEdges(ImageSet& set)
{
    for (const ButtonStyle style : {ButtonStyle::Classic, ButtonStyle::Vela}) {
        for (const int natural : {30, 45, 60}) {
            set.add(corvane::EdgePictureName(natural, style, EdgePart::Left), FileKind::Png, End(style, natural, false));
            set.add(corvane::EdgePictureName(natural, style, EdgePart::Right), FileKind::Png, End(style, natural, true));
            set.add(corvane::EdgePictureName(natural, style, EdgePart::Middle), FileKind::Png, Slice(style, natural));
        }
    }
}

} // namespace imagegen
