// The pictures of the dialog designs: the built-in header plates, title pictures and the speed window's
// picture, and the graphics pack's ribbons, window pictures and turning icon.
#include "Families.h"
#include "Paint.h"
#include "Suits.h"

#include <QFontInfo>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "words/Entries.h"
#include "words/Texts.h"
#include "words/Words.h"

namespace imagegen {

namespace {

using corvane::words::W;

const QColor kGoldLight(255, 238, 170);
const QColor kGold(222, 170, 50);
const QColor kGoldDark(140, 92, 10);
const QColor kWine(120, 8, 20);

// Han characters come from a font of their own: the serif fonts of the build have none.
const QString kHanFamily = QStringLiteral("WenQuanYi Micro Hei");

bool hasHan(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x3400 && c.unicode() <= 0x9FFF) return true;
    return false;
}

QFont titleFont(const QString& text, double size)
{
    if (!hasHan(text)) return makeFont("DejaVu Serif", size, true);
    QFont font = makeFont(kHanFamily, size, false);
    // A missing font would draw empty boxes into every build without a word; stop the build instead.
    if (QFontInfo(font).family() != kHanFamily) {
        std::fprintf(stderr, "corvane-imagegen: the font \"%s\" is missing (fonts-wqy-microhei)\n",
            qPrintable(kHanFamily));
        std::exit(1);
    }
    return font;
}

// The word scaled into the box, keeping its proportions.
QPainterPath fittedWord(const QString& text, const QRectF& box)
{
    QPainterPath path;
    path.addText(0, 0, titleFont(text, 100), text);
    const QRectF bounds = path.boundingRect();
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t.map(path);
}

void goldLetters(QPainter& p, const QPainterPath& letters, QColor rimColour, double rim)
{
    const QRectF box = letters.boundingRect();
    for (int i = 3; i >= 1; --i)
        p.fillPath(letters.translated(i * 0.8, i * 1.0), QColor(0, 0, 0, 50));
    QPen pen(rimColour, rim);
    pen.setJoinStyle(Qt::RoundJoin);
    p.strokePath(letters, pen);
    QLinearGradient gold(box.topLeft(), box.bottomLeft());
    gold.setColorAt(0.0, kGoldLight);
    gold.setColorAt(0.45, QColor(240, 190, 60));
    gold.setColorAt(0.55, QColor(206, 146, 30));
    gold.setColorAt(1.0, QColor(250, 214, 110));
    p.fillPath(letters, gold);
}

// Design 1: a wine-red plate in a double gold rim with a pip at either end; the window writes its
// title on it.
QImage drawCapPlate(int width)
{
    constexpr int height = 64;
    QImage image = newCanvas(width, height);
    QPainter p(&image);
    prepare(p);
    const QRectF outer(1.5, 1.5, width - 3, height - 3);
    QPainterPath plate;
    plate.addRoundedRect(outer, 12, 12);
    QLinearGradient wine(outer.topLeft(), outer.bottomLeft());
    wine.setColorAt(0, QColor(196, 40, 46));
    wine.setColorAt(0.5, QColor(150, 14, 26));
    wine.setColorAt(1, QColor(92, 4, 14));
    p.fillPath(plate, wine);
    // A faint lattice like the back of a card.
    p.save();
    p.setClipPath(plate);
    p.setPen(QPen(QColor(255, 220, 160, 26), 1));
    for (int d = -height; d < width; d += 12) {
        p.drawLine(d, 0, d + height, height);
        p.drawLine(d + height, 0, d, height);
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, 3));
    p.drawRoundedRect(outer, 12, 12);
    p.setPen(QPen(QColor(255, 226, 140, 200), 1));
    p.drawRoundedRect(outer.adjusted(5, 5, -5, -5), 8, 8);
    // A light stroke along the top gives the plate its gloss.
    p.setPen(QPen(QColor(255, 255, 255, 60), 2));
    p.drawLine(QPointF(16, 8), QPointF(width - 16, 8));
    const double pip = 13;
    const std::pair<Suit, QPointF> pips[] = {{Suit::Hearts, {18, height / 2.0 - 9}},
        {Suit::Spades, {18, height / 2.0 + 9}}, {Suit::Diamonds, {width - 18.0, height / 2.0 - 9}},
        {Suit::Clubs, {width - 18.0, height / 2.0 + 9}}};
    for (const auto& [suit, at] : pips)
        fillOutlined(p, suitPathAt(suit, at, pip), kGold, kGoldDark, 1);
    return image;
}

