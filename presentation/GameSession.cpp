#include "GameSession.h"

namespace corvane {

GameSession::GameSession(std::unique_ptr<TableLink> link, std::uint64_t seed, QObject* parent)
    : QObject(parent)
    , link_(std::move(link))
    , presenter_(seed, this)
{
    link_->SetReceiver([this](const Announcement& a) { Receive(a); });
    connect(&presenter_, &TablePresenter::Announced, this, [this](const Announcement& a) { link_->Send(a); });
    connect(&presenter_, &TablePresenter::Ended, this, &GameSession::Ended);
}

GameSession::~GameSession()
{
    link_->SetReceiver({});
}

void GameSession::Start(const TableSetup& setup, int gameNumber, int totalBefore)
{
    presenter_.Submit([setup, gameNumber, totalBefore](TableFlow& f) {
        f.StartGame(setup, gameNumber, totalBefore);
        return Outcome::Done();
    });
}

// A received decision waits in the same queue as the local commands, so it is applied only after
// the step before it has been shown, and not while a question is open.
void GameSession::Receive(const Announcement& a)
{
    if (a.message == Message::DealDeck) {
        presenter_.Submit([this, deck = a.deck, layout = link_->layout()](TableFlow& f) {
            return Checked(f.ApplyReceivedDeal(deck, layout));
        });
        return;
    }
    presenter_.Submit([this, m = a.message, p = a.param](TableFlow& f) { return Checked(f.ApplyRemote(m, p)); });
}

// Reported after the step, so that whoever ends the game does not do it from inside the presenter.
Outcome GameSession::Checked(Outcome outcome)
{
    if (!outcome.ok()) {
        const QString why = QString::fromLatin1(outcome.refusal);
        QMetaObject::invokeMethod(this, [this, why] { Q_EMIT RemoteRefused(why); }, Qt::QueuedConnection);
    }
    return outcome;
}

void GameSession::PressMain()
{
    presenter_.Submit([](TableFlow& f) { return f.PressMain(); });
}

void GameSession::PressSecond()
{
    presenter_.Submit([](TableFlow& f) { return f.PressSecond(); });
}

void GameSession::ClickCard(int index)
{
    presenter_.Submit([index](TableFlow& f) { return f.ClickCard(index); });
}

void GameSession::RightClickCard(int index)
{
    presenter_.Submit([index](TableFlow& f) { return f.RightClickCard(index); });
}

void GameSession::ChooseTrump(Byte suit)
{
    presenter_.Submit([suit](TableFlow& f) { return f.ChooseTrump(suit); });
}

void GameSession::Leave()
{
    presenter_.Submit([](TableFlow& f) { return f.LeaveGame(); });
}

void GameSession::BreakOff()
{
    presenter_.Submit([](TableFlow& f) { return f.BreakOff(); });
}

} // namespace corvane
