// A side picture of the menu: an animated GIF that runs, or stands still on a resting frame.
#pragma once

#include <QMovie>
#include <QWidget>

namespace corvane {

class SidePicture final : public QWidget {
    Q_OBJECT
public:
    SidePicture(const QString& resource, int restingFrame, QWidget* parent);

    // On: runs from the first frame; off: stops on the resting frame.
    void SetAnimated(bool on);
    bool running() const { return movie_.state() == QMovie::Running; }
    int currentFrame() const { return movie_.currentFrameNumber(); }
    int frameCount() const { return movie_.frameCount(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QMovie movie_;
    int restingFrame_;
};

} // namespace corvane