// Design 2: the window's word in red letters on a gold underline, for the grey window.
QImage drawConciseTitle(const QString& word)
{
    constexpr int width = 300, height = 48;
    QImage image = newCanvas(width, height);
    QPainter p(&image);
    prepare(p);
    const QPainterPath letters = fittedWord(word, QRectF(40, 4, 220, 34));
    p.fillPath(letters.translated(1.5, 2), QColor(60, 0, 0, 90));
    QPen rim(QColor(90, 0, 0), 2.5);
    rim.setJoinStyle(Qt::RoundJoin);
    p.strokePath(letters, rim);
    QLinearGradient red(0, 4, 0, 38);
    red.setColorAt(0, QColor(255, 96, 80));
    red.setColorAt(0.5, QColor(214, 18, 24));
    red.setColorAt(1, QColor(150, 0, 8));
    p.fillPath(letters, red);
    QLinearGradient line(0, 0, width, 0);
    line.setColorAt(0, QColor(222, 170, 50, 0));
    line.setColorAt(0.2, kGold);
    line.setColorAt(0.8, kGold);
    line.setColorAt(1, QColor(222, 170, 50, 0));
    p.fillRect(QRectF(10, 42, width - 20, 2.5), line);
    for (const double x : {22.0, width - 22.0})
        fillOutlined(p, suitPathAt(x < width / 2 ? Suit::Hearts : Suit::Diamonds, {x, 23}, 16),
            suitInk(Suit::Hearts), QColor(90, 0, 0), 1);
    return image;
}

QPainterPath cardShape(const QRectF& box)
{
    QPainterPath card;
    card.addRoundedRect(box, box.width() * 0.12, box.width() * 0.12);
    return card;
}

// The speed window's picture: an ace of hearts flying to the right with motion lines behind it.
QImage drawSpeedCard()
{
    constexpr int side = 128;
    QImage image = newCanvas(side, side);
    QPainter p(&image);
    prepare(p);
    Rng rng(216);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        const double y = 26 + i * 9.5 + rng.unit() * 4;
        const double length = 26 + rng.unit() * 40;
        QLinearGradient streak(4, 0, 4 + length, 0);
        streak.setColorAt(0, QColor(60, 90, 170, 0));
        streak.setColorAt(1, QColor(60, 90, 170, 150));
        p.setBrush(streak);
        p.drawRoundedRect(QRectF(6 + rng.unit() * 10, y, length, 3), 1.5, 1.5);
    }
    const QRectF box(-26, -36, 52, 72);
    // Two fading copies trail the card.
    for (int ghost = 2; ghost >= 0; --ghost) {
        p.save();
        p.translate(80 - ghost * 14, 64 + ghost * 2);
        p.rotate(14 - ghost * 3);
        if (ghost > 0) {
            p.setOpacity(0.22 / ghost);
            p.fillPath(cardShape(box), QColor(255, 255, 255));
            p.strokePath(cardShape(box), QPen(QColor(40, 40, 60), 1.5));
        } else {
            p.fillPath(cardShape(box).translated(3, 4), QColor(0, 0, 0, 70));
            QLinearGradient face(box.topLeft(), box.bottomRight());
            face.setColorAt(0, QColor(255, 255, 255));
            face.setColorAt(1, QColor(232, 228, 214));
            fillOutlined(p, cardShape(box), face, QColor(40, 40, 60), 1.8);
            fillOutlined(p, suitPathAt(Suit::Hearts, {0, 2}, 28), suitInk(Suit::Hearts), QColor(110, 0, 0), 1);
            QFont corner = makeFont("DejaVu Serif", 13, true);
            QPainterPath a;
            a.addText(0, 0, corner, QStringLiteral("A"));
            p.fillPath(a.translated(-21, -21), suitInk(Suit::Hearts));
            p.fillPath(suitPathAt(Suit::Hearts, {-16, -13}, 8), suitInk(Suit::Hearts));
            p.rotate(180);
            p.fillPath(a.translated(-21, -21), suitInk(Suit::Hearts));
            p.fillPath(suitPathAt(Suit::Hearts, {-16, -13}, 8), suitInk(Suit::Hearts));
        }
        p.restore();
    }
    return image;
}

