// The cards in flight: a layer over the whole table that shows a snapshot of it with the flying cards
// on top. Steps are paced from a timer, never by sleeping, and each frame repaints only the rectangle
// the cards moved in.
#pragma once

#include <functional>
#include <vector>

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include "presentation/sprites/FlightPath.h"
#include "presentation/sprites/TSprite.h"

namespace corvane {

class SpriteLayer final : public QWidget {
    Q_OBJECT
public:
    using Landed = std::function<void()>;

    struct MovingCard {
        TSprite sprite;
        FlightPoint from;
        FlightPoint to;
    };

    explicit SpriteLayer(QWidget* parent);

    void SetSpeed(FlightSpeed speed) { speed_ = speed; }
    FlightSpeed speed() const { return speed_; }

    // One card from `from` to `to` over the snapshot; landed is called once it has arrived and the
    // layer is gone, so that the caller draws the card in its new home.
    void FlyCard(const QImage& snapshot, MovingCard card, Landed landed);
    // Up to twelve cards together, over a snapshot from which the cards leaving have been removed.
    void MoveCards(const QImage& snapshot, std::vector<MovingCard> cards, Landed landed);

    bool flying() const { return !tracks_.empty(); }
    // Frames painted since the layer was made: for the bench.
    long long paintedFrames() const { return painted_; }

Q_SIGNALS:
    // An animation began (group: a move of several cards) and ended: for the bench and the tests.
    void Started(bool group);
    void Ended();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    struct Track {
        TSprite sprite;
        FlightPoint start;
        std::vector<FlightPoint> frames; // where the card is after each frame
    };

    void Start(const QImage& snapshot, Landed landed);
    void Advance();
    void Finish();
    QRect Covered() const; // where the cards are now, with the margin a frame repaints
    FlightPoint At(const Track& t, int frame) const;

    FlightSpeed speed_ = FlightSpeed::S4;
    QImage snapshot_;
    QImage work_;
    std::vector<Track> tracks_;
    bool group_ = false;
    int total_ = 0; // frames of the animation
    int shown_ = 0; // frames reached so far
    bool framePending_ = false; // an update has been asked for and not painted yet
    QTimer timer_;
    QElapsedTimer clock_;
    Landed landed_;
    long long painted_ = 0;
};

} // namespace corvane
