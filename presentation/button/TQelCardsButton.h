// The program's one push button: drawn from the edge pictures in a colour scheme and style, with an
// optional glyph, a hover colour for the caption and mouse enter/leave signals.
#pragma once

#include <QImage>
#include <QPushButton>
#include <functional>
#include <memory>

#include "presentation/button/ButtonKinds.h"
#include "presentation/button/ButtonPainter.h"

namespace corvane {

class TouchEffect;

class TQelCardsButton : public QPushButton {
    Q_OBJECT
public:
    explicit TQelCardsButton(QWidget* parent = nullptr);

    TColorSB ColorSB() const { return colorSB_; }
    void SetColorSB(TColorSB scheme);
    THeightSB HeightSB() const { return heightSB_; }
    void SetHeightSB(THeightSB height); // also sets the height to 30, 45 or 60
    int KLightSB() const { return kLightSB_; }
    void SetKLightSB(int percent); // 0..100
    QColor ColorMouse() const { return colorMouse_; }
    void SetColorMouse(QColor colour);
    bool LightFont() const { return lightFont_; }
    void SetLightFont(bool on);
    bool GrayDis() const { return grayDis_; }
    void SetGrayDis(bool on);
    bool Kontur() const { return kontur_; }
    void SetKontur(bool on);
    bool Smooth() const { return smooth_; }
    void SetSmooth(bool on);
    bool Vela() const { return vela_; }
    void SetVela(bool on);

    // The caption's colour (the font colour).
    QColor FontColour() const;
    void SetFontColour(QColor colour);

    const QImage& Glyph() const { return glyph_; }
    void SetGlyph(const QImage& glyph);
    void SetGlyphLayout(GlyphLayout layout);
    void SetMargin(int margin); // < 0: none

    bool IsFocused() const { return isFocused_; }
    bool MouseInPos() const { return mouseInPos_; }

    // Called after the caption is painted, with the painter, the rectangle and the state.
    using DrawHandler = std::function<void(QPainter&, const QRect&, const ButtonItemState&)>;
    void SetOnDrawButton(DrawHandler handler) { onDrawButton_ = std::move(handler); }

    // A mouse click plays this effect first and clicks when it has ended; none: clicks at once.
    void SetTouch(std::shared_ptr<const TouchEffect> touch) { touch_ = std::move(touch); }

    // Everything the painter needs, from the properties and the widget.
    ButtonFace Face() const;
    ButtonItemState ItemState() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void MouseEnter();
    void MouseLeave();

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void changeEvent(QEvent*) override;

private:
    void Repaint() { update(); }

    TColorSB colorSB_ = TColorSB::DRed;
    THeightSB heightSB_ = THeightSB::D30;
    int kLightSB_ = 0;
    QColor colorMouse_ {255, 255, 0};
    bool lightFont_ = false;
    bool grayDis_ = false;
    bool kontur_ = true;
    bool smooth_ = true;
    bool vela_ = false;
    bool isFocused_ = false;
    bool mouseInPos_ = false;
    QImage glyph_;
    GlyphLayout glyphLayout_ = GlyphLayout::Left;
    int margin_ = -1;
    DrawHandler onDrawButton_;
    std::shared_ptr<const TouchEffect> touch_;
};

} // namespace corvane