// Design 3: a red ribbon, its band across the top and its notched tails folded behind it.
QImage drawRibbon(int width, int height)
{
    QImage image = newCanvas(width, height);
    QPainter p(&image);
    prepare(p);
    const double unit = height / 90.0;
    const double bandTop = 8 * unit, bandBottom = 60 * unit;
    const double tail = 34 * unit;
    // The tails: lower, darker, with a V cut at their ends.
    for (const int side : {-1, 1}) {
        const double inner = side < 0 ? tail + 4 * unit : width - tail - 4 * unit;
        const double outer = side < 0 ? 0 : width;
        QPainterPath t;
        t.moveTo(inner, bandTop + 18 * unit);
        t.lineTo(outer, bandTop + 18 * unit);
        t.lineTo(outer - side * 12 * unit, (bandTop + 18 * unit + height - 4 * unit) / 2 + 6 * unit);
        t.lineTo(outer, height - 4 * unit);
        t.lineTo(inner, height - 4 * unit);
        t.closeSubpath();
        QLinearGradient shade(0, bandTop, 0, height);
        shade.setColorAt(0, QColor(150, 10, 22));
        shade.setColorAt(1, QColor(90, 0, 12));
        fillOutlined(p, t, shade, QColor(70, 0, 8), 1.2 * unit);
        // The fold where the tail goes behind the band.
        QPainterPath fold;
        const double edge = side < 0 ? tail : width - tail;
        fold.moveTo(edge, bandBottom);
        fold.lineTo(edge + side * 12 * unit, bandBottom);
        fold.lineTo(edge + side * 12 * unit, height - 4 * unit);
        fold.closeSubpath();
        p.fillPath(fold, QColor(60, 0, 8));
    }
    const QRectF band(tail, bandTop, width - 2 * tail, bandBottom - bandTop);
    QLinearGradient red(band.topLeft(), band.bottomLeft());
    red.setColorAt(0, QColor(236, 70, 70));
    red.setColorAt(0.45, QColor(200, 20, 32));
    red.setColorAt(1, QColor(130, 4, 18));
    QPainterPath bandPath;
    bandPath.addRect(band);
    fillOutlined(p, bandPath, red, QColor(80, 0, 10), 1.5 * unit);
    p.setPen(QPen(QColor(255, 215, 120, 170), 1.2 * unit, Qt::DashLine));
    p.drawLine(QPointF(band.left() + 4 * unit, band.top() + 5 * unit), QPointF(band.right() - 4 * unit, band.top() + 5 * unit));
    p.drawLine(QPointF(band.left() + 4 * unit, band.bottom() - 5 * unit),
        QPointF(band.right() - 4 * unit, band.bottom() - 5 * unit));
    return image;
}

// Design 4's dark window: a violet glow, faint stars, a thin gold frame and a gold line under the title.
QImage drawPurpleWindow(int width, int height, int lineY)
{
    QImage image = newCanvas(width, height, Qt::black);
    QPainter p(&image);
    prepare(p);
    QRadialGradient glow(width / 2.0, 20, width * 0.9);
    glow.setColorAt(0, QColor(90, 20, 140));
    glow.setColorAt(0.5, QColor(36, 4, 62));
    glow.setColorAt(1, QColor(0, 0, 0));
    p.fillRect(image.rect(), glow);
    Rng rng(48);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        p.setBrush(QColor(255, 230, 255, 20 + int(rng.unit() * 40)));
        p.drawPath(starPath({rng.unit() * width, rng.unit() * height}, 2 + rng.unit() * 3, 0.8, 4));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, 2));
    p.drawRoundedRect(QRectF(3, 3, width - 6, height - 6), 10, 10);
    p.setPen(QPen(QColor(222, 170, 50, 110), 1));
    p.drawRoundedRect(QRectF(7, 7, width - 14, height - 14), 7, 7);
    // A gold line under the title, as the red bar of the grey designs.
    QLinearGradient line(0, 0, width, 0);
    line.setColorAt(0, QColor(222, 170, 50, 0));
    line.setColorAt(0.5, kGold);
    line.setColorAt(1, QColor(222, 170, 50, 0));
    p.fillRect(QRectF(12, lineY, width - 24, 2), line);
    return image;
}

