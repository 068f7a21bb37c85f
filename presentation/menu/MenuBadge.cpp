/*
 * A clickable menu badge that starts hidden. Set stores the caption, state, siren image and font,
 * then repaints. paintEvent draws the siren as a height-sized square at the left and the outlined
 * caption after it. A left-button release inside emits Clicked.
 */
#include "MenuBadge.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace corvane {

MenuBadge::MenuBadge(const char* name, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    setCursor(Qt::PointingHandCursor);
    hide();
}

QString MenuBadge::SirenName(Badge state)
{
    return state == Badge::New ? QStringLiteral("GSirenaR") : QStringLiteral("GSirenaB");
}

void MenuBadge::Set(const QString& caption, Badge state, const QImage& siren, const QFont& font)
{
    caption_ = caption;
    state_ = state;
    siren_ = siren;
    font_ = font;
    update();
}

QFont MenuBadge::CaptionFont() const
{
    constexpr int kSmallest = 6;
    QFont font = font_;
    // Fonts sized in points, where pixelSize is not positive, are left unshrunk.
    if (font.pixelSize() <= 0) return font;
    // Shrinks one pixel at a time, down to 6, until the caption fits. For example, at a height of
    // 24, CaptionLeft is 28, so in a 120-wide badge the caption must fit in 92 pixels.
    while (font.pixelSize() > kSmallest && QFontMetrics(font).horizontalAdvance(caption_) > width() - CaptionLeft())
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void MenuBadge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const int side = height();
    if (!siren_.isNull()) p.drawImage(QRect(0, 0, side, side), siren_);
    // Outlined so that it reads on every background.
    QPainterPath text;
    const QFont font = CaptionFont();
    const QFontMetrics metrics(font);
    // Centres the text vertically: half the height plus half of ascent minus descent.
    const int baseline = (height() + metrics.ascent() - metrics.descent()) / 2;
    text.addText(CaptionLeft(), baseline, font, caption_);
    p.setPen(QPen(QColor(40, 0, 0), 2.5));
    p.drawPath(text);
    p.fillPath(text, state_ == Badge::New ? QColor(255, 230, 60) : QColor(230, 230, 215));
}

void MenuBadge::mouseReleaseEvent(QMouseEvent* e)
{
    // Only a release still inside the badge counts, so dragging off cancels the click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Q_EMIT Clicked();
}

} // namespace corvane
