/*
 * Carries out trick play on a table's record. StartPlay copies the start hands and gives the lead
 * to the first bidder. PlayCard moves one card into the trick, and on the third card calls
 * TrickWinner, which credits the winner and logs the cards. CollectTrick then clears the trick,
 * lets the winner lead and scores the deal once every hand is empty. IsLegalPlay only reads the
 * record, and each step announces itself only when its origin is Here.
 */
#include "TrickPlay.h"

#include "CardQueries.h"
#include "HandScan.h"
#include "Scoring.h"
#include "Effects.h"

namespace corvane {

void StartPlay(Table& t, Effects& out, Origin origin)
{
    GameRecord& rec = t.rec;
    if (origin == Origin::Here) out.Emit(effect::Announce {Message::BeginPlay});
    rec.state = State::TurnState(State::Round::Play, rec.firstBidder);
    out.Emit(effect::MainButton {Caption::Ok, false});
    out.Emit(effect::SecondButton {Caption::ExitToMenu, false});
    // The hands are copied as they stand after the put-out, so they can be shown again after the
    // last trick.
    for (int p = 1; p <= 3; ++p)
        rec.startHands[p] = rec.hands[p].slots;
}

bool PlayCard(Table& t, Effects& out, int p, int i, Origin origin)
{
    GameRecord& rec = t.rec;
    const int k = rec.nextPlace;
    // Every check runs before any change, so a refused call leaves the record untouched. The
    // follow-suit rule is left to IsLegalPlay and is not tested here.
    if (p < 1 || p > 3 || i < 1 || i > 6 || k < 1 || k > 3
        || !codes::IsRealCardCode(rec.hands[p].slots[i].card))
        return false;
    if (origin == Origin::Here) out.Emit(effect::Announce {Message::PlayCard, static_cast<Byte>(i)});

    Hand& hand = rec.hands[p];
    const Slot played = hand.slots[i];
    rec.table[k] = played;
    hand.slots[i] = kEmptySlot;
    // Sorting runs after the slot is emptied, so later hand indices refer to the re-sorted hand.
    SortHand(hand, rec.trump);
    out.Emit(effect::RedrawHand {p});
    out.Emit(effect::FlyCard {played.card, Spot::Hand, p, i, Spot::Table, k, Face::Up});
    out.Emit(effect::RedrawTable {});
    out.Emit(effect::PlaySound {Sound::CardMoves});

    // A led left bower leads trump; failing to follow marks the position void in the led suit.
    rec.ledSuit = codes::ViewUnderTrump(rec.table[1], rec.trump).card.suit;
    if (k > 1 && codes::ViewUnderTrump(played, rec.trump).card.suit != rec.ledSuit) {
        const int led = SuitIndex(rec.ledSuit);
        if (led != 0) rec.voids[p][led] = true;
    }
    rec.nextPlace = k + 1;
    rec.state = State::TurnState(State::Round::Play, Next(p));
    // The third card makes nextPlace 4, and TrickDone replaces the turn state set just above.
    if (rec.nextPlace == 4) {
        TrickWinner(t, out);
        rec.state = State::TrickDone;
        out.Emit(effect::MainButton {Caption::Ok, ConfirmsHere(t.setup)});
    }
    return true;
}

bool IsLegalPlay(const GameRecord& rec, int p, int i)
{
    if (p < 1 || p > 3 || i < 1 || i > 6 || !codes::IsRealCardCode(rec.hands[p].slots[i].card)) return false;
    // The lead may be any card.
    if (rec.nextPlace == 1) return true;
    // The test uses trump view, so a left bower counts as trump: with trump led, a hand whose only
    // trump is the left bower must play it.
    Slots6 copy;
    for (int j = 1; j <= 6; ++j)
        copy[j] = codes::ViewUnderTrump(rec.hands[p].slots[j], rec.trump);
    const Byte led = codes::ViewUnderTrump(rec.table[1], rec.trump).card.suit;
    return copy[i].card.suit == led || !scan::HasSuit(6, copy, led);
}

int TrickWinner(Table& t, Effects& out)
{
    GameRecord& rec = t.rec;
    OneBased<Slot, 3> view;
    for (int k = 1; k <= 3; ++k)
        view[k] = codes::ViewUnderTrump(rec.table[k], rec.trump);
    const Byte led = view[1].card.suit;
    const auto bestOf = [&](Byte suit) {
        int best = 0, bestValue = 0;
        for (int k = 1; k <= 3; ++k)
            if (view[k].card.suit == suit && view[k].value >= 1 && view[k].value <= 8
                && view[k].value > bestValue) {
                best = k;
                bestValue = view[k].value;
            }
        return best;
    };
    int place = bestOf(rec.trump);
    if (place == 0) place = bestOf(led);
    if (place == 0) place = 1;
    // For example, with leader 2 and place 3: (2+3-2)%3+1 = 1.
    const int winner = PositionOfPlace(rec.leader, place);
    rec.leader = winner;
    ++rec.tricksWon[winner];
    out.Emit(effect::TrickCounts {});
    // The log is capped at 15 entries, five tricks of three cards, and holds the cards in trump
    // view.
    for (int k = 1; k <= 3 && rec.playedCount < 15; ++k)
        rec.played[++rec.playedCount] = view[k].card;
    return winner;
}

bool CollectTrick(Table& t, Effects& out, Origin origin)
{
    GameRecord& rec = t.rec;
    if (rec.nextPlace != 4) return false;
    if (origin == Origin::Here) out.Emit(effect::Announce {Message::Collect});
    out.Emit(effect::FlyTrick {rec.leader});
    out.Emit(effect::Pause {200, PauseWhen::Animated});
    for (int p = 1; p <= 3; ++p)
        out.Emit(effect::BidBar {p, BarText::Name, BarColour::Yellow});
    rec.nextPlace = 1;
    // TrickWinner has already made the winner the leader, so the winner leads the next trick.
    rec.state = State::TurnState(State::Round::Play, rec.leader);
    rec.table.fill(kEmptySlot);
    rec.ledSuit = Suit::None;
    ++rec.trickNumber;
    out.Emit(effect::ClearTable {});
    out.Emit(effect::MainButton {Caption::Keep, false});
    if (rec.hands[1].count == 0 && rec.hands[2].count == 0 && rec.hands[3].count == 0) ScoreDeal(t, out);
    return true;
}

} // namespace corvane