// Design 4's speed window, with a medallion where the icon turns.
QImage drawSpeedWindow(int iconX, int iconY)
{
    QImage image = drawPurpleWindow(310, 275, 70);
    QPainter p(&image);
    prepare(p);
    const QPointF centre(iconX + 24, iconY + 24);
    QRadialGradient well(centre, 40);
    well.setColorAt(0, QColor(70, 20, 110));
    well.setColorAt(1, QColor(10, 0, 20));
    p.setBrush(well);
    p.setPen(QPen(kGold, 3));
    p.drawEllipse(centre, 38, 38);
    p.setPen(QPen(QColor(255, 226, 140, 140), 1));
    p.drawEllipse(centre, 33, 33);
    // A dial's marks round the medallion.
    for (int k = 0; k < 24; ++k) {
        const double angle = k * M_PI / 12;
        const QPointF dir(std::cos(angle), std::sin(angle));
        p.setPen(QPen(QColor(222, 170, 50, k % 2 ? 110 : 220), k % 2 ? 1 : 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre + dir * 41, centre + dir * (k % 2 ? 44 : 47));
    }
    return image;
}

// Design 3's title and design 4's overlay: the word in gold letters, a little left of the middle so
// it sits on the ribbon in one and on the window's middle in the other.
QImage drawPackTitle(const QString& word, const QSize& size = {340, 80}, const QRectF& letters = {72, 22, 180, 34})
{
    QImage image = newCanvas(size.width(), size.height());
    QPainter p(&image);
    prepare(p);
    goldLetters(p, fittedWord(word, letters), kWine, 4);
    return image;
}

// Design 4's icon: three like cards fanned round a gold hub, a third of a turn over the ten frames so
// that the strip loops.
QImage drawSpeedIcon()
{
    constexpr int side = 48, frames = 10;
    QImage strip = newCanvas(side * frames, side);
    QPainter p(&strip);
    prepare(p);
    for (int f = 0; f < frames; ++f) {
        for (int c = 0; c < 3; ++c) {
            p.save();
            p.translate(f * side + side / 2.0, side / 2.0);
            p.rotate(c * 120 + f * 12);
            const QRectF box(-7, -22, 14, 19);
            fillOutlined(p, cardShape(box), glossGradient(box, QColor(150, 60, 220)), QColor(255, 226, 140), 1.2);
            p.fillPath(suitPathAt(Suit::Hearts, {0, -12.5}, 7), QColor(255, 226, 140));
            p.restore();
        }
        const QPointF hub(f * side + side / 2.0, side / 2.0);
        QRadialGradient gold(hub, 6);
        gold.setColorAt(0, kGoldLight);
        gold.setColorAt(1, kGoldDark);
        p.setBrush(gold);
        p.setPen(Qt::NoPen);
        p.drawEllipse(hub, 5, 5);
    }
    return strip;
}

// The languages that have pictures of their own, each once, with the window's word in it.
template <typename Add>
void forEachPictureLanguage(W entry, Add add)
{
    QStringList seen;
    for (int language = 0; language < corvane::words::LanguageCount; ++language) {
        const QString suffix = QString::fromLatin1(corvane::words::Info(language).pictureSuffix);
        if (seen.contains(suffix)) continue;
        seen << suffix;
        add(suffix, corvane::ToQString(corvane::words::Text(entry, language)));
    }
}

// The options window's language flags (`ImFlag`, 100 x 68, and the language list's icons), plain
// national flags with a thin dark edge.
void stripes(QPainter& p, const QRectF& r, std::initializer_list<QColor> colours, bool across)
{
    const int n = int(colours.size());
    int i = 0;
    for (const QColor& c : colours) {
        const QRectF band = across ? QRectF(r.left(), r.top() + r.height() * i / n, r.width(), r.height() / n)
                                   : QRectF(r.left() + r.width() * i / n, r.top(), r.width() / n, r.height());
        p.fillRect(band.adjusted(0, 0, 0.6, 0.6), c);
        ++i;
    }
}

QPainterPath star(QPointF centre, double outer)
{
    return starPath(centre, outer, outer * 0.4, 5);
}

QImage drawFlag(const QString& code)
{
    QImage image = newCanvas(100, 68);
    QPainter p(&image);
    prepare(p);
    const QRectF r(1, 1, 98, 66);
    const QColor red(206, 17, 38), blue(0, 56, 168), white(Qt::white);
    if (code == "Eng") {
        p.fillRect(r, QColor(1, 33, 105));
        p.setPen(QPen(white, 14));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.topRight());
        p.setPen(QPen(red, 5));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.topRight());
        p.fillRect(QRectF(r.center().x() - 11, r.top(), 22, r.height()), white);
        p.fillRect(QRectF(r.left(), r.center().y() - 11, r.width(), 22), white);
        p.fillRect(QRectF(r.center().x() - 6, r.top(), 12, r.height()), red);
        p.fillRect(QRectF(r.left(), r.center().y() - 6, r.width(), 12), red);
    } else if (code == "Rus") {
        stripes(p, r, {white, QColor(0, 57, 166), QColor(213, 43, 30)}, true);
    } else if (code == "Deu") {
        stripes(p, r, {Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}, true);
    } else if (code == "Fra") {
        stripes(p, r, {QColor(0, 35, 149), white, QColor(237, 41, 57)}, false);
    } else if (code == "Spa") {
        stripes(p, r, {QColor(170, 21, 27), QColor(241, 191, 0), QColor(241, 191, 0), QColor(170, 21, 27)}, true);
    } else if (code == "Chi") {
        p.fillRect(r, QColor(222, 41, 16));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 222, 0));
        p.drawPath(star({18, 18}, 10));
        for (const QPointF c : {QPointF(34, 7), QPointF(40, 14), QPointF(40, 24), QPointF(34, 31)}) p.drawPath(star(c, 3.5));
    } else if (code == "Ita") {
        stripes(p, r, {QColor(0, 146, 70), white, QColor(206, 43, 55)}, false);
    } else if (code == "Cze") {
        stripes(p, r, {white, QColor(215, 20, 26)}, true);
        QPainterPath wedge;
        wedge.moveTo(r.topLeft());
        wedge.lineTo(r.left() + r.width() / 2, r.center().y());
        wedge.lineTo(r.bottomLeft());
        wedge.closeSubpath();
        p.fillPath(wedge, QColor(17, 69, 126));
    } else if (code == "Jap") {
        p.fillRect(r, white);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(188, 0, 45));
        p.drawEllipse(r.center(), 19, 19);
    } else if (code == "Kor") {
        p.fillRect(r, white);
        const QPointF c = r.center();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(205, 46, 58));
        p.drawPie(QRectF(c.x() - 17, c.y() - 17, 34, 34), 0, 180 * 16);
        p.setBrush(QColor(0, 71, 160));
        p.drawPie(QRectF(c.x() - 17, c.y() - 17, 34, 34), 180 * 16, 180 * 16);
        p.drawEllipse(QPointF(c.x() + 8.5, c.y()), 8.5, 8.5);
        p.setBrush(QColor(205, 46, 58));
        p.drawEllipse(QPointF(c.x() - 8.5, c.y()), 8.5, 8.5);
        // The four trigrams as plain bars in the corners.
        p.setBrush(Qt::black);
        for (const QPointF at : {QPointF(14, 12), QPointF(86, 12), QPointF(14, 56), QPointF(86, 56)})
            for (int k = -1; k <= 1; ++k) p.drawRect(QRectF(at.x() - 8, at.y() + 4 * k - 1, 16, 2.5));
    }
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 99, 67));
    return image;
}

} // namespace

