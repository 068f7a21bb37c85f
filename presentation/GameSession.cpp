#include "GameSession.h"

#include "flow/ExpertDecider.h"

namespace corvane {

namespace {

// The expert's and the hints' draws are streams of their own, apart from the shuffle.
constexpr std::uint64_t kExpertStream = 0x5EEDE0F1A5ull;
constexpr std::uint64_t kHintStream = 0x4817D5EEDull;

} // namespace

GameSession::GameSession(std::unique_ptr<TableLink> link, std::uint64_t seed, QObject* parent)
    : QObject(parent)
    , link_(std::move(link))
    , seed_(seed)
    , presenter_(seed, this)
    , hints_(seed ^ kHintStream)
{
    link_->SetReceiver([this](const Announcement& a) { Receive(a); });
    connect(&presenter_, &TablePresenter::Announced, this, [this](const Announcement& a) { link_->Send(a); });
    connect(&presenter_, &TablePresenter::Ended, this, &GameSession::Ended);
}

GameSession::~GameSession()
{
    link_->SetReceiver({});
}

void GameSession::UseExpertPlayers()
{
    presenter_.flowForSetup().SetComputerPlayers(std::make_unique<ExpertDecider>(seed_ ^ kExpertStream));
}

std::optional<expert::ExpertChoice> GameSession::Hint()
{
    // A question open over the table (the trump choice) leaves the table as it settled.
    if (presenter_.Busy()) return std::nullopt;
    return hints_.For(presenter_.flow());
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
