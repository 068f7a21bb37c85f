/*
 * Draws the radio pack's pictures with QPainter: a two-state switch, ten-bar volume scales, a
 * silver logo frame and station logos. ControlPictures gathers the fixed pictures under their
 * names, painting eleven scales with 0 to 10 bars lit. Logo paints one station's disc, initials
 * and shortened name, and takes its colour from an MD5 hash of the name, so a name always gets the
 * same colour. No state is kept between calls, and each helper paints one picture on its own
 * canvas.
 */
#include "RadioArt.h"

#include <cstdio>

#include <QCryptographicHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace radioart {

namespace {

// A new QImage holds undefined pixels, so it is filled with transparency to keep every unpainted
// part see-through.
QImage Blank(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The switch: a dark panel with a lever, up and a green lamp when on, down and a red one when off.
QImage Switch(bool on)
{
    QImage image = Blank(145, 90);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient panel(0, 0, 0, 90);
    panel.setColorAt(0, QColor(70, 70, 78));
    panel.setColorAt(1, QColor(28, 28, 34));
    p.setPen(QPen(QColor(150, 150, 160), 2));
    p.setBrush(panel);
    p.drawRoundedRect(QRectF(2, 2, 141, 86), 12, 12);
    // The slot and the lever.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 10, 12));
    p.drawRoundedRect(QRectF(28, 18, 22, 54), 10, 10);
    QLinearGradient lever(0, 0, 30, 0);
    lever.setColorAt(0, QColor(230, 230, 235));
    lever.setColorAt(1, QColor(140, 140, 150));
    p.setBrush(lever);
    // The slot runs from y 18 to 72, so the lever sits in the upper part at y 14 when on and in
    // the lower part at y 44 when off.
    p.drawEllipse(QRectF(25, on ? 14 : 44, 28, 30));
    // The lamp.
    const QColor lamp = on ? QColor(40, 230, 70) : QColor(230, 40, 40);
    // The glow's radius of 22 is larger than the lamp's 17, so the lamp's edge lies at 17/22,
    // about 0.77 of the gradient, between the plain colour and the darkest stop.
    QRadialGradient glow(QPointF(98, 36), 22);
    glow.setColorAt(0, lamp.lighter(160));
    glow.setColorAt(0.6, lamp);
    glow.setColorAt(1, lamp.darker(250));
    p.setBrush(glow);
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.drawEllipse(QPointF(98, 36), 17, 17);
    p.setPen(QColor(235, 235, 235));
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 13, QFont::Bold));
    p.drawText(QRectF(70, 58, 58, 24), Qt::AlignCenter, on ? QStringLiteral("ON") : QStringLiteral("OFF"));
    return image;
}

// The volume scale: ten bars rising to the right, the first `lit` of them green.
QImage Scale(int lit)
{
    QImage image = Blank(78, 30);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 10; ++i) {
        // Heights rise from 6 to 6 + 9 * 2.3 = 26.7 with all bottoms at y 28; at 7.5 px apart the
        // tenth bar spans x 69.5 to 75, inside the 78-wide image.
        const double h = 6 + i * 2.3;
        const QRectF bar(2 + i * 7.5, 28 - h, 5.5, h);
        p.setPen(QPen(QColor(60, 60, 60), 1));
        // Lit bars shift hue from 120 for the first bar down to 30 for the tenth; lit 0 leaves all
        // ten grey and lit 10 colours all of them.
        p.setBrush(i < lit ? QColor::fromHsv(120 - i * 10, 220, 230) : QColor(205, 205, 205));
        p.drawRect(bar);
    }
    return image;
}

// The logo frame: a silver border with a transparent middle where the logo sits at (15, 15).
QImage Frame()
{
    QImage image = Blank(180, 180);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath border;
    border.addRoundedRect(QRectF(1, 1, 178, 178), 14, 14);
    QPainterPath hole;
    hole.addRoundedRect(QRectF(13, 13, 154, 154), 6, 6);
    QLinearGradient silver(0, 0, 180, 180);
    silver.setColorAt(0, QColor(245, 245, 250));
    silver.setColorAt(0.5, QColor(150, 155, 165));
    silver.setColorAt(1, QColor(225, 228, 235));
    p.setPen(QPen(QColor(90, 90, 100), 1.5));
    p.setBrush(silver);
    // The border minus the hole leaves a ring 12 px wide; the hole spans 13 to 167, so a 150-px
    // logo placed at 15 has 2 px to spare on each side.
    p.drawPath(border.subtracted(hole));
    return image;
}

// Takes the upper-cased first character of each word that starts with a letter or digit and stops
// at three, so "Radio Moscow FM Gold" gives "RMF". Words starting with other characters are
// skipped, and if no initial is found the result is "R".
QString Initials(const QString& name)
{
    QString initials;
    for (const QString& word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (initials.size() == 3) break;
        if (word.front().isLetterOrNumber()) initials += word.front().toUpper();
    }
    return initials.isEmpty() ? QStringLiteral("R") : initials;
}

} // namespace

std::map<std::string, QImage> ControlPictures()
{
    std::map<std::string, QImage> pictures {
        {"RRADIO_MAING", Switch(true)}, {"RRADIO_MAINR", Switch(false)}, {"RRADIO_RAMKA", Frame()}};
    for (int k = 0; k <= 10; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "RRADIO_VOLUME%02d", k);
        pictures[name] = Scale(k);
    }
    return pictures;
}

QImage Logo(const QString& stationName)
{
    const QByteArray hash = QCryptographicHash::hash(stationName.toUtf8(), QCryptographicHash::Md5);
    // The first hash byte, 0 to 255, is scaled by integer arithmetic to a hue of 0 to 359: byte
    // 128 gives 128 * 359 / 255 = 180.
    const QColor colour = QColor::fromHsv(static_cast<unsigned char>(hash[0]) * 359 / 255, 170, 200);
    QImage image(150, 150, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(250, 250, 246));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient disc(QPointF(60, 50), 80);
    disc.setColorAt(0, colour.lighter(140));
    disc.setColorAt(1, colour.darker(130));
    p.setPen(QPen(colour.darker(170), 3));
    p.setBrush(disc);
    p.drawEllipse(QRectF(20, 12, 110, 110));
    const QString initials = Initials(stationName);
    p.setPen(Qt::white);
    // Three initials get 28 point, one or two get 36.
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), initials.size() > 2 ? 28 : 36, QFont::Bold));
    p.drawText(QRectF(20, 12, 110, 110), Qt::AlignCenter, initials);
    p.setPen(QColor(40, 40, 40));
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(13);
    p.setFont(small);
    // The disc ends at y 122, so the name goes below it and is cut with an ellipsis to 140 px to
    // fit the 142-wide box.
    p.drawText(QRectF(4, 124, 142, 24), Qt::AlignCenter,
        QFontMetrics(small).elidedText(stationName, Qt::ElideRight, 140));
    return image;
}

} // namespace radioart
