// The drawing kit the calendar pictures share: their sizes, a canvas at twice the size for finer
// shapes, outlines in one ink, glossy fills.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace calendarart {

// A sign stands at (17, 65) on the date page and an animal or a holiday at (3, 27) on the other pages,
// each centred across the 60 x 100 page.
inline constexpr int kSignSize = 26;
inline constexpr int kPictureWidth = 54;
inline constexpr int kPictureHeight = 66;
// Pictures are drawn on a plan twice their size.
inline constexpr double kPlanScale = 2.0;

inline const QColor kInk(58, 38, 30);

using Drawing = std::function<void(QPainter&)>;

// A transparent picture of the given size, drawn on a plan kPlanScale times larger.
QImage Draw(int width, int height, const Drawing& drawing);

void Outlined(QPainter& painter, const QPainterPath& path, const QBrush& fill, double line = 2.4);
// A vertical gloss over the rectangle: lighter at the top.
QLinearGradient Gloss(const QRectF& rect, QColor base);
QRadialGradient Shine(QPointF centre, double radius, QColor base);
QColor Mix(QColor a, QColor b, double t);

QPainterPath Circle(QPointF centre, double radius);
QPainterPath Ellipse(QPointF centre, double rx, double ry);
QPainterPath Star(QPointF centre, double outer, double inner, int points, double turnDegrees = -90);
QPainterPath Heart(QPointF centre, double size);
// A line drawn as a shape, so that it can be outlined and filled like the others.
QPainterPath Stroke(const QPainterPath& path, double width);

} // namespace calendarart
