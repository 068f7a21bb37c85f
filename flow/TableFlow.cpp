/*
 * Runs one table's game over the shared Table. Local commands, timer ticks and received messages
 * each check the record's state and deal phase, then call the engine's dealing, bidding and trick
 * steps with this flow as their Effects sink. Emit mirrors button effects into main_ and second_,
 * gives the dealer's put-out to the witness keeper, and turns announcements into host messages;
 * every other effect goes to the host in order. StartGame must come first. After Finish, running_
 * is false and every command is refused.
 */
#include "TableFlow.h"

#include "engine/Bidding.h"
#include "engine/BiddingDecisions.h"
#include "engine/CardPlay.h"
#include "engine/Dealing.h"
#include "engine/Scoring.h"
#include "engine/TrickPlay.h"

namespace corvane {

namespace {

// Client tables receive their deals from another computer, so StartGame deals nothing for them.
bool ClientMode(TableMode m)
{
    return m == TableMode::LanClient || m == TableMode::LanClientWithComputer || m == TableMode::Online;
}

// The game timer runs where a computer player is decided.
bool TimerRunsFor(TableMode m)
{
    return m == TableMode::Offline || m == TableMode::LanHostWithComputer;
}

// The position on turn when the state is a turn of that round, else 0.
int TurnIn(State::Round round, Byte s)
{
    // For example, a first-round turn of position 2 gives 2 for Round::First and 0 for any other
    // round.
    return State::RoundOf(s) == round ? State::TurnOf(s) : 0;
}

} // namespace

// The seed only starts the shuffle generator; nothing is dealt until StartGame.
TableFlow::TableFlow(FlowHost& host, std::uint64_t seed)
    : host_(host)
    , rng_(seed)
{
}

namespace {

void Press(ButtonModel& b, Caption caption, bool enabled)
{
    // Keep changes only the enabled flag and leaves the caption as it was.
    if (caption != Caption::Keep) b.caption = caption;
    b.enabled = enabled;
}

// The computer dealer's put-out goes to the table's chosen players with what the dealer saw.
class SeatPutOut final : public PutOutChooser {
public:
    // Holds references to the players and the witness keeper. Both uses build it on the stack
    // inside a single flow call, so it never outlives them.
    SeatPutOut(SeatDecider& players, const WitnessKeeper& witness)
        : players_(players)
        , witness_(witness)
    {
    }
    // d is the dealer's position, and the dealer's own witness is what gets handed over.
    int PutOut(const GameRecord& rec, int d) override { return players_.PutOut(rec, witness_.For(d), d); }

private:
    SeatDecider& players_;
    const WitnessKeeper& witness_;
};

} // namespace

void TableFlow::Emit(const Effect& e)
{
    // A card that leaves a hand for the deck is the dealer's put-out.
    if (const auto* f = std::get_if<effect::FlyCard>(&e); f && f->from == Spot::Hand && f->to == Spot::Deck)
        witness_.PutOut(f->fromPosition, f->card);
    // Button effects update the models before the host plays them, so mainButton() and
    // LocalMustAct match what the host has been told.
    if (const auto* m = std::get_if<effect::MainButton>(&e)) Press(main_, m->caption, m->enabled);
    if (const auto* s = std::get_if<effect::SecondButton>(&e)) Press(second_, s->caption, s->enabled);
    // An announcement goes only to the host's Announce and is never played. The deck or results
    // are copied from the record at this moment, because the effect carries only a message and a
    // byte.
    if (const auto* a = std::get_if<effect::Announce>(&e)) {
        Announcement out;
        out.message = a->message;
        out.param = a->param;
        if (a->message == Message::DealDeck) out.deck = table_.rec.deck;
        if (a->message == Message::Results) out.results = table_.rec.results;
        host_.Announce(out);
        return;
    }
    // Every other effect, buttons included, reaches the host in the order it was emitted.
    host_.Play(e);
}

void TableFlow::SetTimer(bool running)
{
    // timer_ mirrors the host timer so that OnTimerTick can refuse a tick that arrives after the
    // flow stopped it.
    timer_ = running;
    host_.SetGameTimer(running);
}

void TableFlow::StartGame(const TableSetup& setup, int gameNumber, int totalBefore)
{
    // Resetting the whole Table drops the previous game's record. totalAfter starts equal to
    // totalBefore.
    table_ = Table {};
    table_.setup = setup;
    table_.rec.gameNumber = gameNumber;
    table_.rec.totalBefore = totalBefore;
    table_.rec.totalAfter = totalBefore;
    // Both buttons start disabled until some effect enables them.
    main_ = ButtonModel {Caption::ToBegin, false};
    second_ = ButtonModel {Caption::Pass, false};
    running_ = true;
    if (ClientMode(setup.mode)) {
        // The cards arrive with the dealer's deal message.
        SetTimer(false);
        Emit(effect::ClearTable {});
        // Only LAN clients show the wait, naming the position SeatToPosition gives seat 1 from
        // this table's seat.
        if (IsLan(setup.mode)) Emit(effect::AwaitDeal {SeatToPosition(1, setup.seat)});
        return;
    }
    // Offline and hosting tables deal the opening deal themselves.
    DealHere(DealKind::Opening);
}

void TableFlow::DealHere(DealKind kind)
{
    // The timer stays off while the deal is in its first phase; BeginDeal starts it.
    SetTimer(false);
    // A deck set by SetNextDeck is used once and cleared before dealing, so the following deal
    // shuffles again.
    if (nextDeck_) {
        const Deck deck = *nextDeck_;
        nextDeck_.reset();
        Deal(table_, *this, kind, deck);
    } else {
        Deal(table_, *this, kind, rng_);
    }
    // The witness keeper restarts from the freshly dealt record, before any put-out can be seen.
    witness_.Dealt(table_.rec);
}

SeatDecider& TableFlow::Computers()
{
    // Without chosen players, or on any networked table, the rule players decide.
    if (!chosen_ || IsNetworked(table_.setup.mode)) return rules_;
    return *chosen_;
}

// The begin command of a deal: the first bidder's turn starts.
void TableFlow::BeginDeal(Origin origin)
{
    GameRecord& rec = table_.rec;
    // dealPhase 2 opens the deal; bidding, timer ticks and remote decisions all wait for it.
    rec.dealPhase = 2;
    SetTimer(TimerRunsFor(table_.setup.mode));
    // Both buttons can be pressed only when position 3 bids first.
    const bool localTurn = rec.state == State::FirstRound3;
    Emit(effect::MainButton {Caption::ToPlay, localTurn});
    Emit(effect::SecondButton {Caption::Pass, localTurn});
    // A received begin is applied but never announced again.
    if (origin != Origin::Here) return;
    Emit(effect::Announce {Message::Begin});
    // Offline the first computer bidder does not wait for a tick.
    if (table_.setup.mode != TableMode::Offline || localTurn) return;
    const int p = rec.firstBidder;
    // BidOf turns the first bidder's yes or no into a bid, decided with that position's witness.
    FirstRoundDecision(table_, *this, p, BidOf(Computers().FirstRound(rec, witness_.For(p), p)), Origin::Here);
}

Outcome TableFlow::PressMain()
{
    if (!running_) return Outcome::Refused("no game is running");
    if (!main_.enabled) return Outcome::Refused("the main button is disabled");
    GameRecord& rec = table_.rec;
    // Before the deal begins, the main button is the begin command, whatever the record's state.
    if (rec.dealPhase == 1) {
        BeginDeal(Origin::Here);
        return Outcome::Done();
    }
    switch (rec.state) {
    case State::FirstRound3:
        // On position 3's first-round turn the main button is the Play bid; PressSecond makes the
        // pass.
        FirstRoundDecision(table_, *this, 3, Bid::Play, Origin::Here);
        break;
    case State::Take: {
        // The chooser lives only for this call; the engine asks it for a computer dealer's
        // put-out.
        SeatPutOut chooser(Computers(), witness_);
        TakeUpCard(table_, *this, Origin::Here, &chooser);
        break;
    }
    case State::BeforePlay:
        StartPlay(table_, *this, Origin::Here);
        break;
    case State::TrickDone:
        CollectTrick(table_, *this, Origin::Here);
        break;
    case State::DealOver:
        // Online, this table does not deal the next deal itself. It announces NextDeal and
        // disables the main button, and the deal then arrives through ApplyReceivedDeal.
        if (table_.setup.mode == TableMode::Online) {
            Emit(effect::Announce {Message::NextDeal});
            Emit(effect::MainButton {Caption::Keep, false});
        } else {
            DealHere(DealKind::Next);
        }
        break;
    case State::GameOver:
        SumUpGame(table_, *this);
        break;
    default:
        return Outcome::Refused("nothing to confirm in this state");
    }
    return Outcome::Done();
}

Outcome TableFlow::PressSecond()
{
    if (!running_) return Outcome::Refused("no game is running");
    if (!second_.enabled) return Outcome::Refused("the second button is disabled");
    const GameRecord& rec = table_.rec;
    // The second button finishes the game only once the record marks it over, and it reports a
    // completed game.
    if (rec.state == State::GameOver && rec.gameOver) {
        Finish(GameEnd::How::Completed);
        return Outcome::Done();
    }
    // dealPhase 2 keeps a pass from being made before the deal has begun.
    if (rec.state == State::FirstRound3 && rec.dealPhase == 2) {
        FirstRoundDecision(table_, *this, 3, Bid::Pass, Origin::Here);
        return Outcome::Done();
    }
    return Outcome::Refused("nothing to do in this state");
}

Outcome TableFlow::ClickCard(int index)
{
    if (!running_) return Outcome::Refused("no game is running");
    const GameRecord& rec = table_.rec;
    const bool hasCard = index >= 1 && index <= 6 && IsRealCard(rec.hands[3].slots[index].card);
    // The state is tested before hasCard so that a click in the wrong state gets that reason.
    if (rec.state != State::HumanPutOut && rec.state != State::Play3)
        return Outcome::Refused("a click does nothing in this state");
    if (!hasCard) return Outcome::Refused("no card at that index");
    // A put-out takes any real card; the duty to follow suit applies only in trick play.
    if (rec.state == State::HumanPutOut) {
        PutOut(table_, *this, 3, index, Origin::Here);
        return Outcome::Done();
    }
    if (!IsLegalPlay(rec, 3, index)) {
        // The refusal sound goes straight to the host rather than through Emit, and the record
        // stays unchanged.
        host_.Play(effect::PlaySound {Sound::Refusal});
        return Outcome::Refused("that card does not follow suit");
    }
    PlayCard(table_, *this, 3, index, Origin::Here);
    return Outcome::Done();
}

bool TableFlow::ClickTakesCard(int index) const
{
    const GameRecord& rec = table_.rec;
    // Runs ClickCard's tests in the same order but acts on nothing and makes no refusal sound.
    if (!running_ || (rec.state != State::HumanPutOut && rec.state != State::Play3)) return false;
    if (index < 1 || index > 6 || !IsRealCard(rec.hands[3].slots[index].card)) return false;
    return rec.state == State::HumanPutOut || IsLegalPlay(rec, 3, index);
}

Outcome TableFlow::RightClickCard(int index)
{
    if (!running_) return Outcome::Refused("no game is running");
    const Hand& hand = table_.rec.hands[3];
    if (index < 1 || index > 6 || !IsRealCard(hand.slots[index].card))
        return Outcome::Refused("no card at that index");
    // Speaking a card touches neither the record nor the buttons, so it works in any state of a
    // running game.
    host_.Play(effect::SpeakCard {hand.slots[index].card});
    return Outcome::Done();
}

Outcome TableFlow::ChooseTrump(Byte suit)
{
    if (!running_) return Outcome::Refused("no game is running");
    if (table_.rec.state != State::SecondRound3) return Outcome::Refused("the trump choice is not open");
    // deck[24] is the turned-down card, and naming its suit is refused before the engine sees it.
    // Suit::None, the pass, always gets past this check.
    if (suit != Suit::None && suit == table_.rec.deck[24].card.suit)
        return Outcome::Refused("the turned-down suit cannot be named");
    // SecondRoundDecision returns false for a byte it does not take as a suit.
    if (!SecondRoundDecision(table_, *this, 3, suit, Origin::Here)) return Outcome::Refused("not a suit");
    return Outcome::Done();
}

Outcome TableFlow::OnTimerTick()
{
    if (!running_ || !timer_) return Outcome::Refused("the game timer is not running");
    GameRecord& rec = table_.rec;
    // Online tables make no computer decisions here, and before the deal begins there is nothing
    // to decide; such a tick succeeds without acting.
    if (table_.setup.mode == TableMode::Online || rec.dealPhase != 2) return Outcome::Done();
    // At most one computer decision per tick.
    const Byte s = rec.state;
    const int p = State::TurnOf(s);
    // A state with no turn gives p 0. A position that the local player or another computer decides
    // is left alone.
    if (!p || !ComputerDecides(p)) return Outcome::Done();
    SeatDecider& players = Computers();
    // The decider sees only position p's witness, taken once for this tick.
    const expert::DealWitness seen = witness_.For(p);
    switch (State::RoundOf(s)) {
    case State::Round::First:
        FirstRoundDecision(table_, *this, p, BidOf(players.FirstRound(rec, seen, p)), Origin::Here);
        break;
    case State::Round::Second:
        SecondRoundDecision(table_, *this, p, players.SecondRound(rec, seen, p), Origin::Here);
        break;
    case State::Round::Play:
        PlayCard(table_, *this, p, players.Card(rec, seen, p), Origin::Here);
        break;
    case State::Round::None:
        break;
    }
    return Outcome::Done();
}

Outcome TableFlow::LeaveGame()
{
    if (!running_) return Outcome::Refused("no game is running");
    // Leaving early, like a break-off, reports no result and an unchanged total; only the kind of
    // end differs.
    Finish(GameEnd::How::LeftEarly);
    return Outcome::Done();
}

Outcome TableFlow::BreakOff()
{
    if (!running_) return Outcome::Refused("no game is running");
    Finish(GameEnd::How::BrokenOff);
    return Outcome::Done();
}

void TableFlow::Finish(GameEnd::How how)
{
    const bool completed = how == GameEnd::How::Completed;
    // running_ falls first, so any command that reaches the flow during the host callbacks below
    // is refused.
    running_ = false;
    SetTimer(false);
    // Nothing can be pressed on a table that has left.
    Emit(effect::MainButton {Caption::Keep, false});
    Emit(effect::SecondButton {Caption::Keep, false});
    const GameRecord& rec = table_.rec;
    GameEnd end;
    end.how = how;
    // Only a completed game reports its result and new total. For example, leaving early with
    // totalBefore 120 reports 0 and 120 after, whatever the record had reached.
    end.localResult = completed ? rec.localResult : 0;
    end.totalBefore = rec.totalBefore;
    end.totalAfter = completed ? rec.totalAfter : rec.totalBefore;
    end.gameNumber = rec.gameNumber;
    host_.GameEnded(end);
}

Outcome TableFlow::ApplyRemote(Message message, Byte param)
{
    if (!running_) return Outcome::Refused("no game is running");
    GameRecord& rec = table_.rec;
    // Any game message marks the round begun.
    if (rec.dealPhase == 1) {
        BeginDeal(Origin::Received);
        // Begin is fully handled by BeginDeal; any other first message then goes on to be applied
        // as well.
        if (message == Message::Begin) return Outcome::Done();
    } else {
        // Each later message resets the timer to what the mode asks, so computer seats here resume
        // on the next tick.
        SetTimer(TimerRunsFor(table_.setup.mode));
    }
    // A message that does not fit the state would corrupt the record: refuse it.
    const Byte s = rec.state;
    switch (message) {
    case Message::Begin:
        return Outcome::Done();
    case Message::Play:
    case Message::Pass:
        // A bid fits only a first-round turn, and the bidder is the position on turn in the state,
        // not anything in the message.
        if (!TurnIn(State::Round::First, s)) break;
        FirstRoundDecision(table_, *this, State::TurnOf(s), BidOf(message == Message::Play), Origin::Received);
        return Outcome::Done();
    case Message::Name:
    case Message::PassSecond:
        if (!TurnIn(State::Round::Second, s)) break;
        // Name takes param as the suit byte; PassSecond ignores param and passes Suit::None.
        if (!SecondRoundDecision(table_, *this, State::TurnOf(s), message == Message::Name ? param : Suit::None,
                Origin::Received))
            return Outcome::Refused("not a suit that may be named");
        return Outcome::Done();
    case Message::Take: {
        if (s != State::Take) break;
        // Even a received take runs the chooser here, so a computer dealer's put-out is decided by
        // Computers() with that dealer's witness.
        SeatPutOut chooser(Computers(), witness_);
        TakeUpCard(table_, *this, Origin::Received, &chooser);
        return Outcome::Done();
    }
    case Message::PutOut:
        // A remote put-out is accepted only in the take state, from a dealer other than the local
        // one, and while that dealer still holds six cards; param is the hand index.
        if (s != State::Take || rec.dealer == 3 || rec.hands[rec.dealer].count != 6) break;
        if (!PutOut(table_, *this, rec.dealer, param, Origin::Received))
            return Outcome::Refused("no card at that index");
        return Outcome::Done();
    case Message::BeginPlay:
        if (s != State::BeforePlay) break;
        StartPlay(table_, *this, Origin::Received);
        return Outcome::Done();
    case Message::PlayCard:
        if (!TurnIn(State::Round::Play, s)) break;
        // param is the card's hand index; PlayCard returns false when that slot holds no card.
        if (!PlayCard(table_, *this, State::TurnOf(s), param, Origin::Received))
            return Outcome::Refused("no card at that index");
        return Outcome::Done();
    case Message::Collect:
        if (s != State::TrickDone) break;
        CollectTrick(table_, *this, Origin::Received);
        return Outcome::Done();
    default:
        break;
    }
    // Every break above, and any unknown message, ends here with nothing applied.
    return Outcome::Refused("the message does not fit the state");
}

Outcome TableFlow::ApplyReceivedDeal(const Deck& deck, DealLayout layout)
{
    if (!running_) return Outcome::Refused("no game is running");
    // Only client tables take a deck; offline tables and LAN hosts deal through DealHere.
    if (!IsNetworked(table_.setup.mode) || IsLanHost(table_.setup.mode))
        return Outcome::Refused("this table deals itself");
    // All 24 places must hold real cards before the record is touched, so a damaged deck leaves
    // the table unchanged.
    for (int i = 1; i <= 24; ++i)
        if (!IsRealCard(deck[i].card)) return Outcome::Refused("the deck is damaged");
    GameRecord& rec = table_.rec;
    rec.deck = deck;
    // The hands are filled as seen from this seat, and the witness then restarts from them.
    FillHandsBySeat(rec, layout, table_.setup.seat);
    witness_.Dealt(rec);
    SetTimer(false);
    // A record that has already counted deals takes this one as a next deal; otherwise it is the
    // opening deal.
    DealReceived(table_, *this, rec.dealCounter > 0 ? DealKind::Next : DealKind::Opening);
    return Outcome::Done();
}

Outcome TableFlow::EndedOnServer()
{
    if (!running_) return Outcome::Refused("no game is running");
    // Only a table at game over that does not sum up itself waits for this. The main button then
    // offers the sum-up.
    if (table_.rec.state != State::GameOver || SumsUpHere(table_.setup))
        return Outcome::Refused("the game is not waiting for the server's end");
    Emit(effect::MainButton {Caption::ToSumUp, true});
    return Outcome::Done();
}

bool TableFlow::LocalMustAct() const
{
    if (!running_) return false;
    const Byte s = table_.rec.state;
    const bool inPlay = table_.rec.dealPhase == 2;
    // A put-out, a card to play or the trump choice counts even with both buttons disabled,
    // because a click or the trump window answers it, not a button.
    return main_.enabled || second_.enabled
        || (inPlay && (s == State::HumanPutOut || s == State::Play3 || s == State::SecondRound3));
}

} // namespace corvane
