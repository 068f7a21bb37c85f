#include "EngineCommands.h"

#include <cstdio>

#include "ChooseCommand.h"
#include "ProbeArgs.h"
#include "engine/BiddingDecisions.h"
#include "engine/CardQueries.h"
#include "engine/Dealing.h"
#include "engine/Notation.h"
#include "engine/Scoring.h"
#include "engine/TrickPlay.h"

namespace corvane::probe {

namespace {

// Large enough for any real game, small enough that the engine's sums stay within int.
constexpr int kLargestCounter = 1'000'000'000;
constexpr int kLargestScore = 1000;

// sort <T> <cards...>: the cards in hand order under T.
std::string SortCommand(Words w)
{
    if (w.size() < 3) Fail("sort needs a suit and 1 to 6 cards");
    const Byte trump = ParseTrump(w[1]);
    Hand hand = ParseHand(w.subspan(2));
    RequireDistinct(CardsOf(hand.slots), trump);
    SortHand(hand, trump);
    return HandText(hand);
}

struct SlotsArgs {
    Byte trump;
    Slots6 slots;
};

// The trump suit and the slots of a strength or put-out command, checked.
SlotsArgs ParseSlotsArgs(Words w)
{
    if (w.size() < 3) Fail(std::string(w[0]) + " needs a suit and 1 to 6 slots");
    const SlotsArgs args {ParseTrump(w[1]), ParseSlots(w.subspan(2))};
    RequireDistinct(CardsOf(args.slots), args.trump);
    return args;
}

// strength <T> <slots...>: the strength of the slots as given, every digit of the double.
std::string StrengthCommand(Words w)
{
    const auto [trump, slots] = ParseSlotsArgs(w);
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", SuitStrength(slots, trump));
    return text;
}

// putout <T> <6 cards>: the hand index the dealer would put out, and its card. The dealer puts out
// only from six cards in hand, so fewer cards or an empty slot are refused, not answered.
std::string PutOutCommand(Words w)
{
    if (w.size() < 2) Fail("putout needs a suit and six cards");
    const Byte trump = ParseTrump(w[1]);
    if (w.size() != 8) Fail("putout needs six cards, got " + std::to_string(w.size() - 2));
    Slots6 slots;
    for (int i = 1; i <= 6; ++i)
        slots[i] = ParseCard(w[1 + i]);
    RequireDistinct(CardsOf(slots), trump);
    const int i = ChoosePutOut(slots, trump);
    return std::to_string(i) + " " + CardText(slots[i].card);
}

// A record at bidding time: the up-card at deck index 24 and the five cards in hand order at position e.
GameRecord BiddingRecord(std::string_view upWord, Words cards, int f, int e)
{
    const Slot up = ParseCard(upWord);
    Hand hand = ParseHand(cards);
    std::vector<Card> all = CardsOf(hand.slots);
    all.push_back(up.card);
    RequireDistinct(all, up.card.suit);
    SortHand(hand, up.card.suit);
    GameRecord rec = EmptyRecord();
    rec.deck[24] = up;
    rec.firstBidder = f;
    rec.dealer = Previous(f);
    rec.trump = up.card.suit;
    rec.hands[e] = hand;
    return rec;
}

// bid1 <f> <e> <up-card> <5 cards>: play or pass for position e when f bids first.
std::string FirstRoundCommand(Words w)
{
    NeedArgs(w, 8);
    const int f = ParsePosition(w[1]);
    const int e = ParsePosition(w[2]);
    return FirstRoundBid(BiddingRecord(w[3], w.subspan(4), f, e), e) ? "play" : "pass";
}

// bid2 <up-card> <5 cards>: the suit to name, or pass.
std::string SecondRoundCommand(Words w)
{
    NeedArgs(w, 6);
    constexpr int kBidder = 1; // the decision reads only the bidder's own hand and the up-card
    const Byte suit = SecondRoundBid(BiddingRecord(w[1], w.subspan(2), kBidder, kBidder), kBidder);
    return IsSuit(suit) ? std::string(1, SuitLetter(suit)) : "pass";
}

// legal <T> <led card or --> <i> <cards...>: whether the local player may play index i of the hand as given.
std::string LegalCommand(Words w)
{
    if (w.size() < 5) Fail("legal needs a suit, the led card, a hand index and 1 to 6 cards");
    constexpr int kLocal = 3;
    const Byte trump = ParseTrump(w[1]);
    const Slot led = ParseTablePlace(w[2]);
    const Hand hand = ParseHand(w.subspan(4));
    const int i = ParseNumber(w[3], 1, hand.count, "hand index");
    std::vector<Card> all = CardsOf(hand.slots);
    all.push_back(led.card);
    RequireDistinct(all, trump);
    GameRecord rec = EmptyRecord();
    rec.trump = trump;
    rec.hands[kLocal] = hand;
    if (led.card != kNoCard) {
        rec.table[1] = led;
        rec.nextPlace = 2;
    }
    return IsLegalPlay(rec, kLocal, i) ? "yes" : "no";
}

// winner <T> <leader> <3 cards by place>: the position that wins the trick.
std::string WinnerCommand(Words w)
{
    NeedArgs(w, 5);
    Table t;
    t.rec.trump = ParseTrump(w[1]);
    t.rec.leader = ParsePosition(w[2]);
    std::vector<Card> cards;
    for (int k = 1; k <= 3; ++k) {
        t.rec.table[k] = ParseCard(w[2 + k]);
        cards.push_back(t.rec.table[k].card);
    }
    RequireDistinct(cards, t.rec.trump);
    t.rec.nextPlace = 4;
    NullEffects effects;
    return std::to_string(TrickWinner(t, effects));
}

// first-bidder <game number> <deal counter> <offline|net>: who bids first and who deals.
std::string FirstBidderCommand(Words w)
{
    NeedArgs(w, 3);
    const int game = ParseNumber(w[1], 0, kLargestCounter, "game number");
    const int deals = ParseNumber(w[2], 0, kLargestCounter, "deal counter");
    int first = 0;
    if (w[3] == "offline")
        first = FirstBidderOffline(game, deals);
    else if (w[3] == "net")
        first = FirstBidderSeat(deals); // the seat stands for the position here
    else
        Fail("expected offline or net, got " + Quoted(w[3]));
    return "first=" + std::to_string(first) + " dealer=" + std::to_string(Previous(first));
}

// score <maker> <tricks by position> <scores by position>: the deal score and the state after it.
std::string ScoreCommand(Words w)
{
    NeedArgs(w, 3);
    Table t;
    t.rec.maker = ParsePosition(w[1]);
    t.rec.tricksWon = ParseTriple(w[2], 0, 5, "tricks");
    if (t.rec.tricksWon[1] + t.rec.tricksWon[2] + t.rec.tricksWon[3] != 5) Fail("tricks must add up to 5");
    t.rec.scores = ParseTriple(w[3], 0, kLargestScore, "score");
    NullEffects effects;
    ScoreDeal(t, effects);
    return "points=" + TripleText(t.rec.dealPoints) + " scores=" + TripleText(t.rec.scores)
        + " state=" + std::to_string(t.rec.state) + " result=" + std::to_string(t.rec.localResult);
}

// sumup <scores by position>: the three game results.
std::string SumUpCommand(Words w)
{
    NeedArgs(w, 1);
    Table t;
    t.rec.scores = ParseTriple(w[1], 0, kLargestScore, "score");
    NullEffects effects;
    SumUpGame(t, effects);
    return "results=" + TripleText(t.rec.results);
}

struct Command {
    std::string_view name;
    std::string (*run)(Words);
};

constexpr Command kCommands[] {
    {"sort", SortCommand},
    {"strength", StrengthCommand},
    {"putout", PutOutCommand},
    {"bid1", FirstRoundCommand},
    {"bid2", SecondRoundCommand},
    {"legal", LegalCommand},
    {"winner", WinnerCommand},
    {"choose", ChooseCommand},
    {"first-bidder", FirstBidderCommand},
    {"score", ScoreCommand},
    {"sumup", SumUpCommand},
};

} // namespace

std::optional<std::string> RunEngineCommand(const std::vector<std::string_view>& words)
{
    if (words.empty()) return std::nullopt;
    for (const Command& c : kCommands)
        if (c.name == words[0]) return c.run(words);
    return std::nullopt;
}

} // namespace corvane::probe
