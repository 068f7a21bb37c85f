#include "Bidding.h"

#include "BiddingDecisions.h"
#include "CardQueries.h"
#include "StepEffects.h"

namespace corvane {

namespace {

void ShowPlay(Effects& out, int e)
{
    fx::BidBar(out, e, BarText::ToPlay, BarColour::Blue);
    fx::Sound(out, "WDing_1");
    fx::Simple(out, EffectKind::MarkMaker, e);
}

void AwaitStartOfPlay(Table& t, Effects& out)
{
    t.rec.state = State::BeforePlay;
    fx::MainButton(out, Caption::ToBeginOfRound, ConfirmsHere(t.setup));
    fx::SecondButton(out, Caption::Pass, false);
}

// Buttons for a bidding turn: the local player's first-round prompt, or nothing to press.
void ShowTurn(Table& t, Effects& out)
{
    const Byte s = t.rec.state;
    if (s == State::FirstRound3) {
        fx::MainButton(out, Caption::ToPlay, true);
        fx::SecondButton(out, Caption::Pass, true);
        return;
    }
    fx::MainButton(out, Caption::Keep, false);
    fx::SecondButton(out, Caption::Keep, false);
    if (s == State::SecondRound3) fx::Simple(out, EffectKind::TrumpChoice);
}

} // namespace

void FirstRoundDecision(Table& t, Effects& out, int e, bool play, bool send)
{
    GameRecord& rec = t.rec;
    if (e < 1 || e > 3) return;
    if (send) fx::Announce(out, play ? Message::Play : Message::Pass);
    if (play) {
        rec.maker = e;
        ShowPlay(out, e);
        rec.state = State::Take;
        fx::MainButton(out, Caption::Ok, ConfirmsHere(t.setup));
        fx::SecondButton(out, Caption::Pass, false);
        return;
    }
    fx::BidBar(out, e, BarText::Pass, BarColour::Green);
    fx::Sound(out, "WDiPass");
    // The dealer bids last; after his pass the second round opens with the first bidder.
    rec.state = static_cast<Byte>(e == rec.dealer ? 10 + rec.firstBidder : Next(e));
    ShowTurn(t, out);
}

bool SecondRoundDecision(Table& t, Effects& out, int e, Byte suit, bool send)
{
    GameRecord& rec = t.rec;
    const bool pass = suit == Suit::None;
    if (e < 1 || e > 3) return false;
    if (!pass && (!IsSuit(suit) || suit == rec.deck[24].card.suit)) return false;
    if (send) fx::Announce(out, pass ? Message::PassSecond : Message::Name, suit);
    if (!pass) {
        rec.trump = suit;
        rec.maker = e;
        ShowPlay(out, e);
        for (int p = 1; p <= 3; ++p) {
            SortHand(rec.hands[p], suit);
            fx::Simple(out, EffectKind::RedrawHand, p);
        }
        AwaitStartOfPlay(t, out);
        return true;
    }
    fx::BidBar(out, e, BarText::Pass, BarColour::Violet);
    fx::Sound(out, "WDiPass");
    if (e == rec.dealer) {
        rec.state = State::DealOver; // thrown in: nobody scores
        fx::MainButton(out, Caption::NextRound, ConfirmsHere(t.setup));
        fx::SecondButton(out, Caption::Keep, false);
        return true;
    }
    rec.state = static_cast<Byte>(10 + Next(e));
    ShowTurn(t, out);
    return true;
}

void TakeUpCard(Table& t, Effects& out, bool send)
{
    GameRecord& rec = t.rec;
    if (send) fx::Announce(out, Message::Take);
    fx::MainButton(out, Caption::Keep, false);
    fx::SecondButton(out, Caption::Keep, false);

    const int d = rec.dealer;
    Hand& hand = rec.hands[d];
    const Slot up = rec.deck[24];
    if (IsRealCard(up.card)) {
        hand.slots[6] = up;
        hand.count = 6;
        rec.deck[24] = kEmptySlot;
        fx::Simple(out, EffectKind::RedrawDeck);
        fx::Fly(out, up.card, Spot::Deck, 0, 24, Spot::Hand, d);
        SortHand(hand, rec.trump);
        fx::Simple(out, EffectKind::RedrawHand, d);
    }
    fx::Sound(out, "WHodsDo");
    fx::Pause(out, 500);

    if (PutsOutHere(t.setup, d))
        PutOut(t, out, d, ChoosePutOut(hand.slots, rec.trump), false);
    else if (d == 3)
        rec.state = State::HumanPutOut;
    if (IsLan(t.setup.mode)) fx::Pause(out, 1500);
}

bool PutOut(Table& t, Effects& out, int p, int i, bool send)
{
    GameRecord& rec = t.rec;
    if (p < 1 || p > 3 || i < 1 || i > 6 || !IsRealCard(rec.hands[p].slots[i].card)) return false;
    if (send) fx::Announce(out, Message::PutOut, i);
    Hand& hand = rec.hands[p];
    const Card card = hand.slots[i].card;
    hand.slots[i] = kEmptySlot;
    SortHand(hand, rec.trump);
    fx::Simple(out, EffectKind::RedrawHand, p);
    fx::Fly(out, card, Spot::Hand, p, i, Spot::Deck, 0, true);
    fx::Simple(out, EffectKind::RedrawDeck);
    fx::Sound(out, "WHodsDo");
    AwaitStartOfPlay(t, out);
    return true;
}

} // namespace corvane
