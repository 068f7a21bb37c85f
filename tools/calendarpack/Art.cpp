/*
 * Draw runs a drawing callback on a transparent premultiplied canvas scaled down by kPlanScale, so
 * callers work in plan units, and then returns plain ARGB. The other helpers build paths, colour
 * blends and gradients. Callers pass these to Outlined, which fills with a brush and edges the
 * shape with a round-jointed kInk pen.
 */
#include "Art.h"

#include <QPainterPathStroker>
#include <cmath>

namespace calendarart {

QImage Draw(int width, int height, const Drawing& drawing)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // With kPlanScale 2, the plan point (108, 132) lands on pixel (54, 66), the corner of a full
    // picture.
    painter.scale(1 / kPlanScale, 1 / kPlanScale);
    drawing(painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

void Outlined(QPainter& painter, const QPainterPath& path, const QBrush& fill, double line)
{
    painter.setBrush(fill);
    painter.setPen(QPen(kInk, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
}

QColor Mix(QColor a, QColor b, double t)
{
    // Every channel, alpha included, is blended linearly: t 0 gives a, t 1 gives b, and 0.5 gives
    // the midpoint.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QLinearGradient Gloss(const QRectF& rect, QColor base)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, Mix(base, Qt::white, 0.45));
    gradient.setColorAt(0.45, base);
    gradient.setColorAt(1, Mix(base, Qt::black, 0.3));
    return gradient;
}

QRadialGradient Shine(QPointF centre, double radius, QColor base)
{
    // The gradient is centred up and left of the shape and reaches 1.3 times its radius, so the
    // light falls on the upper left and the lower right reaches the darkest stop.
    QRadialGradient gradient(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.3);
    gradient.setColorAt(0, Mix(base, Qt::white, 0.55));
    gradient.setColorAt(0.5, base);
    gradient.setColorAt(1, Mix(base, Qt::black, 0.35));
    return gradient;
}

QPainterPath Circle(QPointF centre, double radius)
{
    return Ellipse(centre, radius, radius);
}

QPainterPath Ellipse(QPointF centre, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath Star(QPointF centre, double outer, double inner, int points, double turnDegrees)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        // Vertices alternate between the outer and inner radius every 180/points degrees. With 5
        // points and the default -90, the first tip points straight up, since y grows downward.
        const double angle = (turnDegrees + i * 180.0 / points) * M_PI / 180.0;
        const double r = i % 2 == 0 ? outer : inner;
        const QPointF p = centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
        if (i == 0) path.moveTo(p);
        else path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

QPainterPath Heart(QPointF centre, double size)
{
    const double s = size / 2;
    QPainterPath path;
    path.moveTo(centre + QPointF(0, s));
    // Each lobe runs between the bottom tip at +s and the notch at -0.45 s, and the two lobes
    // mirror each other about the centre's x.
    path.cubicTo(centre + QPointF(-s * 1.1, s * 0.15), centre + QPointF(-s * 1.05, -s * 0.95),
        centre + QPointF(0, -s * 0.45));
    path.cubicTo(centre + QPointF(s * 1.05, -s * 0.95), centre + QPointF(s * 1.1, s * 0.15), centre + QPointF(0, s));
    path.closeSubpath();
    return path;
}

QPainterPath Stroke(const QPainterPath& path, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // simplified() merges the stroke's overlapping pieces into one outline, so Outlined draws no
    // inner edges.
    return stroker.createStroke(path).simplified();
}

} // namespace calendarart
