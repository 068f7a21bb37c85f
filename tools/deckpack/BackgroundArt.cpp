/*
 * Builds the table backgrounds. One of ten pattern functions first computes each picture as two
 * per-pixel float layers: a light level and a gold coverage. Colourise then turns those layers
 * into a colour image once per colour variant. The patterns set the light pixel by pixel through
 * EachPixel from seeded value noise, and some then paint over the layers with QPainter, through
 * PaintShade, which multiplies the light, or PaintGold, which raises the gold. All shapes are
 * scaled by k, the width over 1920, so they keep their proportions at any output width. The noise
 * and painting run once per picture and are shared by all seven colourings.
 */
#include "tools/deckpack/BackgroundArt.h"

#include "tools/deckpack/SuitShapes.h"
#include "tools/imagegen/Paint.h"

#include <QPainter>
#include <algorithm>
#include <functional>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace deckart {

namespace {

// The variant's colour at full light; the window colours of the variants, brightened.
QColor VariantColour(int variant)
{
    // std::array indexing is unchecked, so variant must lie in 0..6.
    static const std::array<QColor, 7> colours {QColor(30, 150, 60), QColor(170, 30, 35), QColor(200, 100, 20),
        QColor(190, 165, 30), QColor(20, 160, 170), QColor(30, 50, 160), QColor(130, 40, 150)};
    return colours[variant];
}

// Smooth value noise in 0..1 over a lattice of the given cell size.
class Noise {
public:
    // The seed enters every lattice hash, so Noise objects with different seeds give unrelated
    // fields.
    explicit Noise(std::uint32_t seed)
        : seed_(seed)
    {
    }

    // One lattice cell is one unit of x and y, so callers set the feature size by dividing their
    // coordinates. The four corner values are blended bilinearly, with the offsets eased by Smooth
    // so the slope stays continuous across cell edges. Example: at (2.5, 0), tx is 0.5 and ty is
    // 0, so the result lies midway between Lattice(2,0) and Lattice(3,0).
    double At(double x, double y) const
    {
        // floor rather than int truncation puts negative coordinates in the right cell: -0.5
        // belongs to cell -1, not 0.
        const double fx = std::floor(x), fy = std::floor(y);
        const int ix = int(fx), iy = int(fy);
        const double tx = Smooth(x - fx), ty = Smooth(y - fy);
        const double a = Lattice(ix, iy), b = Lattice(ix + 1, iy), c = Lattice(ix, iy + 1), d = Lattice(ix + 1, iy + 1);
        // Equal to lerp(lerp(a,b,tx), lerp(c,d,tx), ty), so the result stays in 0..1.
        return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
    }

