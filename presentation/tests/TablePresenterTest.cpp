#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include "engine/BiddingDecisions.h"
#include "engine/Dealing.h"
#include "flow/TwinLinks.h"
#include "presentation/GameSession.h"

namespace corvane {
namespace {

struct Shown {
    std::size_t kind; // the effect's index in the variant
    int position; // of a hand redrawn, else 0
    int cards; // cards in that position's hand in the snapshot
    qint64 at; // ms since the start
};

template <class Kind>
constexpr std::size_t KindIndex()
{
    return Effect(Kind {}).index();
}

// Records what it is shown; a flight lands flightMs later, as an animation would.
class FakeView final : public TableView {
public:
    FakeView() { clock.start(); }

    void Show(const Effect& e, const GameRecord& snap, Done done) override
    {
        const auto* h = std::get_if<effect::RedrawHand>(&e);
        const int p = h ? h->position : 0;
        shown.push_back({e.index(), p, p ? snap.hands[p].count : 0, clock.elapsed()});
        if (std::holds_alternative<effect::FlyCard>(e) && flightMs > 0 && animated) {
            QTimer::singleShot(flightMs, std::move(done));
            return;
        }
        done();
    }
    void ButtonsChanged(const ButtonModel& m, const ButtonModel& s) override
    {
        main = m;
        second = s;
    }

    // Without animation a card is drawn where it lands, at once.
    void SetAnimation(bool on) override { animated = on; }

