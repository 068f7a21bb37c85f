/*
 * Draws a candelabrum picture with three animated flames, letting the background and the mouse
 * through. SetPictures cuts six flame frames from a strip and clears their key colour. SetFrames
 * repaints only the flames that change, and paintEvent redraws just the exposed area.
 */
#include "Candelabrum.h"

#include <QPaintEvent>
#include <QPainter>

namespace corvane {

namespace {

const QRgb kKeyColour = qRgb(0, 128, 0);

} // namespace

Candelabrum::Candelabrum(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Candelabrum"));
    // The window's background shows round the arms and behind the flames.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(kWidth, kHeight);
}

// The flame must be 0 to 2; flame 1 gives QRect(41, 1, 20, 30).
QRect Candelabrum::FlameRect(int flame)
{
    return QRect(kFlamePlaces[static_cast<std::size_t>(flame)], QSize(kFlameWidth, kFlameHeight));
}

void Candelabrum::SetPictures(const QImage& candelabrum, const QImage& flameStrip)
{
    picture_ = candelabrum.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage strip = flameStrip.convertToFormat(QImage::Format_ARGB32);
    for (int k = 0; k < static_cast<int>(flames_.size()); ++k) {
        // Frame k is the k-th 20-pixel column of the strip. Frame 5 starts at x = 100, so the
        // strip needs 120 pixels of width.
        QImage frame = strip.copy(k * kFlameWidth, 0, kFlameWidth, kFlameHeight);
        for (int y = 0; y < frame.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(frame.scanLine(y));
            for (int x = 0; x < frame.width(); ++x) {
                // Alpha is masked off, so only the colour decides. A zero pixel is fully
                // transparent in both formats.
                if ((line[x] & 0xffffff) == (kKeyColour & 0xffffff)) line[x] = 0;
            }
        }
        flames_[static_cast<std::size_t>(k)] = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    update();
}

void Candelabrum::SetFrames(const std::array<int, 3>& frames)
{
    for (int k = 0; k < 3; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (frames_[i] == frames[i]) continue;
        frames_[i] = frames[i];
        update(FlameRect(k));
    }
}

void Candelabrum::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const QRect area = e->rect();
    if (!picture_.isNull()) p.drawImage(area.topLeft(), picture_, area);
    for (int k = 0; k < 3; ++k) {
        const QRect r = FlameRect(k);
        const int frame = frames_[static_cast<std::size_t>(k)];
        // Flames outside the exposed area, and frame numbers outside 0-5, are not drawn.
        if (!r.intersects(area) || frame < 0 || frame >= static_cast<int>(flames_.size())) continue;
        p.drawImage(r.topLeft(), flames_[static_cast<std::size_t>(frame)]);
    }
}

} // namespace corvane
