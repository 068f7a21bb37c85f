/*
 * Paints a bid bar from a bar picture chosen by colour and window size, with the text centred on
 * it in the largest of three fonts that fits. While the pointer is over the bar, the player's
 * picture shows in a tooltip. SetBar repaints only on a change.
 */
#include "BidBarView.h"

#include <QEnterEvent>
#include <QFileInfo>
#include <QPainter>
#include <QToolTip>
#include <QUrl>

namespace corvane {

namespace {

QString BarImage(BarColour colour)
{
    switch (colour) {
    case BarColour::Blue:
        return QStringLiteral("SPBlue");
    case BarColour::Green:
        return QStringLiteral("SPGreen");
    case BarColour::Red:
        return QStringLiteral("SPRed");
    case BarColour::Violet:
        return QStringLiteral("SPFiolet");
    case BarColour::Yellow:
        break;
    }
    // Yellow, and any value outside the cases above, give the yellow picture.
    return QStringLiteral("SPYellow");
}

} // namespace

BidBarView::BidBarView(const TableLook& look, QWidget* parent)
    : QWidget(parent)
    , look_(look)
{
}

QString BidBarView::PictureBalloon() const
{
    // The file is checked on every call, so a picture deleted after SetPicture gives no balloon.
    if (picture_.isEmpty() || !QFileInfo::exists(picture_)) return {};
    // The path becomes a file URL and is HTML-escaped, so quotes or ampersands in it cannot break
    // the img attribute.
    return QStringLiteral("<img src=\"%1\" width=\"100\" height=\"100\">")
        .arg(QUrl::fromLocalFile(picture_).toString().toHtmlEscaped());
}

void BidBarView::enterEvent(QEnterEvent* e)
{
    const QString balloon = PictureBalloon();
    if (!balloon.isEmpty()) QToolTip::showText(e->globalPosition().toPoint(), balloon, this, rect());
    QWidget::enterEvent(e);
}

void BidBarView::leaveEvent(QEvent* e)
{
    // Hides the tooltip whenever a picture is set, even if its file was missing and no balloon was
    // shown.
    if (!picture_.isEmpty()) QToolTip::hideText();
    QWidget::leaveEvent(e);
}

void BidBarView::SetBar(const QString& text, BarColour colour)
{
    if (text == text_ && colour == colour_) return;
    text_ = text;
    colour_ = colour;
    update();
}

void BidBarView::paintEvent(QPaintEvent*)
{
    if (text_.isEmpty()) return;
    QPainter p(this);
    const TableLook& L = look_;
    // Larger windows use the picture named with a trailing "B"; either one is stretched to the
    // widget.
    const QString name = BarImage(colour_) + (L.smallWindow() ? QString() : QStringLiteral("B"));
    p.drawImage(0, 0, L.Resized(L.Named(name), width(), height()));

    QString shown = text_;
    // Trailing spaces are dropped so the centring and the width test use only the visible text.
    while (shown.endsWith(QLatin1Char(' ')))
        shown.chop(1);
    // The largest of three sizes that fits the bar; the smallest may still overflow.
    for (int size : {18, 16, 14}) {
        p.setFont(L.Font(L.fonts().serif, FontHeight(L.Scaled(size), L.fonts().serifPercent), true));
        // If size 18 is wider than scaled 150, 16 is tried, then 14; if 14 is still too wide, 14
        // stays set.
        if (QFontMetrics(p.font()).horizontalAdvance(shown) <= L.Scaled(150)) break;
    }
    p.setPen(Qt::white);
    const int y = RoundEven((height() - QFontMetrics(p.font()).height()) / 2.0);
    // Centred over the first scaled 160 pixels, not over the widget's width.
    TextCentered(p, shown, 0, L.Scaled(160), y);
}

} // namespace corvane
