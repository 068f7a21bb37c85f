/*
 * Drives the main window as a player would. AutoPrompts answers sign-in with a padded name and a
 * blank password. LocalSeatPlayer hooks each new session's presenter, sets its pace, and queues
 * one Step on every idle signal; each Step clicks an enabled button or plays the first playable
 * card. WaitFor spins the event loop for a test until a condition holds.
 */
#include "AutoPlayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "engine/TrickPlay.h"

#include "storage/Cp1251.h"
#include "storage/MemberLine.h"

namespace corvane {

PlayerEntry AutoPrompts::Welcome(
    int slot, const std::optional<storage::Member>& member, const QString&, const std::optional<QString>&)
{
    PlayerEntry e;
    e.start = true;
    // A known member in slot 5 or lower keeps the stored name; otherwise the prompt's own name is
    // passed through Cp1251FromUtf8. Either name is then cut or padded to 20 characters.
    std::string name = member && slot <= 5 ? member->name : storage::Cp1251FromUtf8(name_.toStdString());
    name.resize(20, ' ');
    e.name20 = name;
    e.password5 = std::string(5, ' ');
    e.storedPassword = storage::StoredPassword(e.password5);
    e.games = member ? member->games : 0;
    e.total = member ? member->cycleScore : 0;
    e.lastName = name_;
    return e;
}

LocalSeatPlayer::LocalSeatPlayer(TForm1& form, Pace pace)
    : form_(form)
    , pace_(pace)
{
    connect(&form_, &TForm1::SessionStarted, this, [this](GameSession* session) {
        TablePresenter& presenter = session->presenter();
        presenter.SetPauseScale(pace_.pauseScale);
        presenter.SetTickInterval(pace_.tickMs);
        if (!pace_.cardsFly) presenter.SetAnimation(false);
        // Acting inside the idle signal would start a step inside the one that just ended.
        connect(&presenter, &TablePresenter::Idle, this, [this] {
            QTimer::singleShot(0, this, [this] {
                // active_ is checked when the queued step runs, so SetActive(false) also stops
                // steps that are already queued.
                if (active_) Step();
            });
        });
    });
}

bool LocalSeatPlayer::Step()
{
    GameSession* session = form_.session();
    if (!session || session->presenter().Busy() || session->presenter().held()) return false;
    const TableFlow& flow = session->flow();
    if (!flow.gameRunning() || !flow.LocalMustAct()) return false;
    if (waitWhen && waitWhen(flow)) return false;
    if (beforeAction) beforeAction(*session);
    session = form_.session(); // the hook may have ended the game
    if (!session) return false;
    TableScreen& table = form_.table();
    // Buttons come first: while either button is enabled, no card is played.
    if (table.mainButton().isEnabled()) {
        table.mainButton().click();
        return true;
    }
    if (table.secondButton().isEnabled()) {
        table.secondButton().click();
        return true;
    }
    const GameRecord& rec = session->table().rec;
    // Cards are tried only in deal phase 2 and in the two states named here; in HumanPutOut any
    // real card goes, without the legality check.
    if (rec.dealPhase != 2 || (rec.state != State::Play3 && rec.state != State::HumanPutOut)) return false;
    for (int i = 1; i <= 6; ++i)
        if (IsRealCard(rec.hands[3].slots[i].card) && (rec.state == State::HumanPutOut || IsLegalPlay(rec, 3, i))) {
            Q_EMIT table.CardClicked(i);
            return true;
        }
    return false;
}

bool WaitFor(const std::function<bool()>& condition, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    // Sleeps until something happens; the tick only makes sure the deadline is noticed.
    QTimer tick;
    tick.start(20);
    while (!condition() && clock.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The condition is checked once more, so a result reached on the last pass still counts.
    return condition();
}

} // namespace corvane
