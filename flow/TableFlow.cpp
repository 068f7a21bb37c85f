#include "TableFlow.h"

#include "engine/Bidding.h"
#include "engine/BiddingDecisions.h"
#include "engine/CardPlay.h"
#include "engine/Dealing.h"
#include "engine/Scoring.h"
#include "engine/TrickPlay.h"

namespace corvane {

namespace {

bool ClientMode(TableMode m)
{
    return m == TableMode::LanClient || m == TableMode::LanClientWithComputer || m == TableMode::Online;
}

// The game timer runs where a computer player is decided.
bool TimerRunsFor(TableMode m)
{
    return m == TableMode::Offline || m == TableMode::LanHostWithComputer;
}

int FirstRoundTurn(Byte s)
{
    return s >= State::FirstRound1 && s <= State::FirstRound3 ? s : 0;
}
int SecondRoundTurn(Byte s)
{
    return s >= State::SecondRound1 && s <= State::SecondRound3 ? s - 10 : 0;
}
int PlayTurn(Byte s)
{
    return s >= State::Play1 && s <= State::Play3 ? s - 20 : 0;
}

} // namespace

TableFlow::TableFlow(FlowHost& host, std::uint64_t seed)
    : host_(host)
    , rng_(seed)
{
}

void TableFlow::Emit(const Effect& e)
{
    switch (e.kind) {
    case EffectKind::MainButton:
    case EffectKind::SecondButton: {
        ButtonModel& b = e.kind == EffectKind::MainButton ? main_ : second_;
        if (e.caption != Caption::Keep) b.caption = e.caption;
        b.enabled = e.enabled;
        break;
    }
    case EffectKind::Announce: {
        Announcement a;
        a.message = e.message;
        a.param = e.a;
        if (e.message == Message::DealDeck) a.deck = table_.rec.deck;
        if (e.message == Message::Results) a.results = table_.rec.results;
        host_.Announce(a);
        return;
    }
    default:
        break;
    }
    host_.Play(e);
}

void TableFlow::SetTimer(bool running)
{
    timer_ = running;
    host_.SetGameTimer(running);
}

void TableFlow::StartGame(const TableSetup& setup, int gameNumber, int totalBefore)
{
    table_ = Table {};
    table_.setup = setup;
    table_.rec.gameNumber = gameNumber;
    table_.rec.totalBefore = totalBefore;
    table_.rec.totalAfter = totalBefore;
    main_ = ButtonModel {Caption::ToBegin, false};
    second_ = ButtonModel {Caption::Pass, false};
    running_ = true;
    if (ClientMode(setup.mode)) {
        // The cards arrive with the dealer's deal message.
        SetTimer(false);
        Effect clear;
        clear.kind = EffectKind::ClearTable;
        host_.Play(clear);
        if (IsLan(setup.mode)) {
            Effect wait;
            wait.kind = EffectKind::AwaitDeal;
            wait.a = static_cast<Byte>(SeatToPosition(1, setup.seat));
            host_.Play(wait);
        }
        return;
    }
    DealHere(false);
}

void TableFlow::DealHere(bool nextDeal)
{
    SetTimer(false);
    if (nextDeck_) {
        const Deck deck = *nextDeck_;
        nextDeck_.reset();
        Deal(table_, *this, nextDeal, deck);
    } else {
        Deal(table_, *this, nextDeal, &rng_);
    }
}

// The begin command of a deal: the first bidder's turn starts.
void TableFlow::BeginDeal(bool send)
{
    GameRecord& rec = table_.rec;
    rec.dealPhase = 2;
    SetTimer(TimerRunsFor(table_.setup.mode));
    const bool localTurn = rec.state == State::FirstRound3;
    Effect e;
    e.kind = EffectKind::MainButton;
    e.caption = Caption::ToPlay;
    e.enabled = localTurn;
    Emit(e);
    e.kind = EffectKind::SecondButton;
    e.caption = Caption::Pass;
    Emit(e);
    if (send) {
        Effect a;
        a.kind = EffectKind::Announce;
        a.message = Message::Begin;
        Emit(a);
    }
    // Offline the first computer bidder does not wait for a tick.
    if (send && table_.setup.mode == TableMode::Offline && !localTurn)
        FirstRoundDecision(table_, *this, rec.firstBidder, FirstRoundBid(rec, rec.firstBidder), true);
}

Outcome TableFlow::PressMain()
{
    if (!running_) return Outcome::Refused("no game is running");
    if (!main_.enabled) return Outcome::Refused("the main button is disabled");
    GameRecord& rec = table_.rec;
    if (rec.dealPhase == 1) {
        BeginDeal(true);
        return Outcome::Done();
    }
    switch (rec.state) {
    case State::FirstRound3:
        FirstRoundDecision(table_, *this, 3, true, true);
        break;
    case State::Take:
        TakeUpCard(table_, *this, true);
        break;
    case State::BeforePlay:
        StartPlay(table_, *this, true);
        break;
    case State::TrickDone:
        CollectTrick(table_, *this, true);
        break;
    case State::DealOver:
        if (table_.setup.mode == TableMode::Online) {
            Effect a;
            a.kind = EffectKind::Announce;
            a.message = Message::NextDeal;
            Emit(a);
            Effect off;
            off.kind = EffectKind::MainButton;
            Emit(off);
        } else {
            DealHere(true);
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
    if (rec.state == State::GameOver && rec.gameOver) {
        Finish(true);
        return Outcome::Done();
    }
    if (rec.state == State::FirstRound3 && rec.dealPhase == 2) {
        FirstRoundDecision(table_, *this, 3, false, true);
        return Outcome::Done();
    }
    return Outcome::Refused("nothing to do in this state");
}

Outcome TableFlow::ClickCard(int index)
{
    if (!running_) return Outcome::Refused("no game is running");
    const GameRecord& rec = table_.rec;
    const bool hasCard = index >= 1 && index <= 6 && IsRealCard(rec.hands[3].slots[index].card);
    if (rec.state != State::HumanPutOut && rec.state != State::Play3)
        return Outcome::Refused("a click does nothing in this state");
    if (!hasCard) return Outcome::Refused("no card at that index");
    if (rec.state == State::HumanPutOut) {
        PutOut(table_, *this, 3, index, true);
        return Outcome::Done();
    }
    if (!IsLegalPlay(rec, 3, index)) {
        Effect wrong;
        wrong.kind = EffectKind::Sound;
        wrong.sound = "WWrongs";
        host_.Play(wrong);
        return Outcome::Refused("that card does not follow suit");
    }
    PlayCard(table_, *this, 3, index, true);
    return Outcome::Done();
}

Outcome TableFlow::RightClickCard(int index)
{
    if (!running_) return Outcome::Refused("no game is running");
    const Hand& hand = table_.rec.hands[3];
    if (index < 1 || index > 6 || !IsRealCard(hand.slots[index].card))
        return Outcome::Refused("no card at that index");
    Effect speak;
    speak.kind = EffectKind::SpeakCard;
    speak.card = hand.slots[index].card;
    host_.Play(speak);
    return Outcome::Done();
}

Outcome TableFlow::ChooseTrump(Byte suit)
{
    if (!running_) return Outcome::Refused("no game is running");
    if (table_.rec.state != State::SecondRound3) return Outcome::Refused("the trump choice is not open");
    if (suit != Suit::None && suit == table_.rec.deck[24].card.suit)
        return Outcome::Refused("the turned-down suit cannot be named");
    if (!SecondRoundDecision(table_, *this, 3, suit, true)) return Outcome::Refused("not a suit");
    return Outcome::Done();
}

Outcome TableFlow::OnTimerTick()
{
    if (!running_ || !timer_) return Outcome::Refused("the game timer is not running");
    GameRecord& rec = table_.rec;
    if (table_.setup.mode == TableMode::Online || rec.dealPhase != 2) return Outcome::Done();
    // At most one computer decision per tick.
    const Byte s = rec.state;
    if (const int p = FirstRoundTurn(s); p && ComputerDecides(p))
        FirstRoundDecision(table_, *this, p, FirstRoundBid(rec, p), true);
    else if (const int p = SecondRoundTurn(s); p && ComputerDecides(p))
        SecondRoundDecision(table_, *this, p, SecondRoundBid(rec, p), true);
    else if (const int p = PlayTurn(s); p && ComputerDecides(p))
        PlayCard(table_, *this, p, ChooseCard(rec, p), true);
    return Outcome::Done();
}

Outcome TableFlow::LeaveGame()
{
    if (!running_) return Outcome::Refused("no game is running");
    Finish(false);
    return Outcome::Done();
}

void TableFlow::Finish(bool completed)
{
    running_ = false;
    SetTimer(false);
    const GameRecord& rec = table_.rec;
    GameEnd end;
    end.completed = completed;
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
        BeginDeal(false);
        if (message == Message::Begin) return Outcome::Done();
    } else {
        SetTimer(TimerRunsFor(table_.setup.mode));
    }
    // A message that does not fit the state would corrupt the record: refuse it.
    const Byte s = rec.state;
    switch (message) {
    case Message::Begin:
        return Outcome::Done();
    case Message::Play:
    case Message::Pass:
        if (!FirstRoundTurn(s)) break;
        FirstRoundDecision(table_, *this, FirstRoundTurn(s), message == Message::Play, false);
        return Outcome::Done();
    case Message::Name:
    case Message::PassSecond:
        if (!SecondRoundTurn(s)) break;
        if (!SecondRoundDecision(
                table_, *this, SecondRoundTurn(s), message == Message::Name ? param : Suit::None, false))
            return Outcome::Refused("not a suit that may be named");
        return Outcome::Done();
    case Message::Take:
        if (s != State::Take) break;
        TakeUpCard(table_, *this, false);
        return Outcome::Done();
    case Message::PutOut:
        if (s != State::Take || rec.dealer == 3 || rec.hands[rec.dealer].count != 6) break;
        if (!PutOut(table_, *this, rec.dealer, param, false))
            return Outcome::Refused("no card at that index");
        return Outcome::Done();
    case Message::BeginPlay:
        if (s != State::BeforePlay) break;
        StartPlay(table_, *this, false);
        return Outcome::Done();
    case Message::PlayCard:
        if (!PlayTurn(s)) break;
        if (!PlayCard(table_, *this, PlayTurn(s), param, false))
            return Outcome::Refused("no card at that index");
        return Outcome::Done();
    case Message::Collect:
        if (s != State::TrickDone) break;
        CollectTrick(table_, *this, false);
        return Outcome::Done();
    default:
        break;
    }
    return Outcome::Refused("the message does not fit the state");
}

Outcome TableFlow::ApplyReceivedDeal(const Deck& deck, const OneBased<Hand, 3>& hands)
{
    if (!running_) return Outcome::Refused("no game is running");
    for (int i = 1; i <= 24; ++i)
        if (!IsRealCard(deck[i].card) && i != 24) return Outcome::Refused("the deck is damaged");
    GameRecord& rec = table_.rec;
    rec.deck = deck;
    rec.hands = hands;
    SetTimer(false);
    Deal(table_, *this, rec.dealCounter > 0, nullptr);
    return Outcome::Done();
}

bool TableFlow::LocalMustAct() const
{
    if (!running_) return false;
    const Byte s = table_.rec.state;
    const bool inPlay = table_.rec.dealPhase == 2;
    return main_.enabled || second_.enabled
        || (inPlay && (s == State::HumanPutOut || s == State::Play3 || s == State::SecondRound3));
}

} // namespace corvane
