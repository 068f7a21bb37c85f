#include "SidePicture.h"

#include <QPainter>

namespace corvane {

SidePicture::SidePicture(const QString& resource, int restingFrame, QWidget* parent)
    : QWidget(parent)
    , movie_(resource)
    , restingFrame_(restingFrame)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Every frame is kept, so the resting frame can be shown without playing up to it.
    movie_.setCacheMode(QMovie::CacheAll);
    connect(&movie_, &QMovie::frameChanged, this, [this] { update(); });
    movie_.jumpToFrame(restingFrame_);
}

void SidePicture::SetAnimated(bool on)
{
    if (on) {
        if (movie_.state() == QMovie::Running) return;
        movie_.stop();
        movie_.jumpToFrame(0);
        movie_.start();
    } else {
        movie_.stop();
        movie_.jumpToFrame(restingFrame_);
    }
    update();
}

void SidePicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, movie_.currentPixmap());
}

} // namespace corvane
