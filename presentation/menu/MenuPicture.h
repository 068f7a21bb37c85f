// A picture of the menu (caption, strap, title, calendar page, link icon): drawn resized smoothly
// into its box over the window's background, with an optional balloon and a click.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace corvane {

class MenuBalloon;

class MenuPicture final : public QWidget {
    Q_OBJECT
public:
    MenuPicture(const char* name, QWidget* parent);

    void SetImage(const QImage& image);
    const QImage& image() const { return image_; }
    // Shown in the balloon while the pointer is over the picture; no balloon when balloon is null.
    void SetBalloon(MenuBalloon* balloon, const QString& title, const QString& text);
    // A hand pointer and the Clicked signal.
    void SetClickable(bool on);

Q_SIGNALS:
    void Clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    QImage image_;
    QPixmap scaled_; // the image at the widget's size, made once per size
    MenuBalloon* balloon_ = nullptr;
    QString balloonTitle_;
    QString balloonText_;
    bool clickable_ = false;
};

} // namespace corvane
