#include "TablePresenter.h"

#include <chrono>
#include <random>

namespace corvane {

namespace {

std::uint64_t ClockSeed()
{
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
        ^ std::random_device {}();
}

} // namespace

TablePresenter::TablePresenter(TableView& view, QObject* parent)
    : QObject(parent)
    , view_(view)
    , flow_(*this, ClockSeed())
{
    gameTimer_.setInterval(200);
    connect(&gameTimer_, &QTimer::timeout, this, [this] {
        // Ticks that come while a step is still showing are dropped, as a busy message loop would.
        if (!Busy() && !held_) Execute([](TableFlow& f) { return f.OnTimerTick(); });
    });
    pauseTimer_.setSingleShot(true);
    connect(&pauseTimer_, &QTimer::timeout, this, [this] {
        busy_ = false;
        Pump();
    });
}

void TablePresenter::Play(const Effect& e)
{
    items_.push_back(Item {false, e, flow_.table().rec, {}});
}

void TablePresenter::Announce(const Announcement& a)
{
    view_.Send(a);
}

void TablePresenter::SetGameTimer(bool running)
{
    if (running)
        gameTimer_.start();
    else
        gameTimer_.stop();
}

void TablePresenter::GameEnded(const GameEnd& end)
{
    items_.push_back(Item {true, {}, {}, end});
}

void TablePresenter::Submit(Command command)
{
    if (!Busy()) {
        Execute(command);
        return;
    }
    commands_.push_back(std::move(command));
}

void TablePresenter::Execute(const Command& command)
{
    const Outcome o = command(flow_);
    if (!o.ok()) Q_EMIT Refused(QString::fromUtf8(o.refusal));
    Pump();
}

// Shows queued items in order until a pause or a flight needs time.
void TablePresenter::Pump()
{
    if (pumping_) return;
    pumping_ = true;
    while (!busy_ && (!items_.empty() || !commands_.empty())) {
        if (items_.empty()) {
            // The next command runs only after every effect of the step before it was shown.
            const Command command = std::move(commands_.front());
            commands_.pop_front();
            if (const Outcome o = command(flow_); !o.ok()) Q_EMIT Refused(QString::fromUtf8(o.refusal));
            continue;
        }
        Item item = std::move(items_.front());
        items_.pop_front();
        if (item.endGame) {
            view_.GameEnded(item.end);
            continue;
        }
        const Effect& e = item.effect;
        if (e.kind == EffectKind::MainButton || e.kind == EffectKind::SecondButton) {
            ButtonModel& b = e.kind == EffectKind::MainButton ? shownMain_ : shownSecond_;
            if (e.caption != Caption::Keep) b.caption = e.caption;
            b.enabled = e.enabled;
            view_.ButtonsChanged(shownMain_, shownSecond_);
            continue;
        }
        if (e.kind == EffectKind::Pause) {
            if (e.onlyAnimated && !animation_) continue;
            const int ms = static_cast<int>(e.ms * pauseScale_);
            if (ms <= 0) continue;
            busy_ = true;
            pauseTimer_.start(ms);
            continue;
        }
        view_.Show(e, item.snapshot);
    }
    pumping_ = false;
    if (!Busy()) {
        view_.Settled(flow_.table().rec);
        Q_EMIT Idle();
    }
}

} // namespace corvane
