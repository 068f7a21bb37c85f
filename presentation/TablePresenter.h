// Plays the table flow in real time: the effects of a step in order, each until its view says it is
// done, and every command, tick and received message queued until the previous step has been shown.
#pragma once

#include <deque>
#include <functional>

#include <QObject>
#include <QPointer>
#include <QTimer>

#include "flow/TableFlow.h"

namespace corvane {

// What the window does with the effects; drawing reads the record as it was when the effect was made.
class TableView {
public:
    using Done = std::function<void()>;

    virtual ~TableView() = default;
    // Shows one effect and calls done once it has finished: at once for a redraw, when the card has
    // landed for a flight, when the sound has ended for a waiting sound. done may be called inside.
    virtual void Show(const Effect& e, const GameRecord& snapshot, Done done) = 0;
    // The table's two buttons changed caption or state.
    virtual void ButtonsChanged(const ButtonModel& main, const ButtonModel& second) = 0;
    // Everything queued has been shown; the record is as the step left it.
    virtual void Settled(const GameRecord&) { }
    // Whether cards fly; without it a flight's card is simply drawn where it lands.
    virtual void SetAnimation(bool) { }
};

class TablePresenter final : public QObject, private FlowHost {
    Q_OBJECT
public:
    using Command = std::function<Outcome(TableFlow&)>;

    explicit TablePresenter(std::uint64_t seed, QObject* parent = nullptr);

    void SetView(TableView* view)
    {
        view_ = view;
        if (view_) view_->SetAnimation(animation_);
    }
    // Card flights and the pauses that belong to them only with card animation on.
    void SetAnimation(bool on)
    {
        animation_ = on;
        if (view_) view_->SetAnimation(on);
    }
    // 1 plays pauses in real time; 0 plays them at once (tests).
    void SetPauseScale(double scale) { pauseScale_ = scale; }
    double pauseScale() const { return pauseScale_; }
    // The game timer's period: 200 ms in a game, shorter in tests.
    void SetTickInterval(int ms) { gameTimer_.setInterval(ms); }

    // Runs the command now when nothing is showing, else once everything before it has been shown.
    void Submit(Command command);
    bool Busy() const { return waiting_ || executing_ || !items_.empty() || !commands_.empty(); }

    // While held (a modal question is open over the table) nothing is shown and nothing runs:
    // no tick, no command, no received decision. Holds nest.
    void Hold() { ++holds_; }
    void Release();
    bool held() const { return holds_ > 0; }

    const TableFlow& flow() const { return flow_; }
    // For setting up a table before its game starts (a fixed deck, a seed); commands go through Submit.
    TableFlow& flowForSetup() { return flow_; }

Q_SIGNALS:
    // A submitted command was refused; the reason is for logs and tests.
    void Refused(const QString& why);
    // Everything queued has been shown.
    void Idle();
    // A decision made here, for the table link.
    void Announced(const Announcement& a);
    // The game left the table; the after-game processing runs on this.
    void Ended(const GameEnd& end);

private:
    // What a step asked to show, in order; the game's end comes through here too.
    struct Item {
        Effect effect;
        GameRecord snapshot;
        std::optional<GameEnd> end;
    };

    void Play(const Effect& e) override;
    void Announce(const Announcement& a) override;
    void SetGameTimer(bool running) override;
    void GameEnded(const GameEnd& end) override;

    void Pump();
    void Execute(const Command& command);
    void ShowItem(const Item& item);
    void Finished(unsigned token);

    TableView* view_ = nullptr;
    TableFlow flow_;
    std::deque<Item> items_;
    std::deque<Command> commands_; // waiting for the items of earlier steps
    QTimer gameTimer_;
    QTimer pauseTimer_;
    bool waiting_ = false; // an effect has not finished yet
    unsigned token_ = 0; // tells the current effect's completion from a stale one
    bool executing_ = false; // inside a command: what it submits waits its turn
    bool pumping_ = false;
    bool animation_ = true;
    int holds_ = 0;
    double pauseScale_ = 1.0;
    ButtonModel shownMain_;
    ButtonModel shownSecond_;
};

// Holds the table for as long as a modal question is open over it.
class TableHold {
public:
    explicit TableHold(TablePresenter* presenter)
        : presenter_(presenter)
    {
        if (presenter_) presenter_->Hold();
    }
    ~TableHold()
    {
        if (presenter_) presenter_->Release();
    }
    TableHold(const TableHold&) = delete;
    TableHold& operator=(const TableHold&) = delete;

private:
    QPointer<TablePresenter> presenter_; // the game may end while the question is open
};

} // namespace corvane
