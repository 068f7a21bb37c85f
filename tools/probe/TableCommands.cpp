/*
 * Drives one TableFlow through a ProbeHost that ignores effects, timers and game ends and records
 * each announcement as its wire text. TableSession keeps the host, the flow and a started flag in
 * a State behind a pointer. The seed, deck, new-game and sent commands work at any time, while the
 * other table commands need new-game first. Answers are a state line built from the game record
 * and the two buttons, or "error: " plus the flow's refusal.
 */
#include "TableCommands.h"

#include <memory>

#include "ProbeArgs.h"
#include "engine/Notation.h"
#include "flow/TableFlow.h"
#include "lan/TableMessage.h"

namespace corvane::probe {

namespace {

// The wire form of an announcement, with cards and suits in the probe's ASCII notation.
std::string SentText(const Announcement& a)
{
    // Every message is written with origin 1.
    constexpr int origin = 1;
    if (a.message == Message::DealDeck) {
        std::string text = "b";
        // A dealt deck is "b", then every card's text, then each slot's value as the single
        // character '0' + value.
        for (const Slot& s : a.deck)
            text += CardText(s.card);
        for (const Slot& s : a.deck)
            text += static_cast<char>('0' + s.value);
        return text;
    }
    if (a.message == Message::Name)
        return std::string(MessageTag(a.message)) + SuitLetter(a.param) + static_cast<char>('0' + origin);
    if (a.message == Message::NextDeal) return "bnext";
    if (a.message == Message::Results) return "o";
    return LanMessage(a.message, a.param, origin);
}

class ProbeHost final : public FlowHost {
public:
    void Play(const Effect&) override { }
    void Announce(const Announcement& a) override
    {
        // Texts are joined by blanks and collect until the sent command swaps them out.
        if (!sent.empty()) sent += ' ';
        sent += SentText(a);
    }
    void SetGameTimer(bool) override { }
    void GameEnded(const GameEnd&) override { }

