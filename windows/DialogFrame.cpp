/*
 * Picks and applies a dialog's design. The constructor first tries the pack's window picture, and
 * whether it loads chooses the shown design, colours and header pictures. Design 4 keeps the
 * background, overlay and option icon and paints them through Paint, while the timer set up in
 * Dress steps the icon. The other designs leave drawing to the DialogHeader made by MakeHeader.
 */
#include "DialogFrame.h"

#include <QPainter>
#include <QWidget>

#include "DialogHeader.h"
#include "IconFrames.h"
#include "WordText.h"

namespace corvane::windows {

namespace {

constexpr int kCaptionHeight = 40;
// The pack's title picture keeps its letters a little right of its middle: drawn this far left of the
// header, they stand over the window's middle.
constexpr int kOverlayShift = 5;

QImage WindowPicture(const DialogLook& look, const DialogPictureNames& names)
{
    // Designs 1-3 need no pack, so nothing is loaded and no fall-back can happen.
    if (!NeedsGraphicsPack(UsableDialogDesign(look.design))) return {};
    return LoadDialogPicture({WindowPictureName(names), PictureSource::GraphicsPack, {}}, look.graphics);
}

} // namespace

// Each initializer reads earlier members, which works only because the members are declared in
// this order.
DialogFrame::DialogFrame(const DialogLook& look, const DialogPictureNames& names, int headerLeft)
    : background_(WindowPicture(look, names))
    , fellBack_(NeedsGraphicsPack(UsableDialogDesign(look.design)) && background_.isNull())
    , shown_(ShownDialogDesign(look.design, !background_.isNull()))
    , colours_(ColoursFor(shown_))
    , pictures_(HeaderPicturesFor(shown_, names, PictureSuffix(look.language)))
    , graphics_(look.graphics)
{
    if (purple()) {
        overlay_ = LoadDialogPicture(pictures_.overlay, graphics_);
        icon_ = LoadDialogPicture(
            {QString::fromLatin1(kOptionIcon), PictureSource::GraphicsPack, {}}, graphics_);
        headerRect_ = QRect(headerLeft, 0, names.headerWidth, 0);
    } else {
        // In designs 2 and 3 the loaded window picture served only to prove the pack is there, so
        // it is dropped.
        background_ = QImage();
        headerRect_ = QRect(headerLeft, 0, names.headerWidth, pictures_.height);
    }
}

void DialogFrame::Dress(QWidget* window, QPoint iconAt)
{
    if (colours_.window.isValid()) {
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, colours_.window);
        window->setPalette(palette);
        window->setAutoFillBackground(true);
    }
    iconAt_ = iconAt;
    QObject::connect(&timer48_, &QTimer::timeout, window, [this, window] {
        // The frame keeps counting modulo kIconFrames even without an icon; only the repaint is
        // skipped.
        iconFrame_ = (iconFrame_ + 1) % kIconFrames;
        if (!icon_.isNull()) window->update(QRect(iconAt_, QSize(icon_.height(), icon_.height())));
    });
    if (purple()) timer48_.start(kOptionIconMs);
}

DialogHeader* DialogFrame::MakeHeader(QWidget* window, const QString& title, const DialogLook& look) const
{
    if (purple()) return nullptr;
    QFont caption = look.serif;
    // For example, at serifPercent 120 the caption is 48 pixels high, and at 150 it is 60.
    caption.setPixelSize(StyleHeight(kCaptionHeight, look.serifPercent));
    caption.setBold(true);
    auto* header = new DialogHeader(pictures_, graphics_, title, caption, window);
    header->setGeometry(headerRect_);
    return header;
}

QPalette DialogFrame::TextPalette(QPalette base) const
{
    base.setColor(QPalette::WindowText, colours_.text);
    return base;
}

void DialogFrame::Paint(QPainter& p) const
{
    if (!purple()) return;
    p.fillRect(p.window(), colours_.window);
    p.drawImage(0, 0, background_);
    // For example, headerLeft 60 puts the overlay's left edge at 55.
    if (!overlay_.isNull()) p.drawImage(headerRect_.left() - kOverlayShift, 0, overlay_);
    if (!icon_.isNull()) p.drawImage(iconAt_, IconFrame(icon_, iconFrame_));
}

} // namespace corvane::windows
