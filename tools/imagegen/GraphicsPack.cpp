// The pictures of the optional graphics pack: they go into "QelCGraph1.dll", never into the program.
#include "Families.h"
#include "Paint.h"

#include <QRadialGradient>
#include <cmath>

namespace imagegen {

namespace {

constexpr int kTouchSquare = 100;
constexpr int kTouchFrames = 30;

// A lilac table: a soft radial glow over violet with a faint diamond lattice.
QImage drawLilacBackground()
{
    constexpr int width = 1280, height = 840;
    QImage image = newCanvas(width, height, QColor(120, 0, 200));
    QPainter p(&image);
    prepare(p);
    QRadialGradient glow(width / 2.0, height / 2.0, width * 0.7);
    glow.setColorAt(0, QColor(190, 120, 235));
    glow.setColorAt(0.6, QColor(130, 40, 205));
    glow.setColorAt(1, QColor(70, 0, 130));
    p.fillRect(image.rect(), glow);
    p.setPen(QPen(QColor(255, 255, 255, 22), 2));
    for (int d = -height; d < width; d += 48) {
        p.drawLine(d, 0, d + height, height);
        p.drawLine(d + height, 0, d, height);
    }
    Rng rng(1907);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 140; ++i) {
        const QPointF at(rng.unit() * width, rng.unit() * height);
        p.setBrush(QColor(255, 230, 255, 20 + int(rng.unit() * 50)));
        p.drawPath(starPath(at, 3 + rng.unit() * 5, 1.2, 4));
    }
    return image;
}

// The touch: a golden ring that widens and fades while eight sparks fly out, one 100-pixel frame each.
QImage drawTouchStrip()
{
    QImage strip = newCanvas(kTouchSquare * kTouchFrames, kTouchSquare);
    QPainter p(&strip);
    prepare(p);
    for (int frame = 0; frame < kTouchFrames; ++frame) {
        const double t = frame / double(kTouchFrames - 1);
        const QPointF centre(frame * kTouchSquare + kTouchSquare / 2.0, kTouchSquare / 2.0);
        const int alpha = int(std::lround(230 * (1 - t)));
        const double ring = 6 + 38 * std::sqrt(t);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 210, 60, alpha), 2 + 5 * (1 - t)));
        p.drawEllipse(centre, ring, ring);
        p.setPen(QPen(QColor(255, 255, 255, alpha), 1.5));
        p.drawEllipse(centre, ring * 0.7, ring * 0.7);
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 8; ++k) {
            const double angle = k * M_PI / 4 + t * 0.8;
            const double reach = 10 + 36 * t;
            const QPointF spark = centre + QPointF(std::cos(angle) * reach, std::sin(angle) * reach);
            p.setBrush(QColor(255, 240, 150, alpha));
            p.drawPath(starPath(spark, 6 * (1 - t) + 1.5, 1.5, 4, angle * 180 / M_PI));
        }
        if (t < 0.4) {
            QRadialGradient flash(centre, 18);
            flash.setColorAt(0, QColor(255, 255, 255, int(200 * (1 - t / 0.4))));
            flash.setColorAt(1, QColor(255, 255, 255, 0));
            p.setBrush(flash);
            p.drawEllipse(centre, 18, 18);
        }
    }
    return strip;
}

// The options window's icon of the graphics design: a lilac card with a gold star.
QImage drawOptionIcon()
{
    QImage image = newCanvas(48, 48);
    QPainter p(&image);
    prepare(p);
    QPainterPath card;
    card.addRoundedRect(QRectF(8, 3, 32, 42), 5, 5);
    fillOutlined(p, card, glossGradient(QRectF(8, 3, 32, 42), QColor(150, 60, 220)), QColor(60, 0, 110), 2);
    fillOutlined(p, starPath(QPointF(24, 24), 12, 5, 5), QColor(255, 210, 60), QColor(140, 90, 0), 1.2);
    return image;
}

} // namespace

void addGraphicsPack(ImageSet& set)
{
    set.add("BGLilu", FileKind::Jpeg, drawLilacBackground());
    set.add("GTouch", FileKind::Png, drawTouchStrip());
    set.add("GIcon48Opt", FileKind::Png, drawOptionIcon());
    addDialogPackPictures(set);
}

} // namespace imagegen