    QElapsedTimer clock;
    int flightMs = 0;
    bool animated = true;
    std::vector<Shown> shown;
    ButtonModel main, second;
};

void WaitIdle(const TablePresenter& p, int limitMs = 5000)
{
    QElapsedTimer t;
    t.start();
    QTimer tick; // wakes the loop so that the deadline is noticed
    tick.start(20);
    while (p.Busy() && t.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// A deck where position 2, first to bid in game 1, passes and the local player can take trump.
Deck DeckWhereTwoPasses()
{
    Rng rng(5);
    for (;;) {
        const Deck d = Shuffle(rng);
        Table t;
        NullEffects none;
        Deal(t, none, DealKind::Opening, d);
        if (!FirstRoundBid(t.rec, 2)) return d;
    }
}

Outcome Start(TableFlow& f, int gameNumber = 1, TableSetup setup = {})
{
    f.StartGame(setup, gameNumber, 0);
    return Outcome::Done();
}

TEST(TablePresenter, PausesKeepTheOrderAndCommandsWaitForThem)
{
    FakeView view;
    TablePresenter presenter(1);
    presenter.SetView(&view);
    const TableFlow& flow = presenter.flow();
    presenter.flowForSetup().SetNextDeck(DeckWhereTwoPasses());
    presenter.Submit([](TableFlow& f) { return Start(f); });
    EXPECT_EQ(view.main, (ButtonModel {Caption::ToBegin, true}));
    presenter.Submit([](TableFlow& f) { return f.PressMain(); }); // position 2 passes at once
    presenter.Submit([](TableFlow& f) { return f.PressMain(); }); // the local player plays
    ASSERT_EQ(flow.table().rec.state, State::Take);
    view.shown.clear();

    // The computer dealer (position 1) takes, waits 500 ms, then puts out.
    presenter.Submit([](TableFlow& f) { return f.PressMain(); });
    EXPECT_TRUE(presenter.Busy());
    bool ranAfterPause = false;
    presenter.Submit([&](TableFlow& f) {
        ranAfterPause = f.table().rec.state == State::BeforePlay;
        return f.PressMain();
    });
    EXPECT_FALSE(ranAfterPause);
    WaitIdle(presenter);
    EXPECT_TRUE(ranAfterPause);

    std::vector<Shown> dealerHand;
    for (const Shown& s : view.shown)
        if (s.kind == KindIndex<effect::RedrawHand>() && s.position == 1) dealerHand.push_back(s);
    ASSERT_EQ(dealerHand.size(), 2u);
    EXPECT_EQ(dealerHand[0].cards, 6) << "drawn as it was when taken, not as it ended";
    EXPECT_EQ(dealerHand[1].cards, 5);
    EXPECT_GE(dealerHand[1].at - dealerHand[0].at, 450);
    EXPECT_EQ(view.main.caption, Caption::Ok);
    EXPECT_FALSE(view.main.enabled);
}

// A flight holds the queue until the view reports that the card has landed, exactly as a pause does.
TEST(TablePresenter, AFlightHoldsTheQueueUntilItHasLanded)
{
    FakeView view;
    view.flightMs = 150;
    TablePresenter presenter(1);
    presenter.SetView(&view);
    presenter.SetPauseScale(0);
    presenter.flowForSetup().SetNextDeck(DeckWhereTwoPasses());
    presenter.Submit([](TableFlow& f) { return Start(f); });
    presenter.Submit([](TableFlow& f) { return f.PressMain(); });
    presenter.Submit([](TableFlow& f) { return f.PressMain(); }); // the local player plays: state 15
    WaitIdle(presenter);
    ASSERT_EQ(presenter.flow().table().rec.state, State::Take);

    // The take flies the up-card to the dealer; the start of play waits for it.
    QElapsedTimer clock;
    clock.start();
    presenter.Submit([](TableFlow& f) { return f.PressMain(); });
    qint64 ranAt = -1;
    presenter.Submit([&](TableFlow& f) {
        ranAt = clock.elapsed();
        return f.PressMain();
    });
    EXPECT_EQ(ranAt, -1);
    WaitIdle(presenter);
    EXPECT_GE(ranAt, 2 * 150 - 20) << "the up-card's flight and the put-out's flight came first";

    // Without animation the cards land at once.
    presenter.SetAnimation(false);
    clock.restart();
    presenter.Submit([](TableFlow& f) { return f.PressMain(); }); // state 21 and on
    EXPECT_LT(clock.elapsed(), 100);
}

// A question over the table stops everything: ticks, commands and decisions from other computers.
TEST(TablePresenter, AHeldTableRunsNothingUntilReleased)
{
    FakeView view;
    GameSession host(std::make_unique<NoLink>(), 3);
    host.presenter().SetView(&view);
    host.presenter().SetPauseScale(0);
    host.presenter().SetTickInterval(1);
    host.Start(TableSetup {}, 1, 0);
    host.PressMain(); // "To Begin": the computer players start bidding
    {
        const TableHold hold(&host.presenter());
        const Table before = host.table();
        host.PressSecond();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 100)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(host.table(), before) << "no tick and no command while held";
        EXPECT_TRUE(host.presenter().Busy());
    }
    WaitIdle(host.presenter());
    EXPECT_FALSE(host.presenter().Busy());
}

// What arrives from another computer while a question is open waits in the queue as well.
TEST(GameSession, ADecisionReceivedWhileHeldWaitsForTheRelease)
{
    TwinLinks twins;
    GameSession host(twins.Join(1), 1);
    GameSession client(twins.Join(2), 2);
    client.presenter().SetPauseScale(0);
    client.Start(TableSetup {TableMode::LanClientWithComputer, 2, false}, 1, 0);
    ASSERT_EQ(client.table().rec.dealCounter, 0) << "the client waits for the host's deal";
    {
        const TableHold hold(&client.presenter());
        host.Start(TableSetup {TableMode::LanHostWithComputer, 1, false}, 1, 0);
        EXPECT_EQ(twins.delivered(), 1) << "the deal went out";
        EXPECT_EQ(client.table().rec.dealCounter, 0) << "and waits while the question is open";
    }
    WaitIdle(client.presenter());
    EXPECT_EQ(client.table().rec.dealCounter, 1);
    EXPECT_EQ(client.table().rec.deck, host.table().rec.deck);
}

// The local player answers whatever is asked, the simplest way.
Outcome AnswerLocally(TableFlow& f)
{
    if (!f.gameRunning() || !f.LocalMustAct()) return Outcome::Done();
    const GameRecord& r = f.table().rec;
    if (r.dealPhase == 2 && r.state == State::SecondRound3) return f.ChooseTrump(Suit::None);
    if (r.dealPhase == 2 && (r.state == State::Play3 || r.state == State::HumanPutOut)) {
        for (int i = 1; i <= 6; ++i)
            if (f.ClickCard(i).ok()) return Outcome::Done();
    }
    if (f.mainButton().enabled) return f.PressMain();
    if (f.secondButton().enabled) return f.PressSecond();
    return Outcome::Done();
}

void PlayLocallyWhenIdle(TablePresenter& presenter)
{
    QObject::connect(&presenter, &TablePresenter::Idle, &presenter, [&presenter] {
        QTimer::singleShot(0, &presenter, [&presenter] { presenter.Submit(AnswerLocally); });
    });
}

TEST(TablePresenter, AWholeGameRunsOnTheTimerAlone)
{
    FakeView view;
    TablePresenter presenter(1);
    presenter.SetView(&view);
    presenter.SetPauseScale(0);
    presenter.SetTickInterval(1);
    PlayLocallyWhenIdle(presenter);
    std::optional<GameEnd> ended;
    QObject::connect(&presenter, &TablePresenter::Ended, [&](const GameEnd& e) { ended = e; });
    presenter.Submit([](TableFlow& f) { return Start(f, 3); });
    QElapsedTimer t;
    t.start();
    QTimer tick;
    tick.start(20);
    while (!ended && t.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ASSERT_TRUE(ended.has_value());
    EXPECT_EQ(ended->how, GameEnd::How::Completed);
}

// A LAN host with its computer player and one client, joined in one process: each applies the
// other's decisions, and both end with the same scores seat by seat.
TEST(GameSession, TwoSessionsJoinedByTheTwinPlayAGame)
{
    TwinLinks twins;
    FakeView hostView, clientView;
    GameSession host(twins.Join(1), 11);
    GameSession client(twins.Join(2), 22);
    std::optional<GameEnd> hostEnd, clientEnd;
    QObject::connect(&host, &GameSession::Ended, [&](const GameEnd& e) { hostEnd = e; });
    QObject::connect(&client, &GameSession::Ended, [&](const GameEnd& e) { clientEnd = e; });
    for (GameSession* s : {&host, &client}) {
        s->presenter().SetPauseScale(0);
        s->presenter().SetTickInterval(1);
        PlayLocallyWhenIdle(s->presenter());
    }
    host.presenter().SetView(&hostView);
    client.presenter().SetView(&clientView);
    client.Start(TableSetup {TableMode::LanClientWithComputer, 2, false}, 1, 0);
    host.Start(TableSetup {TableMode::LanHostWithComputer, 1, false}, 1, 0);

    // Each stops at the game's end; both must have played the whole game.
    QElapsedTimer t;
    t.start();
    QTimer tick;
    tick.start(20);
    while (!(host.table().rec.gameOver && client.table().rec.gameOver) && t.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ASSERT_TRUE(host.table().rec.gameOver);
    ASSERT_TRUE(client.table().rec.gameOver);
    EXPECT_GT(twins.delivered(), 20);
    const GameRecord& h = host.table().rec;
    const GameRecord& c = client.table().rec;
    EXPECT_EQ(h.dealCounter, c.dealCounter);
    for (int seat = 1; seat <= 3; ++seat)
        EXPECT_EQ(h.scores[SeatToPosition(seat, 1)], c.scores[SeatToPosition(seat, 2)]) << "seat " << seat;
    WaitIdle(host.presenter());
    WaitIdle(client.presenter());
}

} // namespace
} // namespace corvane

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
