#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdint>

namespace imagegen {

// A fixed-seed generator: the pictures must come out the same on every run.
class Rng {
public:
    explicit Rng(std::uint32_t seed)
        : m_state(seed * 2654435761u + 12345u)
    {
    }
    std::uint32_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    double unit() { return (next() & 0xffffff) / double(0x1000000); }

private:
    std::uint32_t m_state;
};

QImage newCanvas(int width, int height, QColor fill = Qt::transparent);
void prepare(QPainter& painter);
QFont makeFont(const QString& family, double pixelSize, bool bold, double stretch = 100);

// Text as a path with its box centred in the given rectangle, shrunk to fit the width.
QPainterPath textInBox(const QString& text, const QFont& font, const QRectF& box);

QPainterPath starPath(QPointF centre, double outer, double inner, int points, double turnDegrees = -90);

// A five-pointed star with a bright centre and a dark rim, on a square canvas of the size.
QImage drawStar(QColor base, int size);

// A filled shape with an outline drawn on top.
void fillOutlined(
    QPainter& painter, const QPainterPath& path, const QBrush& brush, QColor line, double width);

// A vertical gloss: lighter at the top, darker at the bottom, over the given rectangle.
QLinearGradient glossGradient(const QRectF& rect, QColor base);

QColor mix(QColor a, QColor b, double t);

// A gilt frame round a velvet field `inset` inside it, lit from its middle: the stage of the animated
// pictures.
void drawGiltStage(QPainter& painter, const QRectF& outer, double inset, double innerRadius, QColor velvet);

// Rounds the corners of a picture to transparency.
void roundCorners(QImage& image, double radius);

QImage rotated(const QImage& image, int degrees);

} // namespace imagegen
