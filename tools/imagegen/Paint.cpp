/*
 * Stateless drawing helpers shared by the picture builders. They cover transparent ARGB canvases,
 * painter render hints, and fonts set up for repeatable output. They also build text and star
 * paths, fill shapes and outline them, make gloss gradients, draw a gilt frame, mix colours,
 * rotate pictures and round corners with a mask. Each function works only on the painter, image or
 * values it is given.
 */
#include "Paint.h"

#include <QFontMetricsF>
#include <QTransform>
#include <cmath>

namespace imagegen {

QImage newCanvas(int width, int height, QColor fill)
{
    // The premultiplied ARGB format keeps an alpha channel. The crops and masks elsewhere depend
    // on it.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void prepare(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
}

QFont makeFont(const QString& family, double pixelSize, bool bold, double stretch)
{
    QFont font(family);
    // The size is rounded and held at 1 or more, so 0.3 gives 1 rather than 0.
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setBold(bold);
    // A stretch of 100 leaves the glyphs unstretched. Fractions are cut off.
    font.setStretch(int(stretch));
    // Hinting would move glyphs by machine settings; the outlines alone keep runs identical.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

QPainterPath textInBox(const QString& text, const QFont& font, const QRectF& box)
{
    QPainterPath path;
    // The text is laid on a baseline at the origin. Only its bounds matter below, because the
    // transform re-centres it.
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    double scale = 1.0;
    // The scale only ever shrinks: text 600 wide in a box 520 wide gets 520/600 ≈ 0.87, and
    // narrower text keeps a scale of 1.
    if (bounds.width() > box.width()) scale = box.width() / bounds.width();
    QTransform transform;
    // QTransform applies these steps to points in reverse order. The path's centre first moves to
    // the origin, then x is scaled, then the path moves to the box centre.
    transform.translate(box.center().x(), box.center().y());
    transform.scale(scale, 1.0);
    transform.translate(-bounds.center().x(), -bounds.center().y());
    return transform.map(path);
}

QPainterPath starPath(QPointF centre, double outer, double inner, int points, double turnDegrees)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        // There are points×2 vertices, spaced 180/points degrees apart, alternating between the
        // outer and inner radius. With 5 points and the default turn of -90, the first tip points
        // straight up and the vertices are 36 degrees apart.
        const double angle = (turnDegrees + i * 180.0 / points) * M_PI / 180.0;
        const double radius = (i % 2 == 0) ? outer : inner;
        const QPointF p(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

void fillOutlined(QPainter& painter, const QPainterPath& path, const QBrush& brush, QColor line, double width)
{
    // The fill goes first and the outline straddles the edge on top. A width of 0 or less leaves
    // the shape without an outline.
    painter.fillPath(path, brush);
    if (width > 0) {
        QPen pen(line, width);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::RoundCap);
        painter.strokePath(path, pen);
    }
}

QLinearGradient glossGradient(const QRectF& rect, QColor base)
{
    // The gradient runs from the rectangle's top to its bottom. The close stops at 0.45 and 0.55
    // make a sharp step in the middle, like a glossy highlight.
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0.0, base.lighter(165));
    gradient.setColorAt(0.45, base.lighter(115));
    gradient.setColorAt(0.55, base);
    gradient.setColorAt(1.0, base.darker(150));
    return gradient;
}

void drawGiltStage(QPainter& painter, const QRectF& outer, double inset, double innerRadius, QColor velvet)
{
    QLinearGradient gilt(outer.topLeft(), outer.bottomRight());
    gilt.setColorAt(0, QColor(255, 236, 160));
    gilt.setColorAt(0.35, QColor(196, 140, 40));
    gilt.setColorAt(0.65, QColor(250, 214, 110));
    gilt.setColorAt(1, QColor(140, 90, 20));
    QPainterPath frame;
    frame.addRoundedRect(outer, 5, 5);
    fillOutlined(painter, frame, gilt, QColor(90, 50, 10), 2);
    const QRectF inner = outer.adjusted(inset, inset, -inset, -inset);
    // The glow radius is 0.7 of the inner height, measured from the centre, so the corners fade to
    // the darkened velvet.
    QRadialGradient field(inner.center(), inner.height() * 0.7);
    field.setColorAt(0, velvet.lighter(150));
    field.setColorAt(1, velvet.darker(160));
    QPainterPath in;
    in.addRoundedRect(inner, innerRadius, innerRadius);
    fillOutlined(painter, in, field, QColor(70, 40, 8), 2);
}

QColor mix(QColor a, QColor b, double t)
{
    // The mix is linear in each channel, alpha included: t 0 gives a, t 1 gives b, and t 0.25 lies
    // a quarter of the way from a to b.
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
        a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

void roundCorners(QImage& image, double radius)
{
    // The mask is opaque black inside an antialiased rounded rectangle and transparent outside it.
    // DestinationIn multiplies the image's alpha by the mask's, which clears the corners and
    // softens their edges.
    QImage mask = newCanvas(image.width(), image.height());
    {
        QPainter painter(&mask);
        prepare(painter);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(0, 0, image.width(), image.height()), radius, radius);
        painter.fillPath(shape, Qt::black);
    }
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask);
}

QImage rotated(const QImage& image, int degrees)
{
    // QImage::transformed grows the result to hold the whole turned picture, so 90 degrees swaps
    // the width and height.
    return image.transformed(QTransform().rotate(degrees));
}

} // namespace imagegen
