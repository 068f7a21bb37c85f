/*
 * Draws the menu's radio as three layered images and forwards left and right presses as a signal,
 * leaving their meaning to the owner. SetPictures and SetHint only store what they are given. The
 * balloon opens when the pointer enters and closes when it leaves, and SetHint opens it at once
 * when the pointer is already over the icon.
 */
#include "RadioIcon.h"

#include <QMouseEvent>
#include <QPainter>

#include "presentation/menu/MenuBalloon.h"
#include "presentation/radio/rules/MenuRadioPlaces.h"

namespace corvane {

RadioIcon::RadioIcon(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ImRadio"));
    // The menu's background shows through round the set.
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(radio::kRadioIconWidth, radio::kRadioIconHeight);
}

void RadioIcon::SetPictures(const QImage& shelf, const QImage& set, const QImage& over)
{
    shelf_ = shelf;
    set_ = set;
    over_ = over;
    update();
}

void RadioIcon::SetHint(const QString& hint, MenuBalloon* balloon, const QString& title, const QString& text)
{
    hint_ = hint;
    balloon_ = balloon;
    balloonTitle_ = title;
    balloonText_ = text;
    // Without this, a balloon set while the pointer is already inside would wait for the next
    // enter.
    if (balloon_ && underMouse()) balloon_->ShowBalloon(balloonTitle_, balloonText_, this);
}

void RadioIcon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The shelf goes first, so the set and then its lamp or switch picture are drawn over it.
    p.drawImage(0, radio::kShelfTop, shelf_);
    p.drawImage(radio::kSetLeft, radio::kSetTop, set_);
    p.drawImage(radio::kSetLeft, radio::kSetTop, over_);
}

void RadioIcon::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton) {
        Q_EMIT Pressed(e->button());
        // Accepted here, so a left or right press is not passed on to the parent as well.
        e->accept();
        return;
    }
    QWidget::mousePressEvent(e);
}

void RadioIcon::enterEvent(QEnterEvent*)
{
    if (balloon_) balloon_->ShowBalloon(balloonTitle_, balloonText_, this);
}

void RadioIcon::leaveEvent(QEvent*)
{
    // Close is given this widget, so the balloon can tell whose closing it is.
    if (balloon_) balloon_->Close(this);
}

} // namespace corvane
