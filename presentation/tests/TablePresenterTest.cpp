#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include "engine/BiddingDecisions.h"
#include "engine/Dealing.h"
#include "presentation/TablePresenter.h"

namespace corvane {
namespace {

struct Shown {
    EffectKind kind;
    int position;
    int cards; // cards in that position's hand in the snapshot
    qint64 at; // ms since the start
};

class FakeView final : public TableView {
public:
    void Show(const Effect& e, const GameRecord& snap) override
    {
        const int p = e.a >= 1 && e.a <= 3 ? e.a : 0;
        shown.push_back({e.kind, p, p ? snap.hands[p].count : 0, clock.elapsed()});
    }
    void ButtonsChanged(const ButtonModel& m, const ButtonModel& s) override
    {
        main = m;
        second = s;
    }
    void GameEnded(const GameEnd& e) override { ended = e; }

    QElapsedTimer clock;
    std::vector<Shown> shown;
    ButtonModel main, second;
    std::optional<GameEnd> ended;
};

void WaitIdle(TablePresenter& p, int limitMs = 5000)
{
    QElapsedTimer t;
    t.start();
    while (p.Busy() && t.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

// A deck where position 2, first to bid in game 1, passes and the local player can take trump.
Deck DeckWhereTwoPasses()
{
    Rng rng(5);
    for (;;) {
        const Deck d = Shuffle(rng);
        Table t;
        NullEffects none;
        Deal(t, none, false, d);
        if (!FirstRoundBid(t.rec, 2)) return d;
    }
}

TEST(TablePresenter, PausesKeepTheOrderAndCommandsWaitForThem)
{
    FakeView view;
    view.clock.start();
    TablePresenter presenter(view);
    TableFlow& flow = presenter.flow();
    flow.SetNextDeck(DeckWhereTwoPasses());
    presenter.Submit([](TableFlow& f) {
        f.StartGame(TableSetup {}, 1, 0);
        return Outcome::Done();
    });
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
        if (s.kind == EffectKind::RedrawHand && s.position == 1) dealerHand.push_back(s);
    ASSERT_EQ(dealerHand.size(), 2u);
    EXPECT_EQ(dealerHand[0].cards, 6) << "drawn as it was when taken, not as it ended";
    EXPECT_EQ(dealerHand[1].cards, 5);
    EXPECT_GE(dealerHand[1].at - dealerHand[0].at, 450);
    EXPECT_EQ(view.main.caption, Caption::Ok);
    EXPECT_FALSE(view.main.enabled);
}

TEST(TablePresenter, AWholeGameRunsOnTheTimerAlone)
{
    FakeView view;
    TablePresenter presenter(view);
    presenter.SetPauseScale(0);
    presenter.SetTickInterval(1);
    QObject::connect(&presenter, &TablePresenter::Idle, [&] {
        // The local player answers whatever is asked, the simplest way.
        const TableFlow& f = presenter.flow();
        if (!f.gameRunning() || !f.LocalMustAct()) return;
        QTimer::singleShot(0, &presenter, [&] {
            presenter.Submit([](TableFlow& fl) {
                const GameRecord& r = fl.table().rec;
                if (r.dealPhase == 2 && r.state == State::SecondRound3) return fl.ChooseTrump(Suit::None);
                if (r.dealPhase == 2 && (r.state == State::Play3 || r.state == State::HumanPutOut)) {
                    for (int i = 1; i <= 6; ++i)
                        if (fl.ClickCard(i).ok()) return Outcome::Done();
                }
                if (fl.mainButton().enabled) return fl.PressMain();
                return fl.PressSecond();
            });
        });
    });
    presenter.Submit([](TableFlow& f) {
        f.StartGame(TableSetup {}, 3, 0);
        return Outcome::Done();
    });
    QElapsedTimer t;
    t.start();
    while (!view.ended && t.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_TRUE(view.ended.has_value());
    EXPECT_TRUE(view.ended->completed);
}

} // namespace
} // namespace corvane

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