    // Octaves summed, each twice as fine and half as strong.
    double Fractal(double x, double y, int octaves) const
    {
        // Dividing by the summed weights keeps the result in 0..1 for any octave count. With 3
        // octaves the total is 1 + 0.5 + 0.25 = 1.75.
        double sum = 0, weight = 1, total = 0;
        for (int i = 0; i < octaves; ++i) {
            sum += At(x, y) * weight;
            total += weight;
            // A factor slightly off 2 keeps the finer lattices from lining up with the coarser
            // ones.
            x *= 2.03;
            y *= 2.03;
            weight *= 0.5;
        }
        return sum / total;
    }

private:
    // Smoothstep 3t² − 2t³ is 0 at 0 and 1 at 1, with zero slope at both ends. For example, t =
    // 0.25 gives 0.15625.
    static double Smooth(double t) { return t * t * (3 - 2 * t); }
    double Lattice(int x, int y) const
    {
        // Unsigned arithmetic wraps modulo 2^32, so negative cells and overflow are well defined.
        // The multiply and xor-shift steps spread neighbouring cells to unrelated values.
        std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed_ * 2246822519u;
        h = (h ^ (h >> 13)) * 1274126177u;
        // Only the low 16 bits are kept, giving 65536 levels that map onto 0..1 inclusive.
        return ((h ^ (h >> 16)) & 0xffff) / 65535.0;
    }
    std::uint32_t seed_;
};

// A picture as light (0 dark .. 1 bright) and a gold layer (0 none .. 1 gold) per pixel.
struct Layers {
    // Both vectors are row-major with width*height entries, indexed y*width + x.
    int width, height;
    std::vector<float> light, gold;
    // Light starts at mid grey and gold at none, so any pixel a pattern never touches keeps those
    // values.
    Layers(int w, int h)
        : width(w), height(h), light(std::size_t(w) * h, 0.5f), gold(std::size_t(w) * h, 0.f)
    {
    }
};

// Lets the painter draw into the gold layer: what is painted white there becomes gold.
void PaintGold(Layers& layers, const std::function<void(QPainter&)>& draw)
{
    QImage mask(layers.width, layers.height, QImage::Format_Grayscale8);
    mask.fill(0);
    {
        // The painter draws on black, so after conversion white strokes become 255 and antialiased
        // edges become partial values, giving edge pixels partial gold.
        QImage argb(layers.width, layers.height, QImage::Format_ARGB32_Premultiplied);
        argb.fill(Qt::black);
        QPainter p(&argb);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
        // The painter is ended before the image is converted, so every stroke is in argb when it
        // is read.
        p.end();
        mask = argb.convertToFormat(QImage::Format_Grayscale8);
    }
    // Taking the max keeps gold from earlier calls; painting can add gold but never remove it.
    for (int y = 0; y < layers.height; ++y) {
        const uchar* row = mask.constScanLine(y);
        for (int x = 0; x < layers.width; ++x)
            layers.gold[std::size_t(y) * layers.width + x] = std::max(layers.gold[std::size_t(y) * layers.width + x], row[x] / 255.f);
    }
}

// Multiplies the light by a painted shade: white keeps it, grey darkens it.
void PaintShade(Layers& layers, const std::function<void(QPainter&)>& draw)
{
    // The image starts white, so unpainted pixels multiply light by 1 and stay unchanged. A
    // grey-200 fill scales light by 200/255, about 0.78.
    QImage argb(layers.width, layers.height, QImage::Format_ARGB32_Premultiplied);
    argb.fill(Qt::white);
    QPainter p(&argb);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    const QImage grey = argb.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < layers.height; ++y) {
        const uchar* row = grey.constScanLine(y);
        for (int x = 0; x < layers.width; ++x)
            layers.light[std::size_t(y) * layers.width + x] *= row[x] / 255.f;
    }
}

// Overwrites every light value with f at pixel coordinates and leaves gold untouched. Any earlier
// PaintShade result is therefore lost, so this must run first on the same layers.
template <typename F>
void EachPixel(Layers& layers, F f)
{
    for (int y = 0; y < layers.height; ++y)
        for (int x = 0; x < layers.width; ++x)
            layers.light[std::size_t(y) * layers.width + x] = float(f(double(x), double(y)));
}

// The pictures work in a 1920-wide frame whatever their size, so both sizes look alike.
void Sun(Layers& l, double k)
{
    // r is measured in 1920-frame units. Light falls from 1.05 by 1/1300 per unit, and 24 rays add
    // up to 0.12, fading in over the first 200 units. Example: at r = 650 in a ray trough the
    // value is 1.05 − 0.5 = 0.55.
    const double cx = l.width / 2.0, cy = l.height * 0.45;
    EachPixel(l, [&](double x, double y) {
        const double dx = x - cx, dy = y - cy, r = std::hypot(dx, dy) / k;
        const double a = std::atan2(dy, dx);
        const double rays = 0.5 + 0.5 * std::cos(a * 24);
        return std::clamp(1.05 - r / 1300 + 0.12 * rays * std::min(1.0, r / 200), 0.15, 1.0);
    });
}

