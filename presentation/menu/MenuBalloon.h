// The balloon hint of the menu's icons: a title and a text in a rounded box beside the control,
// opened when the pointer enters it and closed when it leaves or after five seconds.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace corvane {

class MenuBalloon final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShowMs = 5000;

    explicit MenuBalloon(QWidget* parent);

    // The balloon beside control, inside the parent; the "decor" font family is taken from font().
    void ShowBalloon(const QString& title, const QString& text, QWidget* control);
    // Closes the balloon if it was opened for control.
    void Close(QWidget* control);
    QString title() const { return title_; }
    QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString title_;
    QString text_;
    QPointer<QWidget> control_;
    QTimer timeout_;
};

} // namespace corvane
