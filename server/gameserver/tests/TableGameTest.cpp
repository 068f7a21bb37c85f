// One table's game without sockets: whole games, refused frames, the turn clock, a seat that goes away and
// comes back, and the results the server decides.
#include <gtest/gtest.h>

#include <numeric>

#include "BotTable.h"

namespace corvane::gameserver::testing {
namespace {

// SeatResults is indexed by seat number 1..3, so index 0 is left out of the sum.
int Sum(const SeatResults& r)
{
    return r[1] + r[2] + r[3];
}

bool Got(const BotTable& t, int seat, const std::string& bytes)
{
    // received is indexed by seat minus one.
    const auto& got = t.received[seat - 1];
    return std::find(got.begin(), got.end(), bytes) != got.end();
}

// Everyone seated, nobody answers yet: the game waits for the seat on the clock.
void SeatAllSilent(BotTable& t)
{
    t.held = {true, true, true};
    t.SeatAll();
}

void ExpectForfeit(const BotTable& t, int seat)
{
    // Exactly one report: a forfeit by `seat` at -140. Since the sum is zero, the two others share
    // +140. The game has stopped and all three connections are hung up.
    ASSERT_EQ(t.reports.size(), 1u);
    EXPECT_EQ(t.reports[0].ending, GameEnding::Forfeit);
    EXPECT_EQ(t.reports[0].forfeitSeat, seat);
    EXPECT_EQ(t.reports[0].results[seat], -140);
    EXPECT_EQ(Sum(t.reports[0].results), 0);
    EXPECT_FALSE(t.game.playing());
    EXPECT_EQ(t.hungUp, (std::array<bool, 3> {true, true, true}));
}

TEST(TableGame, PlaysWholeGamesToTheSameResultsOnEverySeatAndReportsThemOnce)
{
    // Six seeds, each a whole game without sockets. Every bot must end with the same results the
    // report carries.
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        BotTable t(seed);
        t.SeatAll();
        for (int s = 1; s <= 3; ++s) {
            EXPECT_EQ(t.bot(s).end(), BotEnd::Completed) << "seed " << seed << " seat " << s;
            EXPECT_EQ(t.bot(s).results(), t.bot(1).results()) << "seed " << seed << " seat " << s;
        }
        ASSERT_EQ(t.reports.size(), 1u) << "seed " << seed;
        EXPECT_EQ(t.reports[0].ending, GameEnding::Completed);
        EXPECT_EQ(t.reports[0].results, t.bot(1).results());
        EXPECT_EQ(Sum(t.reports[0].results), 0);
        // Seats 2 and 3 sum up on "e"; seat 1 sent "o", which they got as it was sent.
        EXPECT_TRUE(Got(t, 2, EndFrame()) && Got(t, 3, EndFrame()));
        EXPECT_FALSE(Got(t, 1, EndFrame()));
        // Seat 1's result frame reaches seat 2 byte for byte.
        EXPECT_TRUE(Got(t, 2, ResultFrame(t.reports[0].results, 1)));
        EXPECT_EQ(t.hungUp, (std::array<bool, 3> {true, true, true}));
        EXPECT_FALSE(t.game.playing());
    }
}

TEST(TableGame, RelaysEveryDecisionUnchangedToTheTwoOthersOnly)
{
    BotTable t(3);
    t.SeatAll();
    for (int from = 1; from <= 3; ++from) {
        for (const std::string& frame : t.received[from - 1]) {
            // Only full-length decision frames starting with 'h' are checked. SeatOf reads the
            // sender's digit.
            if (frame.size() != kFrameLength || frame[0] != 'h') continue;
            const int sender = SeatOf(frame);
            EXPECT_NE(sender, from) << frame; // never echoed to its sender
            // Seats add up to 6, so the third seat is 6 minus the other two; with sender 2 and
            // receiver 3 it is 1.
            const int other = 6 - sender - from;
            EXPECT_TRUE(Got(t, other, frame)) << frame;
        }
    }
}

TEST(TableGame, RefusesAFrameThatIsNotTheSendersToMakeAndEndsTheGame)
{
    struct Case {
        const char* name;
        // The seat that sends and its frame, given the seat on the clock.
        std::function<std::pair<int, std::string>(const BotTable&)> make;
    };
    const auto onClock = [](const BotTable& t) { return t.game.clockSeat(); };
    // The seat after the one on the clock, cycling 1→2→3→1 (3 % 3 + 1 = 1), so it is never the
    // seat on the clock.
    const auto other = [onClock](const BotTable& t) { return onClock(t) % 3 + 1; };
    // Each case makes a frame that breaks one rule: wrong seat, wrong digit, wrong phase, or wrong
    // kind.
    const Case cases[] = {
        {"a seat not on turn", [&](const BotTable& t) {
             return std::pair {other(t), GameFrame(Message::Begin, 0, other(t))};
         }},
        {"another seat's digit", [&](const BotTable& t) {
             return std::pair {onClock(t), GameFrame(Message::Begin, 0, other(t))};
         }},
        {"a card while the deal waits to begin", [&](const BotTable& t) {
             return std::pair {onClock(t), GameFrame(Message::PlayCard, 1, onClock(t))};
         }},
        {"the next deal before this one is over", [](const BotTable&) { return std::pair {1, Frame("bnext", 1)}; }},
        {"results before the end", [](const BotTable&) {
             return std::pair {1, ResultFrame(SeatResults {70, 70, -140}, 1)};
         }},
        {"a second connect", [&](const BotTable& t) { return std::pair {onClock(t), ConnectFrame(onClock(t))}; }},
        {"an unknown frame", [&](const BotTable& t) { return std::pair {onClock(t), Frame("zzz", onClock(t))}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh table for each case, held at the first decision, so no case sees another's
        // state.
        BotTable t;
        SeatAllSilent(t);
        ASSERT_NE(t.game.clockSeat(), 0);
        const auto [seat, frame] = c.make(t);
        t.Send(seat, frame);
        // Only the sender is refused. The two others get an abort naming it, never the bad frame
        // itself, and the sender forfeits.
        EXPECT_TRUE(Got(t, seat, RefusedFrame(seat)));
        for (int s = 1; s <= 3; ++s) {
            if (s == seat) continue;
            EXPECT_TRUE(Got(t, s, AbortFrame(seat)));
            EXPECT_FALSE(Got(t, s, frame));
        }
        ExpectForfeit(t, seat);
    }
}

TEST(TableGame, RelaysChatOfItsOwnSeatOnly)
{
    BotTable t;
    SeatAllSilent(t);
    const std::string chat = Frame("shello", 2);
    t.Send(2, chat);
    EXPECT_TRUE(Got(t, 1, chat) && Got(t, 3, chat));
    // Chat is not echoed to its sender, and relaying it does not stop the game.
    EXPECT_FALSE(Got(t, 2, chat));
    EXPECT_TRUE(t.game.playing());
    // Seat 3 sends a frame carrying seat 2's digit, so it is refused and seat 3 forfeits.
    t.Send(3, chat);
    EXPECT_TRUE(Got(t, 3, RefusedFrame(3)));
    ExpectForfeit(t, 3);
}

TEST(TableGame, TheTurnClockRestartsWithEveryDecisionAndItsRunOutLosesTheGame)
{
    BotTable t;
    SeatAllSilent(t);
    const int seat = t.game.clockSeat();
    // clockTurn marks the turn being timed. ClockRanOut is given the turn it was armed for, so a
    // late timer can be told apart.
    const std::uint64_t turn = t.game.clockTurn();
    // The held frame of the seat on the clock moves the game on: a new turn.
    const std::string first = t.heldFrames[seat - 1].front();
    t.Send(seat, first);
    EXPECT_NE(t.game.clockTurn(), turn);
    // A clock armed for an earlier turn changes nothing.
    Outbox stale;
    // A timer armed for the turn that has already passed sends nothing and changes nothing.
    t.game.ClockRanOut(turn, stale);
    EXPECT_TRUE(stale.sends.empty());
    const int next = t.game.clockSeat();
    Outbox out;
    // Running out the current turn tells both other seats that `next` timed out and makes `next`
    // forfeit.
    t.game.ClockRanOut(t.game.clockTurn(), out);
    t.Take(out);
    for (int s = 1; s <= 3; ++s)
        if (s != next) {
            EXPECT_TRUE(Got(t, s, TimeOutFrame(next)));
        }
    ExpectForfeit(t, next);
}

TEST(TableGame, ASeatsOwnTimeOutAndLeavingLoseTheGame)
{
    // A seat's own TOut is relayed as TOut, while disA reaches the others as an abort. Both cost
    // the sender the game.
    const struct {
        const char* name;
        std::string frame;
        std::string othersSee;
    } cases[] = {
        {"TOut", TimeOutFrame(2), TimeOutFrame(2)},
        {"disA", Frame("disA", 2), AbortFrame(2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BotTable t;
        SeatAllSilent(t);
        t.Send(2, c.frame);
        EXPECT_TRUE(Got(t, 1, c.othersSee) && Got(t, 3, c.othersSee));
        ExpectForfeit(t, 2);
    }
}

TEST(TableGame, OnceTheResultsAreDecidedSeatOneGoingEndsTheGameAndTheResultsStand)
{
    struct Case {
        const char* name;
        std::function<void(BotTable&)> seatOneGoes;
    };
    const Case cases[] = {
        {"its clock runs out", [](BotTable& t) {
             Outbox out;
             t.game.ClockRanOut(t.game.clockTurn(), out);
             t.Take(out);
         }},
        {"its connection breaks", [](BotTable& t) {
             Outbox out;
             t.game.Lost(1, out);
             t.Take(out);
         }},
        {"it sends TOut", [](BotTable& t) { t.Send(1, TimeOutFrame(1)); }},
        {"it leaves", [](BotTable& t) { t.Send(1, Frame("disA", 1)); }},
        {"it sums up wrong", [](BotTable& t) { t.Send(1, ResultFrame(SeatResults {0, 0, 0}, 1)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BotTable t(5);
        // Holding seat 1's 'o' frame stops the game after the results are decided and reported,
        // while seat 1's sum-up is still due and its clock runs.
        t.hold = [](int seat, const std::string& frame) { return seat == 1 && frame[0] == 'o'; };
        t.SeatAll();
        ASSERT_EQ(t.reports.size(), 1u);
        EXPECT_EQ(t.reports[0].ending, GameEnding::Completed);
        EXPECT_EQ(t.game.clockSeat(), 1);
        c.seatOneGoes(t);
        t.Run();
        // Whatever seat 1 does now, seats 2 and 3 get the end, not an abort or a time-out. They
        // complete with the reported results, and no second report appears.
        for (const int s : {2, 3}) {
            EXPECT_TRUE(Got(t, s, EndFrame())) << s;
            EXPECT_FALSE(Got(t, s, AbortFrame(1)) || Got(t, s, TimeOutFrame(1))) << s;
            EXPECT_EQ(t.bot(s).end(), BotEnd::Completed) << s;
            EXPECT_EQ(t.bot(s).results(), t.reports[0].results) << s;
        }
        EXPECT_EQ(t.reports.size(), 1u); // the results stand
        EXPECT_FALSE(t.game.playing());
    }
}

TEST(TableGame, OnceTheResultsAreDecidedAnotherSeatGoingKeepsSeatOnesSumUp)
{
    BotTable t(5);
    t.hold = [](int seat, const std::string& frame) { return seat == 1 && frame[0] == 'o'; };
    t.SeatAll();
    // Seat 2 leaving after the results are decided is not announced to seat 3 as an abort, and the
    // game waits for seat 1's sum-up.
    t.Send(2, Frame("disA", 2));
    EXPECT_FALSE(Got(t, 3, AbortFrame(2)));
    EXPECT_TRUE(t.game.playing());
    // Seat 1's held sum-up arrives late, and seat 3 still gets the end and completes.
    t.Send(1, t.heldFrames[0].front());
    t.Run();
    EXPECT_TRUE(Got(t, 3, EndFrame()));
    EXPECT_EQ(t.bot(3).end(), BotEnd::Completed);
    EXPECT_EQ(t.reports.size(), 1u);
    EXPECT_FALSE(t.game.playing());
}

TEST(TableGame, ASeatThatComesBackInTimeGetsItsGameBackAndPlaysItToTheEnd)
{
    for (const int away : {1, 2, 3}) {
        SCOPED_TRACE(away);
        BotTable t(11);
        // Let some decisions pass, then the seat's connection breaks.
        int seen = 0;
        // `seen` counts frames across all seats, so from the 26th frame on everything is held and
        // the game stops part-way.
        t.hold = [&](int, const std::string&) { return ++seen > 25; };
        t.SeatAll();
        ASSERT_TRUE(t.game.playing());
        // Muted, the old bot of the lost seat gets nothing more, as with a broken connection.
        t.muted[away - 1] = true;
        Outbox lost;
        t.game.Lost(away, lost);
        t.Take(lost);
        for (int s = 1; s <= 3; ++s)
            if (s != away) {
                EXPECT_TRUE(Got(t, s, WaitFrame(away, 20)));
            }
        // The clock stops while the seat is away, so nobody can lose by time meanwhile.
        EXPECT_EQ(t.game.clockSeat(), 0); // nobody's clock runs while a seat is away
        // Its computer comes back with nothing but its seat: the game so far, then "ready".
        t.bots[away - 1] = std::make_unique<RuleBotSeat>(away, RuleBotSeat::Start::Resuming);
        t.muted[away - 1] = false;
        // Joining a seat whose game is still running resumes it rather than seating someone new.
        EXPECT_EQ(t.Join(away), JoinVerdict::Resumed);
        t.hold = nullptr;
        // Hold is cleared, and the frames the other seats held back are now sent in order, so the
        // game goes on from where it stopped.
        for (int s = 1; s <= 3; ++s)
            for (const std::string& frame : t.heldFrames[s - 1])
                if (s != away) t.Send(s, frame);
        t.Run();
        for (int s = 1; s <= 3; ++s) {
            EXPECT_EQ(t.bot(s).end(), BotEnd::Completed) << s;
            EXPECT_EQ(t.bot(s).results(), t.bot(1).results()) << s;
        }
        ASSERT_EQ(t.reports.size(), 1u);
        EXPECT_EQ(t.reports[0].ending, GameEnding::Completed);
        EXPECT_EQ(t.reports[0].results, t.bot(1).results());
    }
}

TEST(TableGame, ASeatThatDoesNotComeBackInTimeEndsTheGameWithAbort)
{
    BotTable t;
    SeatAllSilent(t);
    Outbox lost;
    t.game.Lost(3, lost);
    t.Take(lost);
    Outbox out;
    // The away time runs out without a reconnect, so both others get an abort naming seat 3, and
    // seat 3 forfeits.
    t.game.AwayRanOut(3, out);
    t.Take(out);
    EXPECT_TRUE(Got(t, 1, AbortFrame(3)) && Got(t, 2, AbortFrame(3)));
    ASSERT_EQ(t.reports.size(), 1u);
    EXPECT_EQ(t.reports[0].forfeitSeat, 3);
    EXPECT_FALSE(t.game.playing());
}

TEST(TableGame, SeatsAreTakenOnceAndTheTableIsFreeAgainAfterAGame)
{
    BotTable t(2);
    EXPECT_EQ(t.Join(1), JoinVerdict::Seated);
    // A seat already taken, and seats outside 1..3, are refused.
    EXPECT_EQ(t.Join(1), JoinVerdict::Refused);
    EXPECT_EQ(t.Join(4), JoinVerdict::Refused);
    EXPECT_EQ(t.Join(0), JoinVerdict::Refused);
    // A seat that leaves before the deal frees its place for someone else.
    Outbox out;
    t.game.Lost(1, out);
    // Losing a seat before the deal tells nobody anything and frees the seat to be joined again.
    EXPECT_TRUE(out.sends.empty());
    EXPECT_EQ(t.Join(1), JoinVerdict::Seated);
    EXPECT_EQ(t.Join(2), JoinVerdict::Seated);
    // The third seat taken starts the game. Run plays it through to one report.
    EXPECT_EQ(t.Join(3), JoinVerdict::Seated);
    t.Run();
    EXPECT_EQ(t.reports.size(), 1u);
    // With new bots the same table plays a second game and makes a second report.
    t.NewBots();
    t.SeatAll();
    EXPECT_EQ(t.reports.size(), 2u);
    EXPECT_EQ(t.bot(3).end(), BotEnd::Completed);
}

} // namespace
} // namespace corvane::gameserver::testing
