// The title screen shown at start-up: the game's name in coloured letters on two raised panels.
// A click or a key ends it.
#pragma once

#include <QWidget>

#include "presentation/table/TableLook.h"
#include "words/Words.h"

namespace corvane {

class TitleScreen final : public QWidget {
    Q_OBJECT
public:
    TitleScreen(const TableLook& look, const words::WordLookup& words, QWidget* parent);

Q_SIGNALS:
    void Finished();

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override { Q_EMIT Finished(); }
    void mousePressEvent(QMouseEvent*) override { Q_EMIT Finished(); }

private:
    const TableLook& look_;
    const words::WordLookup& words_;
};

} // namespace corvane
