/*
 * Paints a card button in layers: a body image from the recoloured end pictures, the middle and
 * the glyph, then the caption, an optional caller hook and the focus mark. The body is built in
 * its own transparent image and drawn shifted one pixel when pressed. CaptionRect applies the same
 * pressed shift to the caption. Edge pictures are loaded by name from the resources and recoloured
 * on every paint. PaintFocus saves and restores the painter so its pen, brush and antialiasing
 * stay local.
 */
#include "presentation/button/ButtonPainter.h"

#include "presentation/button/ButtonGeometry.h"
#include "presentation/button/Gradients.h"
#include "presentation/button/Recolour.h"

namespace corvane {

QImage EdgePicture(const QString& name, TColorSB scheme, int lighten, ButtonStyle style)
{
    // A missing resource gives a null image, which RecolourPicture returns unchanged and DrawEnd
    // skips.
    return RecolourPicture(QImage(QStringLiteral(":/images/") + name), scheme, lighten, style);
}

QColor CaptionColour(const ButtonFace& face, const ButtonItemState& state)
{
    // When disabled, the hover colour is ignored; grayDis picks a fixed light grey instead of the
    // font colour.
    if (state.disabled) return face.grayDis ? QColor(192, 192, 192) : face.fontColour;
    return face.lightFont && state.mouseIn ? face.colorMouse : face.fontColour;
}

namespace {

// An end picture into its place: stretched at a natural height, resized smoothly (or stretched) else.
void DrawEnd(QPainter& p, const QImage& picture, const QRect& place, HeightClass c, bool smooth)
{
    if (picture.isNull() || place.isEmpty()) return;
    // Smooth filtering is used only for heights other than 30, 45 and 60, and only when the face
    // asks for it.
    const bool smoothly = c == HeightClass::Other && smooth;
    p.drawImage(place.topLeft(),
        picture.scaled(place.size(), Qt::IgnoreAspectRatio,
            smoothly ? Qt::SmoothTransformation : Qt::FastTransformation));
}

QImage Body(const ButtonFace& face)
{
    const int w = face.size.width();
    const int h = face.size.height();
    QImage body(face.size, QImage::Format_ARGB32_Premultiplied);
    body.fill(Qt::transparent);
    QPainter p(&body);
    const HeightClass c = NaturalClass(h);
    const int q = DrawnEndWidth(h);
    const auto picture = [&](EdgePart part) {
        return EdgePicture(EdgePictureName(h, face.style, part), face.scheme, face.lighten, face.style);
    };
    // Ends are h - 1 high, leaving the bottom row. At width 100 and height 30, q = 8 and the right
    // end covers x 91..98, leaving the last column.
    DrawEnd(p, picture(EdgePart::Left), QRect(0, 0, q, h - 1), c, face.smooth);
    DrawEnd(p, picture(EdgePart::Right), QRect(w - q - 1, 0, q, h - 1), c, face.smooth);
    // Only classic, natural-height buttons in a scheme other than DCards fill rows from
    // GradientRows; all others stretch the middle picture.
    if (c == HeightClass::Other || face.scheme == TColorSB::DCards || face.style == ButtonStyle::Vela) {
        const QImage slice = picture(EdgePart::Middle);
        if (!slice.isNull() && w - 2 * q > 0)
            p.drawImage(QRect(q, 0, w - 2 * q, h - 1), slice);
    } else {
        // In this branch h is exactly 30, 45 or 60, so it is a valid class height for EdgeWidth.
        const int e = EdgeWidth(h);
        // Row i of the source fills y = i - 1: at height 30 the 29 rows fill y 0..28, matching the
        // ends' h - 1 height.
        int i = 1;
        for (const Rgb& source : GradientRows(c)) {
            const Rgb colour = Recoloured(source, face.scheme, face.lighten);
            // The row runs up to, not including, the right end's first column.
            p.fillRect(QRect(QPoint(e, i - 1), QPoint(w - e - 2, i - 1)), QColor(colour.r, colour.g, colour.b));
            ++i;
        }
    }
    // The glyph is drawn last so it lies over the middle.
    if (!face.glyph.isNull())
        p.drawImage(GlyphPlace(face.size, face.glyph.size(), face.glyphLayout), face.glyph);
    return body;
}

void PaintFocus(QPainter& p, const ButtonFace& face, int shift)
{
    const QColor colour = FocusColour(face.scheme, face.style);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    if (face.style == ButtonStyle::Classic) {
        const FocusRing ring = ClassicFocusRing(face.size, shift);
        p.setPen(QPen(colour, 1));
        p.setBrush(Qt::NoBrush);
        // corner is a diameter; Qt takes radii, hence the halving.
        p.drawRoundedRect(ring.rect, ring.corner / 2.0, ring.corner / 2.0);
    } else {
        const FocusDots dots = VelaFocusDots(face.size, shift);
        // Antialiasing is off for the one-pixel ring and on again only for the dots.
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        for (const QPoint& at : {dots.left, dots.right})
            p.drawEllipse(QRect(at, QSize(dots.diameter, dots.diameter)));
    }
    p.restore();
}

} // namespace

void PaintCardsButton(
    QPainter& p, const ButtonFace& face, const ButtonItemState& state, const std::function<void()>& afterCaption)
{
    // An empty size paints nothing, not even the hook.
    if (face.size.isEmpty()) return;
    const int shift = state.pressed ? 1 : 0;
    p.drawImage(QPoint(shift, shift), Body(face));

    p.save();
    p.setPen(CaptionColour(face, state));
    p.setFont(face.font);
    const QRect text = CaptionRect(face.size, face.glyph.size(), face.glyphLayout, face.margin, state.pressed, face.style);
    // Left alignment needs both a margin and a glyph, matching CaptionRect's narrowing; otherwise
    // the caption is centred.
    const Qt::Alignment align = (face.margin >= 0 && !face.glyph.isNull() ? Qt::AlignLeft : Qt::AlignHCenter)
        | Qt::AlignVCenter;
    p.drawText(text, int(align | Qt::TextSingleLine), face.caption);
    p.restore();

    // The hook runs after the caption's painter state is restored and before the focus mark, so
    // the mark lies over whatever it draws.
    if (afterCaption) afterCaption();
    if (state.focused && face.kontur) PaintFocus(p, face, shift);
}

} // namespace corvane
