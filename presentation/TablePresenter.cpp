/*
 * Takes the flow's effects and its game end as queued items, each with a copy of the record as it
 * stood then. Pump shows those items one at a time, waiting for each completion callback before
 * the next. It runs a queued command only once every earlier item has been shown, and it stops
 * while the table is held. Completions carry a token so that a late callback cannot start the next
 * item.
 */
#include "TablePresenter.h"

namespace corvane {

TablePresenter::TablePresenter(std::uint64_t seed, QObject* parent)
    : QObject(parent)
    , flow_(*this, seed)
{
    gameTimer_.setInterval(200);
    // Runs the tick through Execute, so a refusal is reported and the effects the tick queues are
    // pumped at once.
    connect(&gameTimer_, &QTimer::timeout, this, [this] {
        // Ticks that come while a step is still showing are dropped, as a busy message loop would.
        if (!Busy() && !held()) Execute([](TableFlow& f) { return f.OnTimerTick(); });
    });
    pauseTimer_.setSingleShot(true);
}

void TablePresenter::Play(const Effect& e)
{
    // The snapshot is a copy of the record, so the view draws this effect with the state of its
    // own moment, not whatever later steps made of it.
    items_.push_back(Item {e, flow_.table().rec, std::nullopt});
}

void TablePresenter::Announce(const Announcement& a)
{
    Q_EMIT Announced(a);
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
    // The end travels as an item, so Ended fires only after every effect queued before it has been
    // shown.
    items_.push_back(Item {effect::ClearTable {}, flow_.table().rec, end});
}

void TablePresenter::Submit(Command command)
{
    commands_.push_back(std::move(command));
    Pump();
}

void TablePresenter::Release()
{
    // Only the last matching release resumes the pump; a release with no hold open leaves holds_
    // at zero.
    if (holds_ > 0 && --holds_ == 0) Pump();
}

void TablePresenter::Execute(const Command& command)
{
    // While set, a Pump reached from inside the command (a Submit, say) returns at once, and its
    // work waits for the Pump at the end.
    executing_ = true;
    const Outcome o = command(flow_);
    executing_ = false;
    if (!o.ok()) Q_EMIT Refused(QString::fromUtf8(o.refusal));
    Pump();
}

void TablePresenter::Finished(unsigned token)
{
    // A completion with an older token, or a second call for the same effect, is dropped. For
    // example, done for token 3 arriving after token 4 is showing does nothing.
    if (token != token_ || !waiting_) return;
    waiting_ = false;
    Pump();
}

// The presenter's own part of an effect: buttons and pauses; the rest goes to the view.
void TablePresenter::ShowItem(const Item& item)
{
    const unsigned token = ++token_;
    waiting_ = true;
    const auto done = [this, token, guard = QPointer<TablePresenter>(this)] {
        if (guard) Finished(token);
    };
    // The end item takes no completion: waiting_ is cleared, and the pump goes on after Ended has
    // been handled.
    if (item.end) {
        waiting_ = false;
        Q_EMIT Ended(*item.end);
        return;
    }
    const Effect& e = item.effect;
    if (const auto* m = std::get_if<effect::MainButton>(&e)) {
        if (m->caption != Caption::Keep) shownMain_.caption = m->caption;
        shownMain_.enabled = m->enabled;
    }
    if (const auto* s = std::get_if<effect::SecondButton>(&e)) {
        if (s->caption != Caption::Keep) shownSecond_.caption = s->caption;
        shownSecond_.enabled = s->enabled;
    }
    if (std::holds_alternative<effect::MainButton>(e) || std::holds_alternative<effect::SecondButton>(e)) {
        if (view_) view_->ButtonsChanged(shownMain_, shownSecond_);
        done();
        return;
    }
    if (const auto* p = std::get_if<effect::Pause>(&e)) {
        // For example, 400 ms at scale 0.5 waits 200 ms; at scale 0 it becomes 0 and finishes at
        // once.
        const int ms = static_cast<int>(p->ms * pauseScale_);
        if ((p->when == PauseWhen::Animated && !animation_) || ms <= 0) {
            done();
            return;
        }
        // Drops the previous pause's done, so a restarted timer fires only this item's completion.
        pauseTimer_.disconnect();
        connect(&pauseTimer_, &QTimer::timeout, this, done);
        pauseTimer_.start(ms);
        return;
    }
    if (view_)
        view_->Show(e, item.snapshot, done);
    else
        done();
}

// Shows queued items in order, each once the one before it has finished, then runs the next command.
void TablePresenter::Pump()
{
    // A done called synchronously inside ShowItem reenters through Finished; the pumping_ check
    // returns there, and the loop below carries on because waiting_ is already clear.
    if (pumping_ || executing_) return;
    pumping_ = true;
    // Items drain before any command, so a command never runs over effects still unseen.
    while (!waiting_ && !held() && (!items_.empty() || !commands_.empty())) {
        if (items_.empty()) {
            const Command command = std::move(commands_.front());
            commands_.pop_front();
            executing_ = true;
            const Outcome o = command(flow_);
            executing_ = false;
            if (!o.ok()) Q_EMIT Refused(QString::fromUtf8(o.refusal));
            continue;
        }
        const Item item = std::move(items_.front());
        items_.pop_front();
        ShowItem(item);
    }
    pumping_ = false;
    if (!Busy() && !held()) {
        if (view_) view_->Settled(flow_.table().rec);
        Q_EMIT Idle();
    }
}

} // namespace corvane
