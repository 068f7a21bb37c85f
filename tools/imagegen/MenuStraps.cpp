/*
 * Draws the red strap pictures for two menu captions in eight languages. Each is a 700×80 picture
 * with the words fitted into a centred box, a curving rule and a star on each side, and shaded
 * lettering. They are stored as "Elite" or "Net__" followed by the language code.
 */
#include "MenuArt.h"
#include "Paint.h"

namespace imagegen {

namespace {

// The strap under the menu buttons, in reds like the caption so the same recolouring applies.
QImage drawStrap(const QString& text, bool han)
{
    QImage image = newCanvas(700, 80);
    QPainter p(&image);
    prepare(p);
    // No build font of ours holds Chinese, so those straps take the WenQuanYi face.
    const QFont font = han ? makeFont("WenQuanYi Micro Hei", 54, true) : makeFont("DejaVu Serif", 52, true);
    // The words are centred in the box from x 90 to 610. They are squeezed only when wider than
    // 520 pixels, and their height is never changed.
    const QPainterPath words = textInBox(text, font, QRectF(90, 6, 520, 66));
    const QRectF box = words.boundingRect();
    // Flourished rules on both sides of the words.
    for (const int side : {-1, 1}) {
        // Each rule starts 14 pixels clear of the words and ends at 16 or 684. The star of radius
        // 7 at its end then stays inside the 700-pixel width.
        const double from = side < 0 ? box.left() - 14 : box.right() + 14;
        const double to = side < 0 ? 16 : 684;
        QPainterPath rule;
        rule.moveTo(from, 40);
        // Both control points sit at the midpoint, one 10 above the line and one 10 below, which
        // bends the rule into a gentle S.
        rule.cubicTo((from + to) / 2, 30, (from + to) / 2, 50, to, 40);
        // The wide dark stroke goes first and the thin bright stroke on top, so each rule shows as
        // a light line edged in dark red.
        p.strokePath(rule, QPen(QColor(120, 0, 8), 4, Qt::SolidLine, Qt::RoundCap));
        p.strokePath(rule, QPen(QColor(230, 60, 60), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.fillPath(starPath(QPointF(to, 40), 7, 2.5, 4), QColor(200, 16, 24));
    }
    // The order matters: shadow, then rim, then fill. The fill covers the inner half of the
    // 3.5-pixel rim, so only about 1.75 pixels of it show outside the letters.
    p.fillPath(words.translated(2, 2.5), QColor(60, 0, 0, 90));
    QPen rim(QColor(90, 0, 0), 3.5);
    rim.setJoinStyle(Qt::RoundJoin);
    p.strokePath(words, rim);
    // The gradient spans the words' own bounds, so the shading fits the lettering however much it
    // was squeezed.
    QLinearGradient fill(0, box.top(), 0, box.bottom());
    fill.setColorAt(0, QColor(255, 110, 90));
    fill.setColorAt(0.5, QColor(214, 18, 24));
    fill.setColorAt(1, QColor(150, 0, 8));
    p.fillPath(words, fill);
    return image;
}

} // namespace

void addMenuStraps(ImageSet& set)
{
    struct Strap {
        const char* code;
        QString elite;
        QString network;
    };
    const Strap straps[] = {
        {"Eng", QStringLiteral("Elite club"), QStringLiteral("Network game")},
        {"Rus", QStringLiteral("Элитный клуб"), QStringLiteral("Сетевая игра")},
        {"Deu", QStringLiteral("Elite-Klub"), QStringLiteral("Netzwerkspiel")},
        {"Fra", QStringLiteral("Club d'élite"), QStringLiteral("Jeu en réseau")},
        {"Spa", QStringLiteral("Club de élite"), QStringLiteral("Juego en red")},
        {"Chi", QStringLiteral("精英俱乐部"), QStringLiteral("网络游戏")},
        {"Ita", QStringLiteral("Club d'élite"), QStringLiteral("Gioco in rete")},
        {"Cze", QStringLiteral("Elitní klub"), QStringLiteral("Síťová hra")},
    };
    for (const Strap& s : straps) {
        // Only the code "Chi" switches to the other font face.
        const bool han = QString::fromLatin1(s.code) == QStringLiteral("Chi");
        // The name is built from a prefix plus the code, for example "EliteEng" and "Net__Eng".
        set.add(QStringLiteral("Elite") + s.code, FileKind::Png, drawStrap(s.elite, han));
        set.add(QStringLiteral("Net__") + s.code, FileKind::Png, drawStrap(s.network, han));
    }
}

} // namespace imagegen
