// Where the pieces of a card button go: pictures by height, end widths, glyph and caption places and
// the focus mark. Plain arithmetic, so it is tested without painting.
#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

#include "presentation/button/ButtonKinds.h"

namespace corvane {

enum class EdgePart { Left, Right, Middle };

// The class of a height: exactly 30, 45 or 60, else Other.
HeightClass NaturalClass(int height);

// The picture height a height draws from: 30 up to 30, 45 for 31-45, 60 above.
int PictureClassHeight(int height);

// The width e of an end picture of that class: 8, 13 or 17.
int EdgeWidth(int pictureClassHeight);

// The drawn end width q = round(e * height / H).
int DrawnEndWidth(int height);

// "R29_L" ... "Q59_2": the classic pictures start with R, the new ones with Q.
QString EdgePictureName(int height, ButtonStyle style, EdgePart part);

// The natural height of THeightSB.
int NaturalHeight(THeightSB h);

// The left of a glyph: its distance from the glyph's side, and the x of a glyph of that width.
int GlyphInset(QSize button);
QPoint GlyphPlace(QSize button, QSize glyph, GlyphLayout layout);

// The caption's rectangle; margin < 0 means none (centred text). Pressed moves it by (1, 1), the new
// style 1 pixel up; with a margin, the glyph side gives up the glyph and its inset.
QRect CaptionRect(QSize button, QSize glyph, GlyphLayout layout, int margin, bool pressed, ButtonStyle style);

// The classic focus ring: the rectangle and its corner (the diameter of the rounding).
struct FocusRing {
    QRect rect;
    int corner = 0;
};
FocusRing ClassicFocusRing(QSize button, int shift);

// The new style's two dots: diameter and their top-left corners.
struct FocusDots {
    int diameter = 0;
    QPoint left;
    QPoint right;
};
FocusDots VelaFocusDots(QSize button, int shift);

QColor FocusColour(TColorSB scheme, ButtonStyle style);

} // namespace corvane
