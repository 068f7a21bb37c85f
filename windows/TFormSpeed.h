// The speed window: a slider that sets the card flight speed 1-6 at once; closing keeps the value.
#pragma once

#include <array>

#include <QDialog>
#include <QTimer>

#include "DialogButtons.h"
#include "SpeedPlacement.h"

class QLabel;
class QSlider;

namespace corvane::windows {

class TFormSpeed final : public QDialog {
    Q_OBJECT
public:
    // design: the dialog design 1-4 of the settings; `serifFont` gives the family of the "serif" style.
    TFormSpeed(int speed, int design, int language, const QFont& serifFont, QWidget* parent = nullptr,
        const DialogButtons& buttons = {});

    // Opens the window modally; the speed it was left at.
    static int Ask(QWidget* parent, int speed, int design, int language, const QFont& serifFont,
        const DialogButtons& buttons = {});

    int Speed() const { return speed_; }
    const SpeedPlacement& placement() const { return placement_; }
    QSlider* TrackBar1() const { return trackBar_; }
    TQelCardsButton* Button1() const { return ok_; }
    QLabel* Label0() const { return prompt_; }
    const QTimer& Timer48() const { return timer48_; }

public Q_SLOTS:
    // Ok, Escape and the close box all end here.
    void done(int result) override;

private:
    void Timer48Timer();

    SpeedPlacement placement_;
    int speed_ = 4;
    QSlider* trackBar_ = nullptr;
    TQelCardsButton* ok_ = nullptr;
    QLabel* prompt_ = nullptr;
    QTimer timer48_;
    int iconFrame_ = 0; // the icon of design 4 turns through ten frames
};

} // namespace corvane::windows
