// An owner-drawn button of the trump-choice window: a coloured face with a large suit symbol.
#pragma once

#include <QAbstractButton>

#include "engine/Card.h"

namespace corvane::windows {

class SuitButton final : public QAbstractButton {
    Q_OBJECT
public:
    SuitButton(Byte suit, QWidget* parent);

    Byte suit() const { return suit_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Byte suit_;
};

} // namespace corvane::windows
