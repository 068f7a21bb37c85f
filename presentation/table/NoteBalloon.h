// A line of the aids over the table: a hint, the last trick's caption or a deal's summary, on a
// rounded dark plate that lets the table show through.
#pragma once

#include <QWidget>

#include "presentation/table/TableLook.h"

namespace corvane {

class NoteBalloon final : public QWidget {
    Q_OBJECT
public:
    NoteBalloon(const TableLook& look, QWidget* parent);

    void ShowText(const QString& text);
    const QString& text() const { return text_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const TableLook& look_;
    QString text_;
};

} // namespace corvane
