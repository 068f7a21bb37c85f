#include "SpriteLayer.h"

#include <QPaintEvent>
#include <QPainter>

namespace corvane {

namespace {

// A paced animation asks for a frame about as often as a display shows one.
constexpr int kFrameMs = 16;
// A single card repaints its rectangle with this margin; a group its bounding box with the wider one.
constexpr int kCardMargin = 2;
constexpr int kGroupMargin = 10;

} // namespace

SpriteLayer::SpriteLayer(QWidget* parent)
    : QWidget(parent)
{
    // Clicks during a flight reach the table, which queues them behind the flight.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &SpriteLayer::Advance);
}

void SpriteLayer::FlyCard(const QImage& snapshot, MovingCard card, Landed landed)
{
    tracks_.clear();
    group_ = false;
    Track t {std::move(card.sprite), card.from, DrawnSteps(card.from, card.to, speed_)};
    total_ = static_cast<int>(t.frames.size());
    tracks_.push_back(std::move(t));
    Start(snapshot, std::move(landed));
}

void SpriteLayer::MoveCards(const QImage& snapshot, std::vector<MovingCard> cards, Landed landed)
{
    tracks_.clear();
    group_ = true;
    if (cards.size() > static_cast<std::size_t>(kMaxMovingCards)) cards.erase(cards.begin() + kMaxMovingCards, cards.end());
    std::vector<CardMove> moves;
    for (const MovingCard& c : cards)
        moves.push_back({c.from, c.to});
    const GroupFlight flight(moves, speed_);
    total_ = flight.frames();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        Track t {std::move(cards[i].sprite), cards[i].from, {}};
        for (int f = 1; f <= total_; ++f)
            t.frames.push_back(flight.Position(static_cast<int>(i), f));
        tracks_.push_back(std::move(t));
    }
    if (tracks_.empty()) {
        if (landed) landed();
        return;
    }
    Start(snapshot, std::move(landed));
}

void SpriteLayer::Start(const QImage& snapshot, Landed landed)
{
    landed_ = std::move(landed);
    snapshot_ = snapshot.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    work_ = snapshot_;
    shown_ = 0;
    for (Track& t : tracks_)
        t.sprite.MoveTo(t.start.x, t.start.y);
    if (parentWidget()) setGeometry(parentWidget()->rect());
    if (!parentWidget() || !parentWidget()->isVisible()) {
        // Nobody would see it: the card lands at once.
        Finish();
        return;
    }
    show();
    raise();
    Q_EMIT Started(group_);
    framePending_ = true;
    update(); // the first frame is the whole snapshot with the cards at their starts
    clock_.start();
    const bool paced = StepsPerSecond(speed_) > 0;
    timer_.setSingleShot(!paced);
    timer_.start(paced ? kFrameMs : 0);
}

FlightPoint SpriteLayer::At(const Track& t, int frame) const
{
    if (frame <= 0 || t.frames.empty()) return t.start;
    return t.frames[static_cast<std::size_t>(std::min<int>(frame, static_cast<int>(t.frames.size())) - 1)];
}

QRect SpriteLayer::Covered() const
{
    QRect r;
    for (const Track& t : tracks_)
        r |= t.sprite.Rect();
    const int m = group_ ? kGroupMargin : kCardMargin;
    return r.adjusted(-m, -m, m, m);
}

void SpriteLayer::Advance()
{
    if (tracks_.empty()) return;
    if (shown_ >= total_) {
        // The last frame is on screen: the cards have landed.
        if (!framePending_) Finish();
        return;
    }
    // The unpaced speeds draw every frame: the next one waits until this one has been painted.
    if (StepsPerSecond(speed_) == 0 && framePending_) return;
    const QRect before = Covered();
    shown_ = PacedTarget(speed_, clock_.elapsed(), shown_, total_);
    for (Track& t : tracks_) {
        const FlightPoint p = At(t, shown_);
        t.sprite.MoveTo(p.x, p.y);
    }
    framePending_ = true;
    update(before | Covered());
}

void SpriteLayer::Finish()
{
    timer_.stop();
    tracks_.clear();
    snapshot_ = QImage();
    work_ = QImage();
    hide();
    framePending_ = false;
    // The callback may start the next flight at once.
    const Landed landed = std::move(landed_);
    landed_ = nullptr;
    Q_EMIT Ended();
    if (landed) landed();
}

void SpriteLayer::paintEvent(QPaintEvent* e)
{
    if (work_.isNull()) return;
    const QRect r = e->rect();
    {
        // The frame is composed in the work image: the table as it was, then the cards over it.
        QPainter w(&work_);
        w.setClipRect(r);
        w.drawImage(r, snapshot_, r);
        for (const Track& t : tracks_)
            if (t.sprite.Rect().intersects(r)) t.sprite.Draw(w);
    }
    QPainter p(this);
    p.drawImage(r, work_, r);
    ++painted_;
    framePending_ = false;
    // The unpaced speeds go on as soon as a frame is on screen.
    if (StepsPerSecond(speed_) == 0 && !tracks_.empty()) timer_.start(0);
}

} // namespace corvane