void Felt(Layers& l, double k, const Noise& n)
{
    EachPixel(l, [&](double x, double y) {
        // Fibre noise has cells of 3 units and mottle noise cells of 180; the +20 makes the mottle
        // sample a different region of the same noise field.
        const double fibre = n.Fractal(x / k / 3.0, y / k / 3.0, 3);
        const double mottle = n.Fractal(x / k / 180.0 + 20, y / k / 180.0, 3);
        // dx and dy run from −1 to 1, so the vignette is 1 at the centre and 1 − 0.35 = 0.65 in
        // the corners.
        const double dx = (x / l.width - 0.5) * 2, dy = (y / l.height - 0.5) * 2;
        const double vignette = 1 - 0.35 * (dx * dx + dy * dy) / 2;
        return (0.62 + 0.14 * (fibre - 0.5) + 0.22 * (mottle - 0.5)) * vignette;
    });
}

// Works only in fractions of width and height, so it needs neither k nor noise.
void Gradient(Layers& l)
{
    EachPixel(l, [&](double x, double y) {
        const double t = (x / l.width * 0.6 + y / l.height * 0.4);
        const double dx = x / l.width - 0.35, dy = y / l.height - 0.3;
        // t runs from 0 at the top left to 1 at the bottom right, and a Gaussian highlight sits at
        // 35% across and 30% down. At the bottom-right corner this gives 0.95 − 0.55 + about 0.001
        // ≈ 0.40.
        return std::clamp(0.95 - 0.55 * t + 0.25 * std::exp(-(dx * dx + dy * dy) * 6), 0.2, 1.0);
    });
}

void Cloth(Layers& l, double k, const Noise& n)
{
    EachPixel(l, [&](double x, double y) {
        const double u = x / k, v = y / k;
        const double warp = std::sin(u * 1.2) * std::sin(v * 0.15), weft = std::sin(v * 1.2) * std::sin(u * 0.15);
        // The weave alternates in a checkerboard of 2.6-unit squares, with the horizontal sine
        // stripe in one square and the vertical one in the next.
        const bool over = (int(u / 2.6) + int(v / 2.6)) % 2 == 0;
        const double weave = over ? 0.5 + 0.5 * std::fabs(std::sin(u * 1.2)) : 0.5 + 0.5 * std::fabs(std::sin(v * 1.2));
        return 0.5 + 0.2 * weave + 0.03 * (warp + weft) + 0.15 * (n.Fractal(u / 60, v / 60, 3) - 0.5);
    });
}

void Carpet(Layers& l, double k, const Noise& n)
{
    EachPixel(l, [&](double x, double y) {
        const double u = x / k, v = y / k;
        // For non-negative u and v, cu and cv are the offsets from the centre of a 160-unit tile,
        // so |cu| + |cv| is a diamond distance. Bands of 26 units alternate 9 units at 0.78 with
        // 17 units at 0.55.
        const double cu = std::fmod(u, 160) - 80, cv = std::fmod(v, 160) - 80;
        const double lozenge = std::fabs(cu) + std::fabs(cv);
        const double ring = std::fmod(lozenge, 26) < 9 ? 0.78 : 0.55;
        return ring + 0.08 * (n.Fractal(u / 2, v / 2, 2) - 0.5);
    });
    PaintGold(l, [&](QPainter& p) {
        p.scale(k, k);
        p.setPen(QPen(Qt::white, 2.5));
        // The star centres sit at 80 + 160n, the same tile centres as the lozenges. The loops run
        // one tile past the edge so that partly visible tiles are drawn.
        for (double u = 80; u < l.width / k + 80; u += 160)
            for (double v = 80; v < l.height / k + 80; v += 160)
                p.drawPath(imagegen::starPath(QPointF(u, v), 14, 6, 8));
    });
}

void Wood(Layers& l, double k, const Noise& n)
{
    EachPixel(l, [&](double x, double y) {
        const double u = x / k, v = y / k;
        // Planks are 140 units tall. Each plank shifts its grain sample by 937 units and its fine
        // noise by its index, so neighbouring planks differ; the top 3 units of each plank are
        // darkened to 0.45 as a seam.
        const int plank = int(v / 140);
        const double shift = plank * 937.0;
        const double grain = n.Fractal((u + shift) / 400, v / 25, 4);
        const double rings = 0.5 + 0.5 * std::sin((grain * 14 + v / 30) * 3.1);
        const double seam = std::fmod(v, 140) < 3 ? 0.45 : 1.0;
        return (0.45 + 0.3 * rings + 0.15 * n.Fractal(u / 3, v / 40 + plank, 2)) * seam;
    });
}

