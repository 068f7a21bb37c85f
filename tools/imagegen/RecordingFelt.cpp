#include "Families.h"
#include "Paint.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace imagegen {

namespace {

// Every pixel of the area becomes the nearest of the pairs' colours and their mixes at quarters.
void snapToSteps(QImage& image, QRect area, const std::vector<std::pair<QColor, QColor>>& pairs)
{
    std::vector<QRgb> steps;
    for (const auto& [a, b] : pairs)
        for (const double t : {0.0, 0.25, 0.5, 0.75, 1.0})
            steps.push_back(mix(a, b, t).rgb());
    const auto distance = [](QRgb p, QRgb q) {
        const int r = qRed(p) - qRed(q), g = qGreen(p) - qGreen(q), b = qBlue(p) - qBlue(q);
        return r * r + g * g + b * b;
    };
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            row[x] = *std::min_element(steps.begin(), steps.end(),
                [&](QRgb s, QRgb t) { return distance(row[x], s) < distance(row[x], t); });
    }
}

// The table while a game is recorded: flat felt in a wooden rail, a gold pinstripe and the faint
// oval of the playing area. Flat fields and few colours, because every frame of the GIF gets a
// palette of its own and LZW packs long runs of one colour best; the mottled felt would cost kilobytes
// a frame and dither in the palette.
QImage drawRecordingFelt()
{
    const QSize size(760, 500);
    QImage image(size, QImage::Format_RGB32);
    // The rail in three flat steps, light on its inner edge like polished wood.
    image.fill(QColor(70, 40, 20));
    QPainter p(&image);
    const QRect all(QPoint(0, 0), size);
    p.fillRect(all.adjusted(3, 3, -3, -3), QColor(92, 54, 28));
    p.fillRect(all.adjusted(9, 9, -9, -9), QColor(124, 78, 40));
    // The felt, darker in a band along the rail where the light falls off.
    p.fillRect(all.adjusted(11, 11, -11, -11), QColor(14, 78, 40));
    p.fillRect(all.adjusted(17, 17, -17, -17), QColor(18, 92, 47));
    p.fillRect(all.adjusted(25, 25, -25, -25), QColor(20, 102, 52));
    // A thin gold line inside the felt's edge.
    p.setPen(QPen(QColor(196, 160, 72), 1));
    p.drawRect(all.adjusted(31, 31, -32, -32));
    // The playing area: one slightly lighter oval with a ring and a faint gold line.
    const QColor felt(20, 102, 52);
    const QColor ring(30, 118, 62);
    const QColor inside(22, 108, 55);
    const QColor gold = mix(inside, QColor(196, 160, 72), 0.45);
    const QRect oval(146, 106, 468, 288);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ring, 3));
    p.setBrush(inside);
    p.drawEllipse(QRectF(150, 110, 460, 280));
    p.setPen(QPen(gold, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(158, 118, 444, 264));
    p.end();
    // Smooth edges in three steps only, so the whole picture keeps a handful of colours.
    snapToSteps(image, oval, {{felt, ring}, {ring, inside}, {inside, gold}});
    return image;
}

} // namespace

void addRecordingFelt(ImageSet& set)
{
    set.add("GIFBackGr", FileKind::Png, drawRecordingFelt());
}

} // namespace imagegen
