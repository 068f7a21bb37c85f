/*
 * Draws one image stretched to the widget's box and keeps the stretched copy in scaled_ until the
 * image or the size changes. SetImage and resizeEvent only drop that copy, and paintEvent makes it
 * again. Pointer entry and exit open and close the balloon given to SetBalloon. A left release
 * inside the box emits Clicked while the picture is clickable.
 */
#include "MenuPicture.h"

#include <QMouseEvent>
#include <QPainter>

#include "presentation/menu/MenuBalloon.h"

namespace corvane {

MenuPicture::MenuPicture(const char* name, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_TranslucentBackground);
}

void MenuPicture::SetImage(const QImage& image)
{
    image_ = image;
    scaled_ = QPixmap();
    update();
}

void MenuPicture::SetBalloon(MenuBalloon* balloon, const QString& title, const QString& text)
{
    balloon_ = balloon;
    balloonTitle_ = title;
    balloonText_ = text;
}

void MenuPicture::SetClickable(bool on)
{
    clickable_ = on;
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void MenuPicture::resizeEvent(QResizeEvent*)
{
    scaled_ = QPixmap();
}

void MenuPicture::paintEvent(QPaintEvent*)
{
    if (image_.isNull()) return;
    // The copy is remade when dropped or stale; an image already at the widget's size is used as
    // it is, with no smoothing pass.
    if (scaled_.isNull() || scaled_.size() != size()) {
        scaled_ = QPixmap::fromImage(image_.size() == size()
                ? image_
                : image_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    QPainter p(this);
    p.drawPixmap(0, 0, scaled_);
}

void MenuPicture::mouseReleaseEvent(QMouseEvent* e)
{
    // A release outside the box, such as after pressing and dragging off, emits nothing and goes
    // on to QWidget.
    if (clickable_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        Q_EMIT Clicked();
        return;
    }
    QWidget::mouseReleaseEvent(e);
}

void MenuPicture::enterEvent(QEnterEvent*)
{
    if (balloon_) balloon_->ShowBalloon(balloonTitle_, balloonText_, this);
}

void MenuPicture::leaveEvent(QEvent*)
{
    if (balloon_) balloon_->Close(this);
}

} // namespace corvane
