// One online seat over the twin network, the test standing in for the game server's end.
#include "lan/OnlineSeat.h"

#include <gtest/gtest.h>

#include "OrderedDeck.h"

#include "LanFixture.h"
#include "lan/OnlineFrames.h"
#include "lan/TableMessage.h"

namespace corvane::lan {
namespace {

using test::Reports;

// A port separate from the LAN tests' kPort.
constexpr std::uint16_t kTablePort = 25706;

using test::OrderedDeck;

// The server's end of one seat's connection, and what the seat reported.
class OnlineSeatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        listener_ = network_.Listen(kTablePort);
        // The test keeps the server's end of the accepted connection, recording the bytes the seat
        // sends and whether it closed.
        listener_->SetAcceptor([this](std::unique_ptr<Connection> c) {
            server_ = std::move(c);
            server_->SetHandlers({
                .connected = {},
                .bytes = [this](std::string_view b) { fromSeat_ += b; },
                .closed = [this] { seatClosed_ = true; },
            });
        });
        seat_->SetEvents(test::Record(reports_));
        seat_->SetOnlineEvents({
            .connected = [this] { ++connected_; },
            .ended = [this] { ++ended_; },
            .left = [this](int s) { left_.push_back(s); },
            .timeUp = [this](int s) { timeUp_.push_back(s); },
            .refusedHere = [this] { ++refusedHere_; },
            .away = {},
            .back = [this](int s) { back_.push_back(s); },
            .reconnecting = [this](int left) { reconnecting_.push_back(left); },
        });
        link_->SetReceiver([this](const Announcement& a) { reports_.applied.push_back(a); });
        // Pump carries the connect through so the acceptor has run; the assertion below needs the
        // server's end to exist.
        seat_->Connect("127.0.0.1", kTablePort);
        network_.Pump();
        ASSERT_TRUE(server_);
    }

    // A fresh seat and server end, for a table of cases in one test.
    void Reset()
    {
        // The link is torn down before the seat it was made from, then the server end and the
        // listener, and all are rebuilt through SetUp. The counters and the back_ and
        // reconnecting_ lists are not cleared here.
        link_.reset();
        seat_.reset();
        server_.reset();
        listener_.reset();
        seatClosed_ = false;
        fromSeat_.clear();
        reports_ = {};
        left_.clear();
        timeUp_.clear();
        seat_ = std::make_shared<OnlineSeat>(network_, 2, SeatNames {"ann", "bob", "cid"});
        link_ = LanSide::MakeLink(seat_);
        SetUp();
    }

    void Serve(const std::string& bytes)
    {
        // Pumps after writing, so the seat has handled the bytes before the test checks what it
        // reported.
        server_->Write(bytes);
        network_.Pump();
    }

    TwinNetwork network_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<Connection> server_;
    std::string fromSeat_;
    bool seatClosed_ = false;
    std::shared_ptr<OnlineSeat> seat_ = std::make_shared<OnlineSeat>(network_, 2, SeatNames {"ann", "bob", "cid"});
    std::unique_ptr<TableLink> link_ = LanSide::MakeLink(seat_);
    Reports reports_;
    int connected_ = 0, ended_ = 0, refusedHere_ = 0;
    std::vector<int> left_, timeUp_, back_, reconnecting_;
};

TEST_F(OnlineSeatTest, ConnectsDealsAppliesAndSendsFrames)
{
    // The seat's first output is its connect frame, sent as soon as the connection stands.
    EXPECT_EQ(fromSeat_, "connect2###########2");
    EXPECT_EQ(connected_, 1);
    EXPECT_EQ(link_->layout(), DealLayout::Server);

    // A game frame and a deal in one read: the deal is applied after the frame before it is refused
    // (nothing was dealt yet), and the frames after the deal count too.
    Serve("hbegin#############1" + LanDealMessage(OrderedDeck()) + "hpasso#############3" + OnlineChatFrame("Hi", 1));
    ASSERT_EQ(reports_.applied.size(), 2u);
    EXPECT_EQ(reports_.applied[0].message, Message::DealDeck);
    EXPECT_EQ(reports_.applied[0].deck, OrderedDeck());
    EXPECT_EQ(reports_.applied[1].message, Message::Pass);
    ASSERT_EQ(reports_.chat.size(), 1u);
    EXPECT_EQ(reports_.chat[0], std::make_pair(1, std::string("Hi")));
    // The one refusal is the begin frame that arrived before any deal.
    EXPECT_EQ(reports_.refused.size(), 1u);

    // A frame claiming this seat's own origin is not applied.
    Serve("hpasso#############2");
    EXPECT_EQ(reports_.applied.size(), 2u);
    EXPECT_EQ(reports_.refused.size(), 2u);

    fromSeat_.clear();
    link_->Send(Announcement {.message = Message::PlayCard, .param = 5});
    link_->Send(Announcement {.message = Message::NextDeal});
    // Results by position (1 = seat 3, 2 = seat 1, 3 = this seat 2) go out in seat order.
    Announcement results {.message = Message::Results};
    results.results[1] = -120;
    results.results[2] = 250;
    results.results[3] = -130;
    // "5#six" goes out as "s5six", because the '#' is removed.
    seat_->SendChat("5#six");
    link_->Send(results);
    // The results end this seat's game: nothing more goes out.
    seat_->SendChat("late");
    network_.Pump();
    // NextDeal goes out as "bnext…". The chat sent after the results does not appear.
    EXPECT_EQ(fromSeat_, "hhods5#############2"
                         "bnext##############2"
                         "s5six##############2"
                         "o  250 -130 -120###2");
}

