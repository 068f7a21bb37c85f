/*
 * Keeps a card button's look as properties and hands them to PaintCardsButton on every paint, as a
 * ButtonFace and a ButtonItemState. Hover and focus are tracked in mouseInPos_ and isFocused_ from
 * the enter, leave and focus events. A left click released over the button can first play a touch
 * effect and click only when it ends.
 */
#include "presentation/button/TQelCardsButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>

#include "presentation/button/ButtonGeometry.h"
#include "presentation/button/TouchEffect.h"

namespace corvane {

TQelCardsButton::TQelCardsButton(QWidget* parent)
    : QPushButton(parent)
{
    // 100 by 30 matches the default heightSB_ of D30.
    resize(100, 30);
}

void TQelCardsButton::SetColorSB(TColorSB scheme)
{
    // SetColorSB, SetKLightSB and SetVela skip the repaint when nothing changes; the other setters
    // always repaint.
    if (scheme == colorSB_) return;
    colorSB_ = scheme;
    Repaint();
}

void TQelCardsButton::SetHeightSB(THeightSB height)
{
    heightSB_ = height;
    // The width is kept; only the height snaps to 30, 45 or 60.
    resize(width(), NaturalHeight(height));
    Repaint();
}

void TQelCardsButton::SetKLightSB(int percent)
{
    percent = std::clamp(percent, 0, 100);
    if (percent == kLightSB_) return;
    kLightSB_ = percent;
    Repaint();
}

void TQelCardsButton::SetColorMouse(QColor colour)
{
    colorMouse_ = colour;
    Repaint();
}

void TQelCardsButton::SetLightFont(bool on)
{
    lightFont_ = on;
    Repaint();
}

void TQelCardsButton::SetGrayDis(bool on)
{
    grayDis_ = on;
    Repaint();
}

void TQelCardsButton::SetKontur(bool on)
{
    kontur_ = on;
    Repaint();
}

void TQelCardsButton::SetSmooth(bool on)
{
    smooth_ = on;
    Repaint();
}

void TQelCardsButton::SetVela(bool on)
{
    if (on == vela_) return;
    vela_ = on;
    Repaint();
}

QColor TQelCardsButton::FontColour() const
{
    return palette().color(QPalette::ButtonText);
}

void TQelCardsButton::SetFontColour(QColor colour)
{
    QPalette p = palette();
    // Every colour group gets the colour, so FontColour reads the same value when the window is
    // inactive or the button is disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::ButtonText, colour);
    setPalette(p);
}

void TQelCardsButton::SetGlyph(const QImage& glyph)
{
    glyph_ = glyph;
    Repaint();
}

void TQelCardsButton::SetGlyphLayout(GlyphLayout layout)
{
    glyphLayout_ = layout;
    Repaint();
}

void TQelCardsButton::SetMargin(int margin)
{
    margin_ = margin;
    Repaint();
}

ButtonFace TQelCardsButton::Face() const
{
    ButtonFace face;
    face.size = size();
    face.scheme = colorSB_;
    face.lighten = kLightSB_;
    face.style = vela_ ? ButtonStyle::Vela : ButtonStyle::Classic;
    face.smooth = smooth_;
    face.kontur = kontur_;
    face.grayDis = grayDis_;
    face.lightFont = lightFont_;
    face.colorMouse = colorMouse_;
    face.fontColour = FontColour();
    face.font = font();
    face.caption = text();
    face.glyph = glyph_;
    face.glyphLayout = glyphLayout_;
    face.margin = margin_;
    return face;
}

ButtonItemState TQelCardsButton::ItemState() const
{
    // focused needs both real focus and isFocused_, which focusOutEvent keeps only for the default
    // button.
    return {isDown(), !isEnabled(), hasFocus() && isFocused_, mouseInPos_};
}

QSize TQelCardsButton::sizeHint() const
{
    const int h = NaturalHeight(heightSB_);
    // Example: text 50 wide at height 30 needs 50 + 16 + 12 = 78, so the width stays 100.
    // GlyphInset gets a 100-wide size because it reads only the height.
    const int textWidth = fontMetrics().horizontalAdvance(text()) + 2 * DrawnEndWidth(h) + 12
        + (glyph_.isNull() ? 0 : glyph_.width() + GlyphInset(QSize(100, h)));
    return {std::max(100, textWidth), h};
}

void TQelCardsButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const ButtonItemState state = ItemState();
    // The state is taken once, so the painter and the hook see the same values.
    PaintCardsButton(p, Face(), state, [&] {
        if (onDrawButton_) onDrawButton_(p, rect(), state);
    });
}

void TQelCardsButton::enterEvent(QEnterEvent* e)
{
    QPushButton::enterEvent(e);
    mouseInPos_ = true;
    Repaint();
    Q_EMIT MouseEnter();
}

void TQelCardsButton::leaveEvent(QEvent* e)
{
    QPushButton::leaveEvent(e);
    mouseInPos_ = false;
    Repaint();
    Q_EMIT MouseLeave();
}

// A button is "the default" while it has the focus, or while it is the window's default button.
void TQelCardsButton::focusInEvent(QFocusEvent* e)
{
    QPushButton::focusInEvent(e);
    isFocused_ = true;
    Repaint();
}

void TQelCardsButton::focusOutEvent(QFocusEvent* e)
{
    QPushButton::focusOutEvent(e);
    isFocused_ = isDefault();
    Repaint();
}

void TQelCardsButton::mouseReleaseEvent(QMouseEvent* e)
{
    // Only a left release while down and over the button counts as a click.
    const bool clicking = e->button() == Qt::LeftButton && isDown() && hitButton(e->position().toPoint());
    if (!touch_ || !clicking) {
        QPushButton::mouseReleaseEvent(e);
        return;
    }
    // The base release handler is skipped, so no click happens here; setDown(false) makes the
    // button draw released during the effect.
    setDown(false);
    QPointer<TQelCardsButton> self(this);
    // The QPointer lets the callback see whether the button was destroyed while the effect played;
    // a button disabled by then does not click.
    touch_->Play(this, e->globalPosition().toPoint(), [self] {
        if (self && self->isEnabled()) self->click();
    });
}

void TQelCardsButton::changeEvent(QEvent* e)
{
    QPushButton::changeEvent(e);
    // Enabled and font changes alter the caption's colour or size, so they repaint.
    if (e->type() == QEvent::EnabledChange || e->type() == QEvent::FontChange) Repaint();
}

} // namespace corvane
