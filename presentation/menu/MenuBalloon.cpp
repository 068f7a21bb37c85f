/*
 * Balloon hint, click-through and translucent. ShowBalloon sizes it to its text, places it under
 * its control (or above it when there is no room) inside the parent, and starts a single-shot
 * timer that hides it after kShowMs. Close hides it only for the control that opened it.
 * paintEvent draws a rounded box joined to an arrow aimed at the control.
 */
#include "MenuBalloon.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace corvane {

namespace {

const QColor kTitleColour(128, 0, 0);
const QColor kTextColour(255, 0, 0);
const QColor kBorder(255, 0, 0);
const QColor kFill(255, 255, 225);
constexpr int kPad = 8;
constexpr int kArrow = 10;
constexpr int kGap = 4;

QFont TitleFont(QFont f)
{
    f.setBold(true);
    return f;
}

} // namespace

MenuBalloon::MenuBalloon(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Balloon"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont f = font();
    f.setPointSize(9);
    setFont(f);
    timeout_.setSingleShot(true);
    timeout_.setInterval(kShowMs);
    connect(&timeout_, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

void MenuBalloon::ShowBalloon(const QString& title, const QString& text, QWidget* control)
{
    if (!control || !parentWidget()) return;
    title_ = title;
    text_ = text;
    control_ = control;
    const QFontMetrics tm(TitleFont(font()));
    const QFontMetrics fm(font());
    const int w = std::max(tm.horizontalAdvance(title), fm.horizontalAdvance(text)) + 2 * kPad;
    // Title line, text line, padding, a 2-pixel gap between the lines, and the arrow's height.
    const int h = tm.height() + fm.height() + 2 * kPad + 2 + kArrow;
    // Below the control, its arrow pointing up at it, kept inside the window.
    const QRect c = control->geometry();
    const QWidget* p = parentWidget();
    int x = c.center().x() - w / 2;
    // The upper bound never drops below kGap, so the clamp stays valid when the balloon is wider
    // than the parent. Example: with a parent 400 wide and w = 200, a control centred at 380 gives
    // x = 280, which is clamped to 196.
    x = std::clamp(x, kGap, std::max(kGap, p->width() - w - kGap));
    int y = c.bottom() + kGap;
    // When it does not fit below, it goes above the control, but never above the parent's top.
    if (y + h > p->height()) y = std::max(0, c.top() - h - kGap);
    setGeometry(x, y, w, h);
    raise();
    show();
    update();
    // Each show restarts the five-second countdown.
    timeout_.start();
}

void MenuBalloon::Close(QWidget* control)
{
    // A stale close from another control leaves a newer balloon open.
    if (control_ != control) return;
    timeout_.stop();
    hide();
}

void MenuBalloon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool below = control_ && control_->geometry().bottom() < y();
    // When the balloon is below its control, the arrow is on top, so the box is shifted down by
    // kArrow.
    const QRectF box = below ? QRectF(0.5, kArrow + 0.5, width() - 1, height() - kArrow - 1)
                             : QRectF(0.5, 0.5, width() - 1, height() - kArrow - 1);
    QPainterPath shape;
    shape.addRoundedRect(box, 7, 7);
    if (control_) {
        // Keeps the 7-pixel half-width of the arrow off the box's rounded corners; a control
        // destroyed meanwhile leaves control_ null and no arrow.
        const double ax = std::clamp(
            static_cast<double>(control_->geometry().center().x() - x()), 14.0, width() - 14.0);
        QPainterPath arrow;
        if (below) {
            arrow.moveTo(ax - 7, box.top() + 1);
            arrow.lineTo(ax, 0.5);
            arrow.lineTo(ax + 7, box.top() + 1);
        } else {
            arrow.moveTo(ax - 7, box.bottom() - 1);
            arrow.lineTo(ax, height() - 0.5);
            arrow.lineTo(ax + 7, box.bottom() - 1);
        }
        arrow.closeSubpath();
        // Uniting the shapes gives one outline with no border line between the box and the arrow.
        shape = shape.united(arrow);
    }
    p.fillPath(shape, kFill);
    p.strokePath(shape, QPen(kBorder, 1));
    const QFont titleFont = TitleFont(font());
    const QFontMetrics tm(titleFont);
    p.setFont(titleFont);
    p.setPen(kTitleColour);
    p.drawText(QPointF(box.left() + kPad, box.top() + kPad + tm.ascent()), title_);
    p.setFont(font());
    p.setPen(kTextColour);
    // Places the text's baseline below the title line and the same 2-pixel gap that ShowBalloon
    // counted in the height.
    p.drawText(QPointF(box.left() + kPad, box.top() + kPad + tm.height() + 2 + QFontMetrics(font()).ascent()), text_);
}

} // namespace corvane