TEST_F(OnlineSeatTest, EndFrameThenCloseIsNoLoss)
{
    // An end frame before the server closes means the close is not a loss.
    Serve(LanDealMessage(OrderedDeck()) + "e###################");
    EXPECT_EQ(ended_, 1);
    server_->Close();
    network_.Pump();
    EXPECT_EQ(reports_.lost, 0);
}

TEST_F(OnlineSeatTest, ResultsSentThenCloseIsNoLoss)
{
    Serve(LanDealMessage(OrderedDeck()));
    link_->Send(Announcement {.message = Message::Results});
    network_.Pump();
    server_->Close();
    network_.Pump();
    EXPECT_EQ(reports_.lost, 0);
}

TEST_F(OnlineSeatTest, LostServerIsReportedOnce)
{
    // With comeback off, a break after the deal is a plain loss, with no reconnect countdown.
    seat_->SetComeback(Comeback::Off);
    Serve(LanDealMessage(OrderedDeck()));
    server_->Close();
    network_.Pump();
    EXPECT_EQ(reports_.lost, 1);
    EXPECT_TRUE(reconnecting_.empty());
}

// The seat's connection breaks mid-game and the server's end of it is gone; what the seat knows.
class ComebackTest : public OnlineSeatTest {
protected:
    void SetUp() override
    {
        OnlineSeatTest::SetUp();
        // The 3 counts down once per Tick, as GivesUpWhenTheTimeRunsOut traces: 3 at the break, 2
        // and 1 on the next two ticks, and a loss on the third.
        seat_->SetComeback(Comeback::On, 3);
        // A deal, a pass from seat 1 and this seat's play of card 5 make the history that a rejoin
        // is compared with.
        Serve(LanDealMessage(OrderedDeck()) + "hpasso#############1");
        link_->Send(Announcement {.message = Message::PlayCard, .param = 5});
        network_.Pump();
    }
    void Break()
    {
        // Closed and then dropped, so the seat sees the break and no server end remains to reuse.
        server_->Close();
        server_.reset();
        network_.Pump();
    }
    // One second: the seat tries again and says "connect" on the new connection.
    void Second()
    {
        fromSeat_.clear();
        // Each Tick counts as one second of the comeback.
        seat_->Tick();
        network_.Pump();
    }
};

TEST_F(ComebackTest, MissedFramesAreAppliedAndKnownOnesPassedOver)
{
    Break();
    EXPECT_EQ(reconnecting_, std::vector<int> {3});
    EXPECT_TRUE(seat_->away());
    EXPECT_EQ(reports_.lost, 0);
    Second();
    ASSERT_TRUE(server_);
    EXPECT_EQ(fromSeat_, "connect2###########2");
    EXPECT_EQ(connected_, 1); // the table is not set again
    const std::size_t before = reports_.applied.size();
    // The server replays everything. The deal, the pass from seat 1 and this seat's own play were
    // already known and are passed over; only the pass from seat 3 is new. ready2 then marks the
    // seat back.
    Serve(LanDealMessage(OrderedDeck()) + "hpasso#############1" + "hhods5#############2" + "hpasso#############3"
        + "ready2#############2");
    ASSERT_EQ(reports_.applied.size(), before + 1);
    EXPECT_EQ(reports_.applied.back().message, Message::Pass);
    EXPECT_EQ(back_, std::vector<int> {2});
    EXPECT_FALSE(seat_->away());
    EXPECT_TRUE(seat_->connected());
    // Nothing to send again; play goes on.
    EXPECT_EQ(fromSeat_, "connect2###########2");
    link_->Send(Announcement {.message = Message::PlayCard, .param = 9});
    network_.Pump();
    EXPECT_EQ(fromSeat_, "connect2###########2hhods9#############2");
}

