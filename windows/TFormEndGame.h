// The end-of-game window ("The completion of game"): how a finished cycle of 20 games fared in the top
// ten, with its animation, sound, lines and, for an account, the points won. What it shows is
// EndGamePlan's; the window only lays it out.
#pragma once

#include <functional>

#include "DesignedDialog.h"
#include "EndGamePlacement.h"
#include "EndGamePlan.h"

class QLabel;
class QMovie;

namespace corvane::windows {

class TFormEndGame final : public DesignedDialog {
    Q_OBJECT
public:
    // animate: the animation setting; off, the pictures stand still on their chosen frame.
    // play: plays the window's sound as it opens; empty: silent.
    TFormEndGame(const EndGameInput& input, const DialogLook& look, bool animate, std::function<void(Sound)> play,
        QWidget* parent = nullptr);

    // Opens the window modally; the design falls back to 1 without the graphics pack, as everywhere.
    static bool Show(QWidget* parent, const EndGameInput& input, const DialogLook& look, bool animate,
        std::function<void(Sound)> play);

    const EndGamePlan& plan() const { return plan_; }
    const EndGamePlacement& placement() const { return placement_; }
    QMovie* Animation() const { return animation_; }
    QMovie* Club() const { return club_; }
    TQelCardsButton* Button1() const { return ok_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintLines(QPainter& p) const;

    EndGamePlacement placement_;
    EndGamePlan plan_;
    QFont serif_;
    int serifPercent_ = 100;
    QMovie* animation_ = nullptr;
    QMovie* club_ = nullptr;
    TQelCardsButton* ok_ = nullptr;
};

} // namespace corvane::windows
