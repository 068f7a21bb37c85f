#include "DialogHeader.h"

#include <QPainter>

#include "TextFit.h"

namespace corvane::windows {

namespace {

constexpr int kSmallest = 10;
constexpr int kCaptionMargin = 34; // the plate's rim and pips stay clear of the letters
constexpr int kPlainWidth = 300; // without its plate the title still fits the narrowest one
const QColor kCaptionInk(255, 226, 140);
const QColor kCaptionShadow(40, 0, 0, 170);

} // namespace

DialogHeader::DialogHeader(const DialogHeaderPictures& pictures, const GraphicsPictures& graphics,
    const QString& title, const QFont& captionFont, QWidget* parent)
    : QWidget(parent)
    , pictures_(pictures)
    , plate_(LoadDialogPicture(pictures.plate, graphics))
    , titlePicture_(LoadDialogPicture(pictures.title, graphics))
    , caption_(pictures.writesTitle ? title.toUpper() : QString())
    , font_(captionFont)
{
    setObjectName(QStringLiteral("Image0"));
    font_.setBold(true);
    // A long title in a narrow window is written smaller rather than cut.
    const QSize plate = plate_.isNull() ? QSize(kPlainWidth, pictures.height) : plate_.size();
    font_ = FitText(font_, caption_, plate - QSize(2 * kCaptionMargin, 0), Wrap::OneLine, kSmallest);
}

void DialogHeader::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!plate_.isNull()) p.drawImage(pictures_.plate.at, plate_);
    if (!titlePicture_.isNull()) p.drawImage(pictures_.title.at, titlePicture_);
    if (caption_.isEmpty()) return;
    const QRect box = plate_.isNull() ? rect() : QRect(pictures_.plate.at, plate_.size());
    p.setFont(font_);
    p.setPen(kCaptionShadow);
    p.drawText(box.translated(2, 2), Qt::AlignCenter, caption_);
    p.setPen(kCaptionInk);
    p.drawText(box, Qt::AlignCenter, caption_);
}

} // namespace corvane::windows
