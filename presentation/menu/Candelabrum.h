// One candelabrum of the menu with its three flames; a tick repaints only the flames' 20 x 30 patches.
#pragma once

#include <array>

#include <QImage>
#include <QWidget>

namespace corvane {

class Candelabrum final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 100;
    static constexpr int kHeight = 200;
    static constexpr int kFlameWidth = 20;
    static constexpr int kFlameHeight = 30;
    // Flame places from the picture's top-left corner: left arm, middle, right arm.
    static constexpr std::array<QPoint, 3> kFlamePlaces {QPoint(16, 15), QPoint(41, 1), QPoint(66, 15)};

    explicit Candelabrum(QWidget* parent);

    // The candelabrum picture and the strip of six flame frames (its (0, 128, 0) is see-through).
    void SetPictures(const QImage& candelabrum, const QImage& flameStrip);
    // Shows these frames 0-5; only the flames that change are repainted.
    void SetFrames(const std::array<int, 3>& frames);
    const std::array<int, 3>& frames() const { return frames_; }
    static QRect FlameRect(int flame);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage picture_;
    std::array<QImage, 6> flames_;
    std::array<int, 3> frames_ {0, 0, 0};
};

} // namespace corvane
