#include "AccountPicture.h"

#include <QPainter>

namespace corvane::windows {

namespace {

// The frame's opening, as the picture generator draws it.
constexpr int kFrameWidth = 150;
constexpr int kFrameHeight = 180;
constexpr int kInset = 10;

} // namespace

QImage FramedAccountPicture(const QImage& picture, const QString& sex)
{
    const QImage frame(QStringLiteral(":/images/GAcFrame"));
    QImage out(kFrameWidth, kFrameHeight, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect opening(kInset, kInset, kFrameWidth - 2 * kInset, kFrameHeight - 2 * kInset);
    const QImage shown = !picture.isNull() ? picture
        : QImage(sex == QLatin1String("F") ? QStringLiteral(":/images/GAcNoF") : QStringLiteral(":/images/GAcNoM"));
    if (!shown.isNull()) {
        // Cut to the opening's proportions from the middle, so a face is never squeezed.
        const QSize cut = opening.size().scaled(shown.size(), Qt::KeepAspectRatio);
        const QRect source((shown.width() - cut.width()) / 2, (shown.height() - cut.height()) / 2, cut.width(),
                           cut.height());
        p.drawImage(opening, shown, source);
    }
    if (!frame.isNull()) p.drawImage(0, 0, frame);
    return out;
}

} // namespace corvane::windows
