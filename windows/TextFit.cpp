/*
 * Shrinks a font one pixel at a time until a text fits a box, measured either as one line or as
 * word-wrapped text centred in the box.
 */
#include "TextFit.h"

#include <QFontMetrics>

namespace corvane::windows {

namespace {

bool Fits(const QFont& font, const QString& text, QSize box, Wrap wrap)
{
    const QFontMetrics metrics(font);
    if (wrap == Wrap::OneLine) return metrics.horizontalAdvance(text) <= box.width() && metrics.height() <= box.height();
    const QRect needed = metrics.boundingRect(QRect(QPoint(0, 0), box), Qt::AlignCenter | Qt::TextWordWrap, text);
    return needed.width() <= box.width() && needed.height() <= box.height();
}

} // namespace

QFont FitText(QFont font, const QString& text, QSize box, Wrap wrap, int smallest)
{
    // The loop stops at smallest even if the text still overflows. A font sized in points has
    // pixelSize -1, so it is returned unchanged.
    while (font.pixelSize() > smallest && !Fits(font, text, box, wrap))
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

} // namespace corvane::windows