TEST_F(ComebackTest, WhatTheServerNeverGotGoesOutAgainAfterReady)
{
    Break();
    // Decided while away: it waits.
    link_->Send(Announcement {.message = Message::PlayCard, .param = 9});
    Second();
    ASSERT_TRUE(server_);
    Serve(LanDealMessage(OrderedDeck()) + "hpasso#############1");
    // Before ready, nothing queued is sent again.
    EXPECT_EQ(fromSeat_, "connect2###########2");
    Serve("ready2#############2");
    // After ready, the play the replay lacked (card 5) and the one made while away (card 9) go out
    // in that order.
    EXPECT_EQ(fromSeat_, "connect2###########2hhods5#############2hhods9#############2");
}

TEST_F(ComebackTest, GivesUpWhenTheTimeRunsOut)
{
    listener_.reset(); // nobody answers
    Break();
    Second();
    EXPECT_TRUE(seat_->away());
    EXPECT_EQ(reports_.lost, 0);
    Second();
    // One value per second, counting down from the 3 given to SetComeback.
    EXPECT_EQ(reconnecting_, (std::vector<int> {3, 2, 1}));
    Second();
    EXPECT_EQ(reports_.lost, 1);
    // Giving up ends the away state along with reporting the loss.
    EXPECT_FALSE(seat_->away());
    Second();
    EXPECT_EQ(reports_.lost, 1);
}

TEST_F(ComebackTest, ARefusalWhileComingBackIsTriedAgain)
{
    Break();
    Second();
    // A refusal during a comeback is neither counted nor the end of the seat; the next tick tries
    // again.
    Serve("refused############2");
    EXPECT_EQ(refusedHere_, 0);
    EXPECT_TRUE(seat_->away());
    Second();
    ASSERT_TRUE(server_);
    EXPECT_EQ(fromSeat_, "connect2###########2");
    Serve(LanDealMessage(OrderedDeck()) + "hpasso#############1hhods5#############2ready2#############2");
    EXPECT_EQ(back_, std::vector<int> {2});
    EXPECT_EQ(reports_.lost, 0);
}

TEST_F(ComebackTest, AnotherGameAtTheServerIsALostTable)
{
    Break();
    Second();
    const std::size_t before = reports_.applied.size();
    // The replay has seat 3 passing where this seat saw seat 1, so the table counts as lost and
    // nothing from it is applied.
    Serve(LanDealMessage(OrderedDeck()) + "hpasso#############3");
    EXPECT_EQ(reports_.lost, 1);
    EXPECT_EQ(reports_.applied.size(), before);
    EXPECT_FALSE(reports_.refused.empty());
}

TEST_F(OnlineSeatTest, ABreakBeforeTheDealOrACloseHereIsNoComeback)
{
    // Closing before any deal is a loss right away, with no comeback.
    server_->Close();
    network_.Pump();
    EXPECT_EQ(reports_.lost, 1);
    EXPECT_TRUE(reconnecting_.empty());
    Reset();
    Serve(LanDealMessage(OrderedDeck()));
    // The seat's own Close after the deal starts no comeback either.
    seat_->Close();
    network_.Pump();
    EXPECT_TRUE(reconnecting_.empty());
    EXPECT_FALSE(seat_->away());
}

TEST_F(OnlineSeatTest, AnotherSeatLeavingOrTimingOutEndsTheTable)
{
    struct Case {
        std::string frame;
        bool left;
        int seat;
    };
    // abort3 reports seat 3 as having left, and TOut with digit 1 reports seat 1's time as up.
    const Case cases[] = {{"abort3##############", true, 3}, {"TOut###############1", false, 1}};
    for (const auto& c : cases) {
        Reset();
        Serve(LanDealMessage(OrderedDeck()) + c.frame + "hpasso#############1");
        EXPECT_EQ(c.left ? left_ : timeUp_, std::vector<int> {c.seat}) << c.frame;
        // Nothing is applied once the table is over.
        EXPECT_EQ(reports_.applied.back().message, Message::DealDeck) << c.frame;
        server_->Close();
        network_.Pump();
        EXPECT_EQ(reports_.lost, 0) << c.frame;
    }
}

TEST_F(OnlineSeatTest, TimeOutAndLeaveFrames)
{
    Serve(LanDealMessage(OrderedDeck()));
    fromSeat_.clear();
    // A time-out goes out with this seat's digit, and the seat is no longer connected afterwards.
    seat_->SendTimeOut();
    network_.Pump();
    EXPECT_EQ(fromSeat_, "TOut###############2");
    EXPECT_FALSE(seat_->connected());
}

TEST_F(OnlineSeatTest, ARefusalFromTheServerEndsTheSeat)
{
    // A refusal of this seat ends it, so the server closing afterwards is not a loss.
    Serve(LanDealMessage(OrderedDeck()) + "refused############2");
    EXPECT_EQ(refusedHere_, 1);
    server_->Close();
    network_.Pump();
    EXPECT_EQ(reports_.lost, 0);
}

} // namespace
} // namespace corvane::lan