void addDialogPictures(ImageSet& set)
{
    for (const char* code : {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Jap", "Kor"})
        set.add(QStringLiteral("FlagO") + QLatin1String(code), FileKind::Png, drawFlag(QLatin1String(code)));
    set.add("GCap300", FileKind::Png, drawCapPlate(300));
    set.add("GCap550", FileKind::Png, drawCapPlate(550));
    forEachPictureLanguage(W::Speed, [&](const QString& suffix, const QString& word) {
        set.add("Speed" + suffix, FileKind::Png, drawConciseTitle(word));
    });
    set.add("GSpeedCard", FileKind::Png, drawSpeedCard());
    forEachPictureLanguage(W::CompletionOfGame, [&](const QString& suffix, const QString& word) {
        set.add("EndGame" + suffix, FileKind::Png, drawConciseTitle(word));
    });
    forEachPictureLanguage(W::Options, [&](const QString& suffix, const QString& word) {
        set.add("Options" + suffix, FileKind::Png, drawConciseTitle(word));
    });
    const std::pair<const char*, W> titles[] = {{"Count", W::GeneralScore}, {"Trump", W::ChoiceTrump},
        {"Radio", W::Radio}, {"History", W::HistoryOfGames}, {"About", W::About}, {"Welcome", W::Welcome},
        {"Wait", W::PleaseWaitConnection}, {"TopTen", W::TopTen}, {"Passport", W::Passport},
        {"Statistics", W::Statistics}, {"Account", W::MyAccount}, {"AboutMe", W::AboutMe},
        {"Tour", W::OnlineTournament}, {"TourTop", W::OnlineTopTen}};
    for (const auto& [name, entry] : titles)
        forEachPictureLanguage(entry, [&](const QString& suffix, const QString& word) {
            set.add(QLatin1String(name) + suffix, FileKind::Png, drawConciseTitle(word));
        });
}

void addDialogPackPictures(ImageSet& set)
{
    set.add("GLenta280x090", FileKind::Png, drawRibbon(280, 90));
    set.add("GLenta380x120", FileKind::Png, drawRibbon(380, 120));
    set.add("GFormSpeed", FileKind::Png, drawSpeedWindow(55, 138));
    forEachPictureLanguage(W::Speed, [&](const QString& suffix, const QString& word) {
        set.add("GFormSpeed" + suffix, FileKind::Png, drawPackTitle(word));
    });
    set.add("GIcon48Speed", FileKind::Png, drawSpeedIcon());
    // The end-of-game window: its title sits on the wide ribbon in design 3 and over the window's
    // middle in design 4. Its window picture has the size of the window in design 4 (EndGamePlacement).
    set.add("GFormEndG", FileKind::Png, drawPurpleWindow(560, 437, 80));
    forEachPictureLanguage(W::CompletionOfGame, [&](const QString& suffix, const QString& word) {
        set.add("GFormEndG" + suffix, FileKind::Png, drawPackTitle(word, {590, 100}, {165, 30, 260, 40}));
    });
    // The options window in design 4: the window picture under the page control, its title at the top.
    set.add("GFormOpt", FileKind::Png, drawPurpleWindow(500, 400, 60));
    forEachPictureLanguage(W::Options, [&](const QString& suffix, const QString& word) {
        set.add("GFormOpt" + suffix, FileKind::Png, drawPackTitle(word));
    });
    // The general count, trump-choice, radio, history, about, welcome and wait windows in design 4, each
    // the size it has there (CountPlacement, TrumpPlacement, RadioPlacement, BodyPlacement,
    // WelcomePlacement, WaitPlacement), with its title for designs 3 and 4.
    const struct {
        const char* name;
        W word;
        QSize size;
    } windows[] = {
        {"GFormCount", W::GeneralScore, {420, 390}},
        {"GFormTrump", W::ChoiceTrump, {310, 274}},
        {"GFormRadio", W::Radio, {340, 320}},
        {"GFormHist", W::HistoryOfGames, {593, 564}},
        {"GFormAbout", W::About, {520, 494}},
        {"GFormPw", W::Welcome, {480, 266}},
        {"GFormWait", W::PleaseWaitConnection, {340, 312}},
        {"GFormTopTen", W::TopTen, {620, 498}},
        {"GFormPass", W::Passport, {420, 290}},
        {"GFormStat", W::Statistics, {480, 422}},
        {"GFormAcc", W::MyAccount, {690, 558}},
        {"GFormInfo", W::AboutMe, {460, 628}},
        {"GFormTour", W::OnlineTournament, {640, 532}},
        {"GFormTourTop", W::OnlineTopTen, {560, 492}},
    };
    for (const auto& w : windows) {
        const QString name = QLatin1String(w.name);
        set.add(name, FileKind::Png, drawPurpleWindow(w.size.width(), w.size.height(), 82));
        forEachPictureLanguage(w.word, [&](const QString& suffix, const QString& word) {
            set.add(name + suffix, FileKind::Png, drawPackTitle(word));
        });
    }
    // The welcome window's taller LAN form has a window picture of its own under the same title.
    set.add("GFormPwLan", FileKind::Png, drawPurpleWindow(480, 490, 82));
    // The world top-ten window that sends a score is taller than the one that reads the tables.
    set.add("GFormTopTenW", FileKind::Png, drawPurpleWindow(620, 552, 82));
}

} // namespace imagegen