void Casino(Layers& l, double k, const Noise& n)
{
    // Felt runs first because it fills every light pixel through EachPixel and would erase any
    // shading painted before it.
    Felt(l, k, n);
    PaintGold(l, [&](QPainter& p) {
        p.scale(k, k);
        const double w = l.width / k, h = l.height / k;
        p.setPen(QPen(Qt::white, 6));
        p.setBrush(Qt::NoBrush);
        // Two gold rails are inset 90/70 and 110/90 units from the edges. The rects are w − 180
        // and w − 220 wide, so both narrow in from each side equally.
        p.drawRoundedRect(QRectF(90, 70, w - 180, h - 140), 360, 360);
        p.setPen(QPen(Qt::white, 2));
        p.drawRoundedRect(QRectF(110, 90, w - 220, h - 180), 340, 340);
    });
    PaintShade(l, [&](QPainter& p) {
        p.scale(k, k);
        const double w = l.width / k;
        // The four suit signs sit 100 units apart around the centre, at w/2 − 150, −50, +50 and
        // +150.
        for (int i = 0; i < 4; ++i)
            p.fillPath(SuitSign(SuitSigns::French, kSuits[i], QPointF(w / 2 - 150 + i * 100, 140), 50), QColor(200, 200, 200));
    });
}

void Pattern(Layers& l, double k, const Noise& n)
{
    EachPixel(l, [&](double x, double y) { return 0.62 + 0.06 * (n.Fractal(x / k / 90, y / k / 90, 3) - 0.5); });
    PaintShade(l, [&](QPainter& p) {
        p.scale(k, k);
        int i = 0;
        // Rows are 80 units apart and odd rows start at 70 instead of 30, a 40-unit stagger. The
        // suit index (int(u/80) + row) % 4 steps along a row and shifts one per row: row 0 at u =
        // 110 gives 1, and row 1 at u = 70 gives 0 + 1 = 1.
        for (double v = 30; v < l.height / k + 60; v += 80, ++i)
            for (double u = (i % 2 ? 70 : 30); u < l.width / k + 60; u += 80)
                p.fillPath(SuitSign(SuitSigns::French, kSuits[(int(u / 80) + i) % 4], QPointF(u, v), 26), QColor(215, 215, 215));
    });
}

void Silk(Layers& l, double k, const Noise& n)
{
    EachPixel(l, [&](double x, double y) {
        const double u = x / k, v = y / k;
        // The noise warp adds up to 6 radians, bending the diagonal bands. Squaring the sheen
        // narrows its highlights, and the small sin(v*1.5) term adds fine horizontal stripes.
        const double warp = n.Fractal(u / 500, v / 500, 3) * 6;
        const double sheen = 0.5 + 0.5 * std::sin(u / 160 + v / 300 + warp);
        return 0.45 + 0.5 * sheen * sheen + 0.02 * std::sin(v * 1.5);
    });
}

