// The radio on the menu (ImRadio): a set standing on a shelf with its lamp, or with the radio window's
// switch picture over the lamp. It reports presses and opens its balloon; what a press does is the
// menu radio's.
#pragma once

#include <QImage>
#include <QWidget>

namespace corvane {

class MenuBalloon;

class RadioIcon final : public QWidget {
    Q_OBJECT
public:
    explicit RadioIcon(QWidget* parent);

    // The shelf, the set, and what is drawn over the set (the lamp or the switch picture).
    void SetPictures(const QImage& shelf, const QImage& set, const QImage& over);
    const QImage& over() const { return over_; }
    // The plain hint, and the balloon's title and text opened while the pointer is over the icon.
    void SetHint(const QString& hint, MenuBalloon* balloon, const QString& title, const QString& text);
    const QString& hint() const { return hint_; }

Q_SIGNALS:
    void Pressed(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    QImage shelf_;
    QImage set_;
    QImage over_;
    QString hint_;
    MenuBalloon* balloon_ = nullptr;
    QString balloonTitle_;
    QString balloonText_;
};

} // namespace corvane
