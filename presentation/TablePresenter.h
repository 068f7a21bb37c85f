// Plays the table flow in real time: the effects of a step in order, pauses without freezing the
// window, and every command, tick and message queued until the previous step has finished showing.
#pragma once

#include <deque>
#include <functional>

#include <QObject>
#include <QTimer>

#include "flow/TableFlow.h"

namespace corvane {

// What the window does with one effect; drawing reads the record as it was when the effect was made.
class TableView {
public:
    virtual ~TableView() = default;
    virtual void Show(const Effect& e, const GameRecord& snapshot) = 0;
    // The table's two buttons changed caption or state.
    virtual void ButtonsChanged(const ButtonModel& main, const ButtonModel& second) = 0;
    // The game left the table; the after-game processing runs here.
    virtual void GameEnded(const GameEnd& end) = 0;
    // A decision to send to the other computers (nothing to do offline).
    virtual void Send(const Announcement&) { }
    // Everything queued has been shown; the record is as the step left it.
    virtual void Settled(const GameRecord&) { }
};

class TablePresenter final : public QObject, private FlowHost {
    Q_OBJECT
public:
    using Command = std::function<Outcome(TableFlow&)>;

    explicit TablePresenter(TableView& view, QObject* parent = nullptr);

    // Card flights and the pauses that belong to them only with card animation on.
    void SetAnimation(bool on) { animation_ = on; }
    // 1 plays pauses in real time; 0 plays them at once (tests).
    void SetPauseScale(double scale) { pauseScale_ = scale; }
    // The game timer's period: 200 ms in a game, shorter in tests.
    void SetTickInterval(int ms) { gameTimer_.setInterval(ms); }

    // Runs the command now when nothing is showing, else once everything before it has been shown.
    void Submit(Command command);
    bool Busy() const { return busy_ || !items_.empty() || !commands_.empty(); }
    // While held (a modal question is open over the table) the computer players wait.
    void Hold(bool held) { held_ = held; }
    bool held() const { return held_; }

    const TableFlow& flow() const { return flow_; }
    TableFlow& flow() { return flow_; }

Q_SIGNALS:
    // A submitted command was refused; the reason is for logs and tests.
    void Refused(const QString& why);
    // Everything queued has been shown.
    void Idle();

private:
    // What a step asked to show, in order; the game's end comes through here too.
    struct Item {
        bool endGame = false;
        Effect effect;
        GameRecord snapshot;
        GameEnd end;
    };

    void Play(const Effect& e) override;
    void Announce(const Announcement& a) override;
    void SetGameTimer(bool running) override;
    void GameEnded(const GameEnd& end) override;

    void Pump();
    void Execute(const Command& command);

    TableView& view_;
    TableFlow flow_;
    std::deque<Item> items_;
    std::deque<Command> commands_; // waiting for the items of earlier steps
    QTimer gameTimer_;
    QTimer pauseTimer_;
    bool busy_ = false; // inside a pause
    bool pumping_ = false;
    bool animation_ = true;
    bool held_ = false;
    double pauseScale_ = 1.0;
    ButtonModel shownMain_;
    ButtonModel shownSecond_;
};

} // namespace corvane
