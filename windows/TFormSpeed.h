// The speed window: a slider that sets the card flight speed 1-6 at once; closing keeps the value.
#pragma once

#include <QDialog>
#include <QImage>
#include <QTimer>

#include "DialogLook.h"
#include "SpeedPlacement.h"

class QLabel;
class QSlider;

namespace corvane::windows {

class DialogHeader;

class TFormSpeed final : public QDialog {
    Q_OBJECT
public:
    TFormSpeed(int speed, const DialogLook& look, QWidget* parent = nullptr);

    struct Answer {
        int speed = 4;
        // The design needed the graphics pack and it was missing: the setting goes back to design 1.
        bool designFellBack = false;
    };
    // Opens the window modally.
    static Answer Ask(QWidget* parent, int speed, const DialogLook& look);

    int Speed() const { return speed_; }
    bool DesignFellBack() const { return designFellBack_; }
    const SpeedPlacement& placement() const { return placement_; }
    QSlider* TrackBar1() const { return trackBar_; }
    TQelCardsButton* Button1() const { return ok_; }
    QLabel* Label0() const { return prompt_; }
    QLabel* Image1() const { return image1_; }
    DialogHeader* Image0() const { return header_; }
    const QTimer& Timer48() const { return timer48_; }
    int IconFrameShown() const { return iconFrame_; }
    // Design 4's pictures from the graphics pack; null in the other designs.
    const QImage& background() const { return background_; }
    const QImage& overlay() const { return overlay_; }
    const QImage& icon() const { return icon_; }

public Q_SLOTS:
    // Ok, Escape and the close box all end here.
    void done(int result) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Timer48Timer();

    QImage background_; // loaded first: whether it loads decides the design shown
    bool designFellBack_ = false;
    SpeedPlacement placement_;
    QImage overlay_;
    QImage icon_;
    int speed_ = 4;
    DialogHeader* header_ = nullptr;
    QLabel* image1_ = nullptr;
    QSlider* trackBar_ = nullptr;
    TQelCardsButton* ok_ = nullptr;
    QLabel* prompt_ = nullptr;
    QTimer timer48_;
    int iconFrame_ = 0;
};

} // namespace corvane::windows
