#include "TitleScreen.h"

#include <QFontMetrics>
#include <QPainter>

#include "presentation/Layout.h"
#include "words/Texts.h"

namespace corvane {

TitleScreen::TitleScreen(const TableLook& look, const words::WordLookup& words, QWidget* parent)
    : QWidget(parent)
    , look_(look)
    , words_(words)
{
    setObjectName(QStringLiteral("TitleScreen"));
    setFocusPolicy(Qt::StrongFocus);
}

void TitleScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.save();
    p.scale(width() / double(kDesignWidth), height() / double(kDesignHeight));
    const auto panel = [&](QRect r) {
        p.fillRect(r, QColor(192, 192, 192));
        // A raised bevel at the edge and a sunken one five pixels inside.
        for (int i = 0; i < 2; ++i) {
            const QRect e = r.adjusted(i, i, -i - 1, -i - 1);
            p.setPen(Qt::white);
            p.drawLine(e.topLeft(), e.topRight());
            p.drawLine(e.topLeft(), e.bottomLeft());
            p.setPen(Qt::black);
            p.drawLine(e.bottomLeft(), e.bottomRight());
            p.drawLine(e.topRight(), e.bottomRight());
            const QRect s = r.adjusted(5 + i, 5 + i, -6 - i, -6 - i);
            p.setPen(Qt::black);
            p.drawLine(s.topLeft(), s.topRight());
            p.drawLine(s.topLeft(), s.bottomLeft());
            p.setPen(Qt::white);
            p.drawLine(s.bottomLeft(), s.bottomRight());
            p.drawLine(s.topRight(), s.bottomRight());
        }
    };
    panel(QRect(QPoint(130, 50), QPoint(630, 450)));
    panel(QRect(QPoint(230, 150), QPoint(530, 350)));

    static const QColor palette[] = {{128, 0, 128}, {0, 255, 255}, {255, 128, 64}, {0, 0, 128}, {255, 0, 0},
        {0, 128, 0}, {255, 255, 0}, {0, 0, 255}, {128, 0, 0}, {0, 255, 0}};
    const QString title = ToQString(words_.Title()).toUpper().left(10);
    QFont big(QStringLiteral("Arial"));
    big.setPixelSize(44);
    big.setBold(true);
    p.setFont(big);
    int x = 381 - 13 * int(title.size());
    for (int i = 0; i < title.size(); ++i) {
        p.setPen(palette[i % 10]);
        p.drawText(x + 26 * i, 175 + QFontMetrics(big).ascent(), title.at(i));
    }
    p.setFont(look_.Font(QStringLiteral("Comic Sans MS"), 24, false));
    p.setPen(QColor(0, 100, 100));
    TextCentered(p, QStringLiteral("V 1.0"), 230, 530, 315);
    const QImage logo = look_.Named(QStringLiteral("Logo"));
    p.drawImage(250, 270, logo);
    p.drawImage(445, 270, logo);
    p.restore();
}

} // namespace corvane
