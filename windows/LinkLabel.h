// A label that reports a left click on it, for lines that open something.
#pragma once

#include <QLabel>

namespace corvane::windows {

class LinkLabel final : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

Q_SIGNALS:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace corvane::windows
