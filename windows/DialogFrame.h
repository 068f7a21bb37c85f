// How a dialog wears its dialog design: the design it can show (one that needs the graphics pack falls
// back to design 1 when the pack's window picture is missing), the window's colours, the header of
// designs 1-3, and design 4's window picture and title with the pack's option icon turning on Timer48.
#pragma once

#include <QImage>
#include <QPalette>
#include <QRect>
#include <QTimer>

#include "DialogLook.h"

class QPainter;
class QWidget;

namespace corvane::windows {

class DialogHeader;

class DialogFrame final {
public:
    // headerLeft: where the header (names.headerWidth wide) sits in the window.
    DialogFrame(const DialogLook& look, const DialogPictureNames& names, int headerLeft);
    DialogFrame(const DialogFrame&) = delete;
    DialogFrame& operator=(const DialogFrame&) = delete;

    DialogDesign shown() const { return shown_; }
    // The design needed the graphics pack and it was missing: the setting goes back to design 1.
    bool fellBack() const { return fellBack_; }
    const DialogColours& colours() const { return colours_; }
    bool purple() const { return shown_ == DialogDesign::Purple; }
    // The header's place in the window; empty in design 4.
    QRect headerRect() const { return headerRect_; }

    // Gives `window` its colour and starts Timer48, which turns the option icon at iconAt in design 4.
    void Dress(QWidget* window, QPoint iconAt);
    // Designs 1-3: the header in `window`, titled in design 1; design 4: none.
    DialogHeader* MakeHeader(QWidget* window, const QString& title, const DialogLook& look) const;
    // `base` with the design's text colour.
    QPalette TextPalette(QPalette base) const;
    // Design 4's pictures under the controls, from the window's paintEvent; nothing in designs 1-3.
    void Paint(QPainter& p) const;
    // The window closes: the icon stops.
    void Stop() { timer48_.stop(); }

    const QTimer& Timer48() const { return timer48_; }
    int IconFrameShown() const { return iconFrame_; }
    const QImage& background() const { return background_; }
    const QImage& overlay() const { return overlay_; }
    const QImage& icon() const { return icon_; }

private:
    QImage background_; // loaded first: whether it loads decides the design shown
    bool fellBack_ = false;
    DialogDesign shown_ = DialogDesign::Aristocratic;
    DialogColours colours_;
    DialogHeaderPictures pictures_;
    GraphicsPictures graphics_;
    QRect headerRect_;
    QImage overlay_;
    QImage icon_;
    QPoint iconAt_;
    QTimer timer48_;
    int iconFrame_ = 0;
};

// The option icon of the graphics pack that turns in every design-4 dialog, and how often it turns.
inline constexpr const char* kOptionIcon = "GIcon48Opt";
inline constexpr int kOptionIconMs = 60;

} // namespace corvane::windows
