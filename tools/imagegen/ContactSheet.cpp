/*
 * Builds one preview sheet of the card images. It gathers the face and back names found in the
 * set, then lays the large ones six to a row and the small ones twelve to a row beneath them, on
 * felt green.
 */
#include "CardFaces.h"
#include "Families.h"
#include "Paint.h"

namespace imagegen {

namespace {

// Back names. sheetRows also looks each one up with a B suffix for the large size.
const char* const backNames[] = {"Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th", "Ob05Fr", "Ob06Su", "Ob07Su"};

QStringList sheetRows(const ImageSet& set, bool large)
{
    QStringList names;
    const QString suffix = large ? "B" : "";
    for (Suit suit : allSuits) {
        for (Rank rank : allRanks)
            names << suitCode(suit) + rankCode(rank) + suffix;
    }
    for (const char* back : backNames)
        names << QString(back) + suffix;
    // Keeps the order of names (faces by suit and rank, then backs) and drops those the set lacks.
    QStringList present;
    for (const QString& name : names) {
        for (const NamedImage& entry : set.images()) {
            if (entry.name == name) present << name;
        }
    }
    return present;
}

} // namespace

// Large faces in rows of six, then the backs, then the small ones at their own size on felt green.
QImage contactSheet(const ImageSet& set)
{
    const QStringList large = sheetRows(set, true);
    const QStringList small = sheetRows(set, false);
    const int gap = 8;
    const int columns = 6;
    // Rounds up: 31 large names give (31 + 5) / 6 = 6 rows.
    const int largeRows = (int(large.size()) + columns - 1) / columns;
    const int smallColumns = 12;
    const int smallRows = (int(small.size()) + smallColumns - 1) / smallColumns;
    // Wide enough for the wider grid: 6 x 154 = 924 against 12 x 79 = 948, so 956 with the last
    // gap.
    const int width = std::max(columns * (146 + gap), smallColumns * (71 + gap)) + gap;
    const int height = largeRows * (198 + gap) + smallRows * (96 + gap) + 2 * gap;
    QImage sheet = newCanvas(width, height, QColor(0, 110, 40));
    QPainter painter(&sheet);
    for (int i = 0; i < large.size(); ++i)
        painter.drawImage(
            gap + (i % columns) * (146 + gap), gap + (i / columns) * (198 + gap), set.find(large[i]));
    const int top = gap + largeRows * (198 + gap) + gap;
    for (int i = 0; i < small.size(); ++i) {
        const int x = gap + (i % smallColumns) * (71 + gap);
        const int y = top + (i / smallColumns) * (96 + gap);
        // The same cut-corner outline the table draws round a small card.
        painter.setPen(Qt::black);
        // Each line stops 2 pixels short of the corners, leaving them cut. The 69 x 94 image then
        // sits one pixel inside the 71 x 96 frame.
        painter.drawLine(x + 2, y, x + 68, y);
        painter.drawLine(x + 2, y + 95, x + 68, y + 95);
        painter.drawLine(x, y + 2, x, y + 93);
        painter.drawLine(x + 70, y + 2, x + 70, y + 93);
        painter.drawImage(x + 1, y + 1, set.find(small[i]));
    }
    return sheet;
}

} // namespace imagegen
