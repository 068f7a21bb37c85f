// One playing touch effect: a child of the window over the saved square, showing frame after frame on
// a fresh copy of it; it removes itself at the end, which puts the square back.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace corvane {

class TouchOverlay final : public QWidget {
    Q_OBJECT
public:
    TouchOverlay(QWidget* window, const QRect& square, QImage strip, std::function<void()> then);

    int Frame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void Next();

    QPixmap saved_;
    QImage strip_;
    int frames_ = 0;
    int frame_ = 0;
    QTimer timer_;
    std::function<void()> then_;
};

} // namespace corvane
