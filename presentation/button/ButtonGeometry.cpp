/*
 * Computes the sizes and places of a card button's parts from its height and width: which picture
 * class a height draws from, how wide its ends are drawn, where the glyph, caption and focus mark
 * go, and the focus colour. Heights of exactly 30, 45 or 60 take fixed numbers through ByClass.
 * Any other height derives its numbers from the drawn end width, which scales the class's end
 * picture width by height over class height. The functions share no state and are called by the
 * painter on each paint.
 */
#include "presentation/button/ButtonGeometry.h"

#include <cmath>

namespace corvane {

namespace {

int Round(double v)
{
    // std::lround rounds halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
    return static_cast<int>(std::lround(v));
}

// Class 1..3 fixed numbers, picked by the natural class; nullopt-like -1 for Other.
int ByClass(HeightClass c, int h30, int h45, int h60)
{
    switch (c) {
    case HeightClass::H30: return h30;
    case HeightClass::H45: return h45;
    case HeightClass::H60: return h60;
    case HeightClass::Other: break;
    }
    // Callers test for >= 0 and fall back to a derived value, so -1 marks Other and every number
    // passed in is non-negative.
    return -1;
}

} // namespace

HeightClass NaturalClass(int height)
{
    switch (height) {
    case 30: return HeightClass::H30;
    case 45: return HeightClass::H45;
    case 60: return HeightClass::H60;
    default: return HeightClass::Other;
    }
}

int PictureClassHeight(int height)
{
    // Heights up to 30, zero and negatives included, map to 30; 31..45 map to 45; anything above,
    // say 100, maps to 60.
    return height <= 30 ? 30 : height <= 45 ? 45 : 60;
}

int EdgeWidth(int pictureClassHeight)
{
    // Any value other than 30 or 45 gives 17.
    return pictureClassHeight == 30 ? 8 : pictureClassHeight == 45 ? 13 : 17;
}

int DrawnEndWidth(int height)
{
    const int H = PictureClassHeight(height);
    // Example: height 40 draws from class 45 with edge width 13, so 13 * 40 / 45 = 11.56, rounded
    // to 12.
    return Round(double(EdgeWidth(H)) * height / H);
}

QString EdgePictureName(int height, ButtonStyle style, EdgePart part)
{
    const QChar letter = style == ButtonStyle::Classic ? QLatin1Char('R') : QLatin1Char('Q');
    const QString suffix = part == EdgePart::Left ? QStringLiteral("_L")
        : part == EdgePart::Right                 ? QStringLiteral("_R")
                                                  : QStringLiteral("_2");
    // Height 40 in the classic style with the left part gives "R44_L": the class height minus one.
    return letter + QString::number(PictureClassHeight(height) - 1) + suffix;
}

int NaturalHeight(THeightSB h)
{
    // D60 and any out-of-range value give 60.
    return h == THeightSB::D30 ? 30 : h == THeightSB::D45 ? 45 : 60;
}

int GlyphInset(QSize button)
{
    const int fixed = ByClass(NaturalClass(button.height()), 15, 18, 20);
    // For height 40 the inset is round(1.6 * 12) = round(19.2) = 19.
    return fixed >= 0 ? fixed : Round(1.6 * DrawnEndWidth(button.height()));
}

QPoint GlyphPlace(QSize button, QSize glyph, GlyphLayout layout)
{
    // Example: a button 30 high and a glyph 16 high give round(13 / 2.0) = 7.
    const int y = Round((button.height() - glyph.height() - 1) / 2.0);
    const int inset = GlyphInset(button);
    switch (layout) {
    case GlyphLayout::Left: return {inset, y};
    case GlyphLayout::Right: return {button.width() - glyph.width() - inset, y};
    case GlyphLayout::Top:
    case GlyphLayout::Bottom: break;
    }
    // Top and Bottom centre horizontally but keep the same y as Left and Right.
    return {Round((button.width() - glyph.width()) / 2.0), y};
}

QRect CaptionRect(QSize button, QSize glyph, GlyphLayout layout, int margin, bool pressed, ButtonStyle style)
{
    QRect r(QPoint(0, 0), button);
    if (pressed) r.translate(1, 1);
    if (style == ButtonStyle::Vela) r.translate(0, -1);
    // Only the margin's sign is used; a negative margin or an empty glyph leaves the full
    // rectangle.
    if (margin >= 0 && !glyph.isEmpty()) {
        const int fixed = ByClass(NaturalClass(button.height()), 25, 28, 30);
        const int side = glyph.width()
            + (fixed >= 0 ? fixed : Round(1.6 * DrawnEndWidth(button.height())) + 10);
        if (layout == GlyphLayout::Left) r.setLeft(r.left() + side);
        if (layout == GlyphLayout::Right) r.setRight(r.right() - side);
    }
    return r;
}

FocusRing ClassicFocusRing(QSize button, int shift)
{
    const int h = button.height();
    const HeightClass c = NaturalClass(h);
    int g = ByClass(c, 7, 9, 11);
    int b = ByClass(c, 4, 5, 6);
    int corner = ByClass(c, 7, 9, 11);
    // Example, height 40: q = 12, g = round(9.6) = 10, b = 5, corner 10.
    if (c == HeightClass::Other) {
        g = Round(0.8 * DrawnEndWidth(h));
        b = h <= 20 ? 3 : h <= 30 ? 4 : h <= 60 ? 5 : 6;
        corner = 2 * b;
    }
    // The corners are exclusive, as the rectangle's right and bottom are.
    return {QRect(QPoint(g + shift, b + shift), QPoint(button.width() - g - 1 + shift, h - b - 1 + shift)),
        corner};
}

FocusDots VelaFocusDots(QSize button, int shift)
{
    const int h = button.height();
    const int d = h <= 20 ? 3 : h <= 30 ? 4 : h <= 45 ? 5 : h <= 60 ? 6 : 7;
    const int fixed = ByClass(NaturalClass(h), 10, 13, 15);
    const int from = fixed >= 0 ? fixed : DrawnEndWidth(h);
    // Example, height 45: d = 5, top = shift + round(22.5 - 2.5) = shift + 20.
    const int top = shift + Round(h / 2.0 - d / 2.0);
    // The right dot starts d before the inset from the right edge, so both dots sit the same
    // distance from their ends.
    return {d, QPoint(shift + from, top), QPoint(shift + button.width() - from - d, top)};
}

QColor FocusColour(TColorSB scheme, ButtonStyle style)
{
    // An out-of-range scheme value falls through to the second switch and then to white.
    if (style == ButtonStyle::Classic) {
        switch (scheme) {
        case TColorSB::DRed:
        case TColorSB::DYellow: return {255, 200, 200};
        case TColorSB::DGreen: return {200, 200, 255};
        case TColorSB::DBlue:
        case TColorSB::DNavy: return {200, 255, 200};
        case TColorSB::DViolet: return {255, 255, 200};
        case TColorSB::DOrang: return {255, 128, 64};
        case TColorSB::DCards: return {200, 175, 50};
        }
    }
    switch (scheme) {
    case TColorSB::DRed: return {255, 255, 0};
    case TColorSB::DYellow: return {255, 0, 0};
    case TColorSB::DGreen:
    case TColorSB::DBlue: return {0, 0, 255};
    case TColorSB::DNavy: return {0, 255, 0};
    case TColorSB::DViolet:
    case TColorSB::DOrang: return {255, 255, 255};
    case TColorSB::DCards: return {220, 180, 255};
    }
    return {255, 255, 255};
}

} // namespace corvane
