// The referee alone: a seat's decision passes only when its own window would have taken it, and what it
// refuses leaves every seat's table as it was.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "Feed.h"
#include "server/gameserver/DeckSources.h"
#include "server/gameserver/RuleBotSeat.h"
#include "server/gameserver/TableReferee.h"

namespace corvane::gameserver {
namespace {

// Drives three rule bots through whole games while a referee holds each seat's view. Frames a bot
// emits wait in a queue. Each game decision is first offered to the referee from the wrong seat
// and, for played cards, with every card that could not follow. The real decision is then applied
// and relayed to the other two seats. Deal-request frames ('b') start a new deal and result frames
// ('o') are summed up. A game ends when no bot has anything more to send, and every refused call
// must leave the three tables equal to their snapshot.
struct Refereed {
    TableReferee referee;
    std::array<std::unique_ptr<RuleBotSeat>, 3> bots;
    // FIFO order makes the referee apply decisions in the order the seats sent them.
    std::deque<std::pair<int, std::string>> frames; // sent by a seat, not applied yet

    // Seats are numbered 1 to 3 while bots is indexed 0 to 2; every frame the bot answers with is
    // queued, tagged with the seat that sent it.
    void Deliver(int to, const std::string& piece)
    {
        for (std::string& f : testing::Feed(*bots[to - 1], piece))
            frames.emplace_back(to, std::move(f));
    }
    void DealToAll(const Deck& deck)
    {
        for (int s = 1; s <= 3; ++s)
            Deliver(s, LanDealMessage(deck));
    }
    // A snapshot of the three tables as the referee holds them, compared before and after the
    // refused calls.
    std::array<Table, 3> Tables() const
    {
        return {referee.FlowOf(1).table(), referee.FlowOf(2).table(), referee.FlowOf(3).table()};
    }
};

TEST(TableReferee, RefusesCardsThatDoNotFollowAndDecisionsOutOfTurnAndAcceptsTheRest)
{
    int notFollowing = 0;
    // Four seeded deals vary the hands, giving notFollowing the chance to count refusals.
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        Refereed r;
        for (int s = 1; s <= 3; ++s)
            r.bots[s - 1] = std::make_unique<RuleBotSeat>(s);
        DeckSource deal = SeededDeckSource(seed);
        Deck deck = deal();
        r.referee.StartGame(deck);
        r.DealToAll(deck);
        bool summedUp = false;
        while (!r.frames.empty()) {
            const auto [seat, frame] = r.frames.front();
            r.frames.pop_front();
            // The test expects a seat other than 2 to ask for the next deal, so seat 2 asking is
            // refused and the sender is accepted.
            if (frame[0] == 'b') {
                EXPECT_EQ(r.referee.AskNextDeal(2), Verdict::NotYourTurn);
                ASSERT_EQ(r.referee.AskNextDeal(seat), Verdict::Legal);
                deck = deal();
                r.referee.NextDeal(deck);
                r.DealToAll(deck);
                continue;
            }
            if (frame[0] == 'o') {
                // Swapping the second and third results gives a set that seat 1 must see refused;
                // when those two are equal the swap changes nothing and that check is skipped.
                const SeatResults right = *ParseResultFrame(frame);
                SeatResults wrong = right;
                std::swap(wrong[1], wrong[2]);
                if (wrong != right) {
                    EXPECT_EQ(r.referee.SumUp(1, wrong), Verdict::DoesNotFit);
                }
                EXPECT_EQ(r.referee.SumUp(2, right), Verdict::NotYourTurn);
                EXPECT_EQ(r.referee.SumUp(1, right), Verdict::Legal);
                EXPECT_EQ(right, r.referee.Results());
                summedUp = true;
                continue;
            }
            const auto parsed = ParseGameFrame(frame);
            ASSERT_TRUE(parsed);
            // The bot that sent the frame must be the seat the referee expects to act.
            EXPECT_EQ(r.referee.SeatToAct(), seat);
            const auto before = r.Tables();
            // Another seat making this decision now is out of turn.
            EXPECT_EQ(r.referee.Apply(seat % 3 + 1, parsed->message, parsed->param), Verdict::NotYourTurn);
            if (parsed->message == Message::PlayCard) {
                const TableFlow& own = r.referee.FlowOf(seat);
                for (int i = 1; i <= 6; ++i) {
                    // Each of slots 1 to 6 in hands[3] of the acting seat's own table that holds a
                    // real card which ClickTakesCard rejects must be refused and is counted.
                    if (!IsRealCard(own.table().rec.hands[3].slots[i].card) || own.ClickTakesCard(i)) continue;
                    EXPECT_EQ(r.referee.Apply(seat, Message::PlayCard, static_cast<Byte>(i)), Verdict::DoesNotFit);
                    ++notFollowing;
                }
            }
            EXPECT_EQ(r.Tables(), before) << "a refused decision changed a table";
            // Only after all refusals is the real decision applied; it must pass, and the other
            // two bots may answer the relayed frame with frames of their own.
            ASSERT_EQ(r.referee.Apply(seat, parsed->message, parsed->param), Verdict::Legal) << frame;
            for (int s = 1; s <= 3; ++s)
                if (s != seat) r.Deliver(s, frame);
        }
        // A finished game must have been summed up, report GameOver and name no seat to act (0).
        EXPECT_TRUE(summedUp) << "seed " << seed;
        EXPECT_TRUE(r.referee.GameOver());
        EXPECT_EQ(r.referee.SeatToAct(), 0);
    }
    // Across the four seeds at least one not-following refusal must have occurred, or the card
    // check was never exercised.
    EXPECT_GT(notFollowing, 0) << "no hand ever held a card that could not follow";
}

} // namespace
} // namespace corvane::gameserver
