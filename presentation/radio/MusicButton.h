// One of the menu's three music buttons (61 x 61): its picture, moved a pixel while pressed, and on the
// volume button the volume written over it. It reports presses, releases and the pointer.
#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>

namespace corvane {

class MusicButton final : public QWidget {
    Q_OBJECT
public:
    MusicButton(const char* name, QWidget* parent);

    // The picture and, on the volume button, the number written over it (empty: none).
    void Draw(const QImage& picture, bool pressed, const QString& number, const QFont& font);
    // The plain hint; the balloon stands in for it while the pointer is over the button.
    void SetHint(const QString& hint) { hint_ = hint; }
    const QString& hint() const { return hint_; }
    bool pressed() const { return pressed_; }
    const QImage& picture() const { return picture_; }
    const QString& number() const { return number_; }

Q_SIGNALS:
    void Pressed();
    // Where the release was, in the button's pixels.
    void Released(QPoint at);
    void Entered();
    void Left();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    QImage picture_;
    QString number_;
    QString hint_;
    QFont font_;
    bool pressed_ = false;
};

} // namespace corvane
