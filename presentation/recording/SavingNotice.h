// The notice "Creating a GIF..." in the middle of the window while a recording is saved. It shows
// itself painted at once, because the save blocks the event loop, and goes with its owner.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

namespace corvane {

class SavingNotice final : public QWidget {
    Q_OBJECT
public:
    struct Look {
        QImage bar; // resized to the notice
        QFont font;
        QString text; // none: no notice
    };
    static constexpr QSize kSize {175, 40};
    static constexpr int kTextTop = 10;

    SavingNotice(QWidget& window, const Look& look);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Look look_;
};

} // namespace corvane
