// Paints a card button from its edge pictures onto a painter. The widget calls it from paintEvent; the
// render tool calls it onto an image.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <functional>

#include "presentation/button/ButtonKinds.h"

namespace corvane {

// What the button looks like: its properties.
struct ButtonFace {
    QSize size {100, 30};
    TColorSB scheme = TColorSB::DRed;
    int lighten = 0; // KLightSB, 0..100
    ButtonStyle style = ButtonStyle::Classic;
    bool smooth = true;
    bool kontur = true;
    bool grayDis = false;
    bool lightFont = false;
    QColor colorMouse {255, 255, 0};
    QColor fontColour {0, 0, 0};
    QFont font;
    QString caption;
    QImage glyph;
    GlyphLayout glyphLayout = GlyphLayout::Left;
    int margin = -1; // none: the caption is centred
};

// The state of one paint.
struct ButtonItemState {
    bool pressed = false;
    bool disabled = false;
    bool focused = false; // has the focus and is the window's default button
    bool mouseIn = false;
};

// The edge picture of that name in the scheme, from the built-in pictures; null when it is missing.
QImage EdgePicture(const QString& name, TColorSB scheme, int lighten, ButtonStyle style);

// The caption's colour for a face in a state.
QColor CaptionColour(const ButtonFace& face, const ButtonItemState& state);

// afterCaption runs between the caption and the focus mark (the button's OnDrawButton).
void PaintCardsButton(QPainter& painter, const ButtonFace& face, const ButtonItemState& state,
    const std::function<void()>& afterCaption = {});

} // namespace corvane