void Ornament(Layers& l, double k, const Noise& n)
{
    EachPixel(l, [&](double x, double y) { return 0.55 + 0.05 * (n.Fractal(x / k / 4, y / k / 4, 2) - 0.5); });
    // A damask: a large flower of petals and scrolls repeated on a half-drop.
    auto motif = [](QPainter& p, QPointF c, double s) {
        // Each petal is drawn after a further 45° turn, and save/restore keeps those rotations
        // from accumulating across petals.
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(c);
            p.rotate(i * 45);
            QPainterPath petal;
            petal.moveTo(0, -8 * s);
            petal.cubicTo(14 * s, -30 * s, 6 * s, -52 * s, 0, -60 * s);
            petal.cubicTo(-6 * s, -52 * s, -14 * s, -30 * s, 0, -8 * s);
            p.drawPath(petal);
            p.drawEllipse(QPointF(0, -70 * s), 4 * s, 4 * s);
            p.restore();
        }
        p.drawEllipse(c, 9 * s, 9 * s);
    };
    PaintShade(l, [&](QPainter& p) {
        p.scale(k, k);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 190, 190));
        int i = 0;
        // A half-drop grid: rows are 180 units apart, and odd rows are shifted by 100, half the
        // 200-unit spacing. The loops start at 0 and run 200 units past the edge so that motifs
        // cut by the border are drawn.
        for (double v = 0; v < l.height / k + 200; v += 180, ++i)
            for (double u = (i % 2 ? 100 : 0); u < l.width / k + 200; u += 200)
                motif(p, QPointF(u, v), 1.0);
    });
    PaintGold(l, [&](QPainter& p) {
        p.scale(k, k);
        p.setPen(QPen(Qt::white, 1.2));
        p.setBrush(Qt::NoBrush);
        int i = 0;
        // The same grid as the shade pass, so each gold ring outlines the 9-unit centre disc of a
        // motif.
        for (double v = 0; v < l.height / k + 200; v += 180, ++i)
            for (double u = (i % 2 ? 100 : 0); u < l.width / k + 200; u += 200)
                p.drawEllipse(QPointF(u, v), 9, 9);
    });
}

QImage Colourise(const Layers& l, QColor base)
{
    const QColor gold(212, 175, 80);
    QImage image(l.width, l.height, QImage::Format_RGB32);
    for (int y = 0; y < l.height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < l.width; ++x) {
            const std::size_t i = std::size_t(y) * l.width + x;
            // Light can leave 0..1 (Felt, for example, is not clamped), so it is clamped before
            // colouring.
            const double t = std::clamp(double(l.light[i]), 0.0, 1.0);
            // Dark shades keep the hue; the brightest lift towards a soft highlight.
            const double lift = std::max(0.0, t - 0.8) * 1.2;
            auto channel = [&](int c, int g) {
                // The base channel is scaled by 0.25..1.3 with the light, plus up to 0.096 of the
                // remaining way to white. Gold then replaces it in proportion to coverage, at
                // 70..100% brightness. Example: green 150 at t = 0.5 with no gold gives 150 ×
                // 0.775 ≈ 116.
                const double v = c * (0.25 + 1.05 * t) + (255 - c) * lift * 0.4;
                return int(std::clamp(v * (1 - l.gold[i]) + g * l.gold[i] * (0.7 + 0.3 * t), 0.0, 255.0));
            };
            row[x] = qRgb(channel(base.red(), gold.red()), channel(base.green(), gold.green()),
                channel(base.blue(), gold.blue()));
        }
    }
    return image;
}

} // namespace

std::array<QImage, 7> DrawBackgroundVariants(int picture, QSize size)
{
    Layers layers(size.width(), size.height());
    // k relates output pixels to the 1920-wide design frame; a 960-wide output gives k = 0.5.
    const double k = size.width() / 1920.0;
    // The seed depends only on the picture, so each picture gets its own noise and renders the
    // same every time. Picture 2, for example, gets seed 69.
    const Noise noise(std::uint32_t(picture * 31 + 7));
    switch (picture) {
    case 1: Sun(layers, k); break;
    case 2: Felt(layers, k, noise); break;
    case 3: Gradient(layers); break;
    case 4: Cloth(layers, k, noise); break;
    case 5: Carpet(layers, k, noise); break;
    case 6: Wood(layers, k, noise); break;
    case 7: Casino(layers, k, noise); break;
    case 8: Pattern(layers, k, noise); break;
    case 9: Silk(layers, k, noise); break;
    // Every number outside 1..9, including 10, draws the Ornament.
    default: Ornament(layers, k, noise); break;
    }
    std::array<QImage, 7> variants;
    for (int variant = 0; variant < 7; ++variant)
        variants[variant] = Colourise(layers, VariantColour(variant));
    return variants;
}

} // namespace deckart
