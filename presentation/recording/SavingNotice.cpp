/*
 * Centres a fixed-size child over the window and paints it at once with repaint. Each paint
 * stretches the bar over the child and centres the red text.
 */
#include "SavingNotice.h"

#include <QFontMetrics>
#include <QPainter>

namespace corvane {

SavingNotice::SavingNotice(QWidget& window, const Look& look)
    : QWidget(&window)
    , look_(look)
{
    setObjectName(QStringLiteral("SavingNotice"));
    setGeometry(QRect(QPoint((window.width() - kSize.width()) / 2, (window.height() - kSize.height()) / 2), kSize));
    show();
    raise();
    repaint();
}

void SavingNotice::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), look_.bar);
    p.setFont(look_.font);
    p.setPen(QColor(255, 0, 0));
    const QFontMetrics metrics(look_.font);
    const int x = (width() - metrics.horizontalAdvance(look_.text)) / 2;
    // The baseline sits one ascent below kTextTop, so the glyphs start at kTextTop.
    p.drawText(x, kTextTop + metrics.ascent(), look_.text);
}

} // namespace corvane