    std::string sent;
};

std::string HandList(const Hand& hand)
{
    std::string text;
    for (int i = 1; i <= 6; ++i) {
        // Slots without a real card are skipped, and cards are joined by commas without blanks, so
        // the state line still splits at blanks.
        if (!IsRealCard(hand.slots[i].card)) continue;
        if (!text.empty()) text += ',';
        text += CardText(hand.slots[i].card);
    }
    return text;
}

std::string ButtonText(const ButtonModel& b)
{
    return std::string(CaptionEnglish(b.caption)) + (b.enabled ? "|on" : "|off");
}

std::string StateLine(const TableFlow& flow)
{
    const GameRecord& rec = flow.table().rec;
    std::string line = "state=" + std::to_string(rec.state) + " phase=" + std::to_string(rec.dealPhase)
        + " first=" + std::to_string(rec.firstBidder) + " dealer=" + std::to_string(rec.dealer)
        + " trump=" + SuitLetter(rec.trump) + " maker=" + std::to_string(rec.maker)
        + " main=" + ButtonText(flow.mainButton()) + " second=" + ButtonText(flow.secondButton());
    for (int p = 1; p <= 3; ++p)
        line += " hand" + std::to_string(p) + "=" + HandList(rec.hands[p]);
    line += " table=" + CardText(rec.table[1].card) + "," + CardText(rec.table[2].card) + ","
        + CardText(rec.table[3].card);
    line += " tricks=" + TripleText(rec.tricksWon) + " scores=" + TripleText(rec.scores);
    return line;
}

std::string Answer(const TableFlow& flow, const Outcome& o)
{
    // A refused action leaves the state unreported; only the refusal is answered.
    return o.ok() ? StateLine(flow) : std::string("error: ") + o.refusal;
}

Deck ParseDeck(Words cards)
{
    Deck deck;
    std::vector<Card> seen;
    for (int i = 1; i <= 24; ++i) {
        // The caller has checked that there are exactly 24 words; deck index i takes word i - 1.
        deck[i] = ParseCard(cards[i - 1]);
        seen.push_back(deck[i].card);
    }
    // Duplicates are checked under trump Suit::None.
    RequireDistinct(seen, Suit::None);
    return deck;
}

// Ticks until the local player must act or the game is over.
Outcome RunUntilLocalTurn(TableFlow& flow)
{
    // The loop gives up after 1000 ticks and answers with a refusal.
    for (int ticks = 0; ticks < 1000; ++ticks) {
        if (!flow.gameRunning() || flow.LocalMustAct()) return Outcome::Done();
        // A refused tick ends the run at once and is answered as it is.
        if (const Outcome o = flow.OnTimerTick(); !o.ok()) return o;
    }
    return Outcome::Refused("nothing happens: waiting for another computer");
}

} // namespace

struct TableSession::State {
    // The host is declared before the flow, so it is built first, the flow gets it already
    // constructed, and it outlives the flow.
    ProbeHost host;
    TableFlow flow {host};
    bool started = false;
};

TableSession::TableSession()
    : state_(std::make_unique<State>())
{
}

TableSession::~TableSession() = default;

std::optional<std::string> TableSession::Run(const std::vector<std::string_view>& all)
{
    const std::string_view name = all[0];
    const Words words = Words(all).subspan(1);
    State& session = *state_;
    TableFlow& flow = session.flow;

    if (name == "seed") {
        NeedArgs(all, 1);
        // The seed is read within 0..2000000000 and widened to 64 bits.
        flow.SeedShuffle(static_cast<std::uint64_t>(ParseNumber(words[0], 0, 2000000000, "seed")));
        return "ok";
    }
    if (name == "deck") {
        // Counted here, not with NeedArgs, so the error names the 24 cards.
        if (words.size() != 24) Fail("deck needs 24 cards");
        flow.SetNextDeck(ParseDeck(words));
        return "ok";
    }
    if (name == "new-game") {
        NeedArgs(all, 1);
        const int gameNumber = ParseNumber(words[0], 1, 1000000000, "game number");
        flow.StartGame(TableSetup {}, gameNumber, 0);
        // Cleared after StartGame, so whatever the start itself announced is dropped.
        session.host.sent.clear();
        session.started = true;
        return StateLine(flow);
    }
    if (name == "sent") {
        NeedArgs(all, 0);
        std::string sent;
        // The swap answers with everything sent since new-game or the last sent and leaves the
        // buffer empty; the answer may be an empty line.
        sent.swap(session.host.sent);
        return sent;
    }

    const bool tableCommand = name == "state" || name == "press" || name == "click" || name == "rclick"
        || name == "trump" || name == "tick" || name == "run";
    // Unknown names go on to the other command groups; the started check comes only after a name
    // is recognised.
    if (!tableCommand) return std::nullopt;
    if (!session.started) Fail("no game: start one with new-game");

    if (name == "state") {
        NeedArgs(all, 0);
        return StateLine(flow);
    }
    if (name == "press") {
        NeedArgs(all, 1);
        if (words[0] == "main") return Answer(flow, flow.PressMain());
        if (words[0] == "second") return Answer(flow, flow.PressSecond());
        // Fail does not return, so the branch needs no return.
        Fail("press main or press second");
    }
    if (name == "click" || name == "rclick") {
        NeedArgs(all, 1);
        const int index = ParseNumber(words[0], 1, 6, "hand index");
        return Answer(flow, name == "click" ? flow.ClickCard(index) : flow.RightClickCard(index));
    }
    if (name == "trump") {
        NeedArgs(all, 1);
        // "pass" chooses Suit::None; any other word must parse as a trump suit.
        const Byte suit = words[0] == "pass" ? Suit::None : ParseTrump(words[0]);
        return Answer(flow, flow.ChooseTrump(suit));
    }
    if (name == "tick") {
        NeedArgs(all, 0);
        return Answer(flow, flow.OnTimerTick());
    }
    // The only name left here is "run".
    NeedArgs(all, 0);
    return Answer(flow, RunUntilLocalTurn(flow));
}

} // namespace corvane::probe
