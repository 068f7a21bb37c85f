// All the calendar pictures enlarged three times on one sheet, each with its name.
#include "Album.h"

#include <QFont>
#include <QPainter>

namespace calendarart {

QImage ContactSheet(const Album& album)
{
    constexpr int zoom = 3, cell = 200, columns = 9;
    // Rows round up: 13 pictures at 9 a row give 2 rows.
    const int rows = int((album.Pictures().size() + columns - 1) / columns);
    // Each row is one cell plus 24 pixels for the name, with a 10-pixel margin at the top.
    QImage sheet(columns * cell, rows * (cell + 24) + 10, QImage::Format_ARGB32);
    sheet.fill(QColor(225, 225, 215));
    QPainter p(&sheet);
    // Smooth scaling is off, so enlarged pixels stay sharp squares.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    p.setFont(font);
    int i = 0;
    for (const auto& [name, image] : album.Pictures()) {
        const int x = (i % columns) * cell, y = (i / columns) * (cell + 24) + 10;
        // A 54 x 66 picture becomes 162 x 198, which fits the 200-pixel cell; it is centred across
        // the cell and set at its top.
        const QSize size = image.size() * zoom;
        p.drawImage(QRect(QPoint(x + (cell - size.width()) / 2, y), size), image);
        p.setPen(Qt::black);
        p.drawText(QRect(x, y + cell + 2, cell, 20), Qt::AlignCenter, QString::fromStdString(name));
        ++i;
    }
    return sheet;
}

} // namespace calendarart
