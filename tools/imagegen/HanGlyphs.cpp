/*
 * Draws a few Chinese characters as stroked paths, because no font with them is at hand. A table
 * maps each character to its strokes in a 100-unit box. hanText outlines each stroke with round
 * ends and places the characters 108 units apart, and hasHanGlyphs tells whether any character of
 * a text is in the table.
 */
#include "HanGlyphs.h"

#include <QPainterPathStroker>
#include <map>

namespace imagegen {

namespace {

// Builds a polyline: the first point starts the path and each later point adds a straight segment,
// so a single point gives a path with no segments.
QPainterPath line(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF& p : points) {
        if (first)
            path.moveTo(p);
        else
            path.lineTo(p);
        first = false;
    }
    return path;
}

QPainterPath curve(QPointF from, QPointF c1, QPointF c2, QPointF to)
{
    QPainterPath path(from);
    path.cubicTo(c1, c2, to);
    return path;
}

// A vertical stroke that turns right at the bottom and ends in an upward hook.
QPainterPath hookRight(double x, double top, double bottom, double right)
{
    // For hookRight(58, 34, 88, 92): the stroke goes down to (58, 80), turns in a curve to (68,
    // 88), runs across to (88, 88), then goes up to the hook's tip at (92, 76).
    QPainterPath path(QPointF(x, top));
    path.lineTo(x, bottom - 8);
    path.quadTo(x, bottom, x + 10, bottom);
    path.lineTo(right - 4, bottom);
    path.lineTo(right, bottom - 12);
    return path;
}

using Strokes = std::vector<QPainterPath>;

const std::map<QChar, Strokes>& glyphs()
{
    // Built once on first use; each entry is a list of open strokes that hanText later widens into
    // filled outlines.
    static const std::map<QChar, Strokes> table {
        {QChar(0x4E09), // three
            {line({{24, 20}, {76, 20}}), line({{30, 50}, {70, 50}}), line({{12, 84}, {88, 84}})}},
        {QChar(0x4EBA), // person
            {curve({50, 6}, {50, 44}, {36, 74}, {8, 92}), curve({50, 38}, {58, 62}, {72, 80}, {94, 90})}},
        {QChar(0x5C24), // especially
            {line({{10, 34}, {90, 34}}), curve({46, 6}, {46, 50}, {32, 74}, {8, 92}),
                hookRight(58, 34, 88, 92), line({{66, 10}, {74, 20}})}},
        {QChar(0x514B), // gram
            {line({{14, 18}, {86, 18}}), line({{50, 4}, {50, 32}}), line({{26, 32}, {26, 54}}),
                line({{26, 32}, {74, 32}, {74, 54}}), line({{26, 52}, {74, 52}}),
                curve({40, 54}, {40, 74}, {30, 86}, {10, 94}), hookRight(60, 54, 92, 92)}},
        {QChar(0x724C), // card
            {curve({12, 8}, {12, 40}, {12, 80}, {4, 94}), line({{27, 4}, {27, 36}}),
                line({{12, 36}, {40, 36}}), line({{12, 60}, {32, 60}, {32, 96}}), line({{68, 4}, {62, 12}}),
                line({{50, 14}, {50, 50}}), line({{50, 14}, {90, 14}, {90, 50}}), line({{50, 32}, {90, 32}}),
                line({{50, 50}, {90, 50}}), line({{70, 14}, {70, 50}}),
                curve({60, 50}, {58, 58}, {54, 64}, {44, 70}), line({{44, 72}, {96, 72}}),
                line({{78, 50}, {78, 98}})}},
    };
    return table;
}

} // namespace

bool hasHanGlyphs(const QString& text)
{
    for (QChar c : text) {
        if (glyphs().count(c)) return true;
    }
    return false;
}

QPainterPath hanText(const QString& text, double strokeWidth)
{
    QPainterPathStroker stroker;
    stroker.setWidth(strokeWidth);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath result;
    // Winding fill keeps the area where two strokes cross filled.
    result.setFillRule(Qt::WindingFill);
    double x = 0;
    for (QChar c : text) {
        const auto found = glyphs().find(c);
        if (found != glyphs().end()) {
            for (const QPainterPath& stroke : found->second)
                result.addPath(stroker.createStroke(stroke).translated(x, 0));
        }
        // Every character advances 108 units, unknown ones too, so an unknown character leaves a
        // gap; a text with no known character gives an empty path.
        x += 108;
    }
    return result;
}

} // namespace imagegen
