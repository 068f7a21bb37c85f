/*
 * Carries out the bidding steps on a table: each step changes the game record's state and emits
 * effects (bid bars, sounds, buttons, redraws, card flights) for the front end to show. A
 * first-round play makes the bidder the maker and moves to the take, while a pass moves to the
 * next bidder, or to the second round after the dealer. A named suit re-sorts every hand for it
 * and waits for play, while the dealer's second pass throws the deal in. TakeUpCard puts the
 * up-card into the dealer's slot 6, then either puts out at once or waits; PutOut removes the
 * chosen card and waits for play.
 */
#include "Bidding.h"

#include "BiddingDecisions.h"
#include "CardQueries.h"
#include "Effects.h"

namespace corvane {

namespace {

// Shared by both rounds whenever position e takes the contract.
void ShowPlay(Effects& out, int e)
{
    out.Emit(effect::BidBar {e, BarText::ToPlay, BarColour::Blue});
    out.Emit(effect::PlaySound {Sound::PlayDeclared});
    out.Emit(effect::MarkMaker {e});
}

// The main button can be pressed only where ConfirmsHere holds for the setup; the second button
// stays disabled.
void AwaitStartOfPlay(Table& t, Effects& out)
{
    t.rec.state = State::BeforePlay;
    out.Emit(effect::MainButton {Caption::ToBeginOfRound, ConfirmsHere(t.setup)});
    out.Emit(effect::SecondButton {Caption::Pass, false});
}

// Buttons for a bidding turn: the local player's first-round prompt, or nothing to press.
void ShowTurn(Table& t, Effects& out)
{
    const Byte s = t.rec.state;
    if (s == State::FirstRound3) {
        out.Emit(effect::MainButton {Caption::ToPlay, true});
        out.Emit(effect::SecondButton {Caption::Pass, true});
        return;
    }
    out.Emit(effect::MainButton {Caption::Keep, false});
    out.Emit(effect::SecondButton {Caption::Keep, false});
    if (s == State::SecondRound3) out.Emit(effect::TrumpChoice {});
}

} // namespace

void FirstRoundDecision(Table& t, Effects& out, int e, Bid bid, Origin origin)
{
    GameRecord& rec = t.rec;
    // A position outside 1..3 is ignored, and nothing is emitted.
    if (e < 1 || e > 3) return;
    const bool play = bid == Bid::Play;
    // Only a decision with Origin::Here is announced; any other origin just applies it.
    if (origin == Origin::Here) out.Emit(effect::Announce {play ? Message::Play : Message::Pass});
    if (play) {
        rec.maker = e;
        ShowPlay(out, e);
        rec.state = State::Take;
        out.Emit(effect::MainButton {Caption::Ok, ConfirmsHere(t.setup)});
        out.Emit(effect::SecondButton {Caption::Pass, false});
        return;
    }
    out.Emit(effect::BidBar {e, BarText::Pass, BarColour::Green});
    out.Emit(effect::PlaySound {Sound::Passed});
    // The dealer bids last; after his pass the second round opens with the first bidder.
    rec.state = e == rec.dealer ? State::TurnState(State::Round::Second, rec.firstBidder)
                                : State::TurnState(State::Round::First, Next(e));
    ShowTurn(t, out);
}

bool SecondRoundDecision(Table& t, Effects& out, int e, Byte suit, Origin origin)
{
    GameRecord& rec = t.rec;
    const bool pass = suit == Suit::None;
    if (e < 1 || e > 3) return false;
    // Refused before anything is emitted, so an invalid suit leaves the record and the screen
    // unchanged.
    if (!pass && (!IsSuit(suit) || suit == rec.deck[24].card.suit)) return false;
    if (origin == Origin::Here) out.Emit(effect::Announce {pass ? Message::PassSecond : Message::Name, suit});
    if (!pass) {
        rec.trump = suit;
        rec.maker = e;
        ShowPlay(out, e);
        // Every hand is re-sorted, because SortHand orders a hand by the trump it is given.
        for (int p = 1; p <= 3; ++p) {
            SortHand(rec.hands[p], suit);
            out.Emit(effect::RedrawHand {p});
        }
        AwaitStartOfPlay(t, out);
        return true;
    }
    out.Emit(effect::BidBar {e, BarText::Pass, BarColour::Violet});
    out.Emit(effect::PlaySound {Sound::Passed});
    if (e == rec.dealer) {
        rec.state = State::DealOver; // thrown in: nobody scores
        out.Emit(effect::MainButton {Caption::NextRound, ConfirmsHere(t.setup)});
        out.Emit(effect::SecondButton {Caption::Keep, false});
        return true;
    }
    rec.state = State::TurnState(State::Round::Second, Next(e));
    ShowTurn(t, out);
    return true;
}

void TakeUpCard(Table& t, Effects& out, Origin origin, PutOutChooser* chooser)
{
    GameRecord& rec = t.rec;
    if (origin == Origin::Here) out.Emit(effect::Announce {Message::Take});
    out.Emit(effect::MainButton {Caption::Keep, false});
    out.Emit(effect::SecondButton {Caption::Keep, false});

    const int d = rec.dealer;
    Hand& hand = rec.hands[d];
    const Slot up = rec.deck[24];
    // If slot 24 holds no real card, the hand is left as it was, but the put-out below still
    // follows.
    if (IsRealCard(up.card)) {
        hand.slots[6] = up;
        hand.count = 6;
        // Slot 24 is emptied, so the up-card is held only by the dealer's hand.
        rec.deck[24] = kEmptySlot;
        out.Emit(effect::RedrawDeck {});
        out.Emit(effect::FlyCard {up.card, Spot::Deck, 0, 24, Spot::Hand, d, Face::Up});
        SortHand(hand, rec.trump);
        out.Emit(effect::RedrawHand {d});
    }
    out.Emit(effect::PlaySound {Sound::CardMoves});
    out.Emit(effect::Pause {500});

    // A dealer decided here puts out at once, by the chooser when one is given, else by the rule
    // players' choice; a dealer at position 3 decided elsewhere leaves the state at HumanPutOut;
    // any other dealer leaves the state unchanged.
    if (PutsOutHere(t.setup, d))
        PutOut(t, out, d, chooser ? chooser->PutOut(rec, d) : RulePutOut(rec, d), Origin::Everywhere);
    else if (d == 3)
        rec.state = State::HumanPutOut;
    // LAN tables get a further 1500 pause after the take.
    if (IsLan(t.setup.mode)) out.Emit(effect::Pause {1500});
}

bool PutOut(Table& t, Effects& out, int p, int i, Origin origin)
{
    GameRecord& rec = t.rec;
    // Refuses a position outside 1..3, an index outside 1..6, or a slot without a real card; in
    // each case nothing changes.
    if (p < 1 || p > 3 || i < 1 || i > 6 || !IsRealCard(rec.hands[p].slots[i].card)) return false;
    if (origin == Origin::Here) out.Emit(effect::Announce {Message::PutOut, static_cast<Byte>(i)});
    Hand& hand = rec.hands[p];
    const Card card = hand.slots[i].card;
    hand.slots[i] = kEmptySlot;
    // Re-sorted after the slot is emptied, so the empty place is moved by the sort rather than
    // left at index i.
    SortHand(hand, rec.trump);
    out.Emit(effect::RedrawHand {p});
    out.Emit(effect::FlyCard {card, Spot::Hand, p, i, Spot::Deck, 0, Face::Down});
    out.Emit(effect::RedrawDeck {});
    out.Emit(effect::PlaySound {Sound::CardMoves});
    AwaitStartOfPlay(t, out);
    return true;
}

} // namespace corvane
