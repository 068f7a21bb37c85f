// The table's action buttons (Button7, Button8): a red button with a white caption that turns
// yellow under the pointer.
#pragma once

#include <QAbstractButton>

namespace corvane {

class TableButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit TableButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    bool hover_ = false;
};

} // namespace corvane
