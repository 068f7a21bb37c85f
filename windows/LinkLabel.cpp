#include "LinkLabel.h"

#include <QMouseEvent>

namespace corvane::windows {

LinkLabel::LinkLabel(QWidget* parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

// A release of the left button over the label counts, as for a button.
void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Q_EMIT Clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace corvane::windows
