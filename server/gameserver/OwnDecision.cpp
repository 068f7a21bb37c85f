/*
 * Checks that a seat's own flow is at the step a decision belongs to, then carries the decision
 * out as the command its window would give. AtStep guards first, so Command only runs on a
 * matching step. The verdict tells "not now" apart from "now, but not this".
 */
#include "OwnDecision.h"

namespace corvane::gameserver {

namespace {

// Maps each game message to the button or click that makes it: Pass is the second button,
// PassSecond is a trump choice of Suit::None, PutOut is a card click, and Begin, Play, Take,
// BeginPlay and Collect fall through to the main button.
Outcome Command(TableFlow& flow, Message m, Byte param)
{
    switch (m) {
    case Message::Pass:
        return flow.PressSecond();
    case Message::Name:
        // The trump choice passes with Suit::None, which a named suit must never be.
        return param == Suit::None ? Outcome::Refused("not a suit") : flow.ChooseTrump(param);
    case Message::PassSecond:
        return flow.ChooseTrump(Suit::None);
    case Message::PutOut:
        return flow.ClickCard(param);
    case Message::PlayCard:
        // The card is clicked only if the flow says it takes it; otherwise the refusal comes
        // without any click.
        return flow.ClickTakesCard(param) ? flow.ClickCard(param) : Outcome::Refused("not a card it may play");
    default:
        return flow.PressMain();
    }
}

} // namespace

bool AtStep(const TableFlow& flow, Message m)
{
    const GameRecord& rec = flow.table().rec;
    // begun holds only in dealPhase 2; Begin is checked against phase 1 instead, and NextDeal and
    // Results ignore the phase.
    const bool begun = rec.dealPhase == 2;
    switch (m) {
    case Message::Begin:
        return rec.dealPhase == 1 && flow.mainButton().enabled;
    case Message::Play:
        return begun && rec.state == State::FirstRound3 && flow.mainButton().enabled;
    case Message::Pass:
        return begun && rec.state == State::FirstRound3 && flow.secondButton().enabled;
    case Message::Name:
    case Message::PassSecond:
        // Naming and passing share the second round's step with no button check, as do PutOut and
        // PlayCard at their states; Command then refuses what does not fit.
        return begun && rec.state == State::SecondRound3;
    case Message::Take:
        return begun && rec.state == State::Take && flow.mainButton().enabled;
    case Message::PutOut:
        return begun && rec.state == State::HumanPutOut;
    case Message::BeginPlay:
        return begun && rec.state == State::BeforePlay && flow.mainButton().enabled;
    case Message::PlayCard:
        return begun && rec.state == State::Play3;
    case Message::Collect:
        return begun && rec.state == State::TrickDone && flow.mainButton().enabled;
    case Message::NextDeal:
        return rec.state == State::DealOver && flow.mainButton().enabled;
    case Message::Results:
        return rec.state == State::GameOver && rec.gameOver && flow.mainButton().enabled;
    default:
        return false;
    }
}

Verdict ApplyOwnDecision(TableFlow& flow, Message m, Byte param)
{
    // NextDeal and Results always give NotYourTurn here, even at their step. Any other message off
    // its step leaves the flow untouched, and a command that fails at its step gives DoesNotFit.
    if (m == Message::NextDeal || m == Message::Results || !AtStep(flow, m)) return Verdict::NotYourTurn;
    return Command(flow, m, param).ok() ? Verdict::Legal : Verdict::DoesNotFit;
}

} // namespace corvane::gameserver
