// The title screen shown at start-up: the game's name in running colours on two raised panels, with
// four runners going round the outer one. A click or a key ends it.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include "presentation/TitleScreenRules.h"
#include "presentation/table/TableLook.h"
#include "words/Words.h"

namespace corvane {

class TitleScreen final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 760;
    static constexpr int kHeight = 500;
    static constexpr int kTickMs = 20;

    TitleScreen(const TableLook& look, const words::WordLookup& words, QWidget* parent);

    // Composes the screen afresh and starts `Timer1`.
    void StartTitleScreen();
    // One animation step: letters, palette, runners; the screen is repainted.
    void TitleScreenTick();
    // Stops the animation and frees the picture.
    void StopTitleScreen();

    const QImage& picture() const { return picture_; }
    const TitleScreenRules& rules() const { return rules_; }
    // For the bench that times its ticks.
    QTimer& timer1() { return Timer1; }

Q_SIGNALS:
    void Finished();

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void keyPressEvent(QKeyEvent*) override { Q_EMIT Finished(); }
    void mousePressEvent(QMouseEvent*) override { Q_EMIT Finished(); }

private:
    void Compose();
    void DrawLetters(class QPainter& p) const;
    void DrawRunners(class QPainter& p) const;

    const TableLook& look_;
    const words::WordLookup& words_;
    TitleScreenRules rules_;
    QImage picture_;
    QTimer Timer1;
};

} // namespace corvane
